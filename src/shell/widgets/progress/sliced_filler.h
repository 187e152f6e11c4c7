#pragma once

#include "engine/ui/image.h"

namespace UI::CustomElements {

// A bar: a track, and a fill whose width follows a value. Children that are added to it stand in front of both.
class SlicedFiller : public Image {
 public:
  // The way in which the fill grows.
  enum class Direction { RIGHT, LEFT };

  explicit SlicedFiller(Picture fill = "ui/bar_fill_blue", Direction direction = Direction::RIGHT,
                        Picture track = "ui/bar_track");

  // Anything of nothing is full, but nothing of nothing is empty.
  static float Share(float current, float max) { return current == 0 ? 0 : current / max; }

  float FillValue() const { return _fillValue; }
  void SetFillAmount(float value);
  void SetFillAmount(float current, float max) { SetFillAmount(Share(current, max)); }

  // The rectangle whose width is the fill, and the picture in it.
  Widget& filledRect;
  Image& _targetImage;

 protected:
  void LayOutChildren(const Rect& content) override;

 private:
  Direction _direction;
  float _fillValue = 0;
};

}  // namespace UI::CustomElements

using UI::CustomElements::SlicedFiller;
