#pragma once

#include <filesystem>
#include <memory>

class SdlRenderer;

// Draws the scene as a window of the given size would show it, without a display. Creating one starts a renderer,
// which is slow, so keep it for further shots. There can be only one at a time, and none beside a `Window`.
class Screenshot {
 public:
  // Both throw when they fail.
  Screenshot(int width, int height);
  void Save(const std::filesystem::path& png);

  ~Screenshot();

 private:
  std::unique_ptr<SdlRenderer> renderer_;
};
