#pragma once

// Content that is prepared once at start-up, before any player state is loaded.
class StaticDataAsset {
 public:
  virtual ~StaticDataAsset() = default;

  virtual void Init() = 0;
};
