#include "shell/widgets/progress/sliced_filler.h"

namespace UI::CustomElements {

namespace {

constexpr Vec2 kNaturalSize{200, 32};

}  // namespace

SlicedFiller::SlicedFiller(Picture fill, Direction direction, Picture track)
    : Image(track), _targetImage(Add<Image>(At::Fill(), fill)), _direction(direction) {
  _targetImage.SetPivot({direction == Direction::RIGHT ? 0 : 1, 0.5f});
  SetMinSize(kNaturalSize);
}

void SlicedFiller::SetFillAmount(float value) {
  const float clamped = std::isnan(value) ? 0 : Clamp01(value);
  if (std::exchange(_fillValue, clamped) != clamped) InvalidateLayout();
}

void SlicedFiller::LayOutChildren(const Rect& content) {
  Image::LayOutChildren(content);
  const float maxWidth = content.Size().x;
  Rect filled = content;
  if (_direction == Direction::RIGHT) {
    filled.max.x = content.min.x + _fillValue * maxWidth;
  } else {
    filled.min.x = content.max.x - _fillValue * maxWidth;
  }
  PutChild(_targetImage, filled);
  // The ends stay half circles at any height.
  paint.cornerScale = _targetImage.paint.cornerScale = content.Size().y / kNaturalSize.y;
}

}  // namespace UI::CustomElements
