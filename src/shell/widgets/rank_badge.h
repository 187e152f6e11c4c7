#pragma once

#include "engine/ui/image.h"

class Label;

// A rank's emblem with its number on it. `size` is the side of the square that it is placed in.
class RankBadge : public Image {
 public:
  explicit RankBadge(float size);

  // From 1 to 20.
  void SetLevel(int publicLevel);

 private:
  Label& level_;
};
