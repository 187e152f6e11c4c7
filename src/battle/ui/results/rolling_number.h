#pragma once

#include "engine/ui/label.h"

namespace Interface {

// An amount on an end screen. It counts up from zero once the screen has come in, and lands with a bounce.
class RollingNumber final : public Label {
 public:
  using Format = std::string (*)(int amount);

  static std::string Plain(int amount) { return std::to_string(amount); }
  static std::string Gained(int amount) { return "+ " + Plain(amount); }

  // `delay` is the seconds from `RollTo` until it begins to count.
  RollingNumber(const TextStyle& style, Format format, float delay);

  void RollTo(int amount);

 private:
  void Land(int amount);

  Format format_;
  float delay_;
};

}  // namespace Interface
