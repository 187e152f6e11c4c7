#pragma once

#include "engine/ui/image.h"

class Label;

namespace Interface {

// A running figure on the top bar: a small caption over the value, on a dark capsule with an icon at its left end.
class BarCounter final : public Image {
 public:
  static constexpr float kHeight = 64;

  explicit BarCounter(std::string_view captionKey, Picture icon = {});

  void SetValue(std::string_view text);
  // Cheap enough for every frame: the text changes once a second.
  void SetTime(float seconds);

  Widget& IconPlace() const { return icon_; }

 private:
  Image& icon_;
  Label* value_;
  std::optional<int> shownSeconds_;
};

}  // namespace Interface
