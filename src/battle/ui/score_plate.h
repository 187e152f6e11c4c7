#pragma once

#include "engine/ui/image.h"

class Label;

namespace Interface {

// How far the player got, in large type: an icon, a caption and a value, such as the time survived.
class ScorePlate final : public Image {
 public:
  static constexpr float kHeight = 96;

  ScorePlate(Picture icon, std::string_view captionKey);

  void SetValue(std::string_view text);

 private:
  Label* value_;
};

}  // namespace Interface
