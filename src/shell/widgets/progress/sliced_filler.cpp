#include "shell/widgets/progress/sliced_filler.h"

namespace UI::CustomElements {

namespace {

constexpr Vec2 kNaturalSize{200, 32};

// A fill too short for its two round ends is cut off rather than squeezed out of the track.
class FilledRect : public Widget {
  void LayOutChildren(const Rect& content) override {
    const Vec2 size = content.Size();
    clipsChildren = size.x < size.y;
    ForEachActiveChild([&](Widget& fill) {
      PutChild(fill, Anchored(fill, {std::max(size.x, size.y), size.y}, content));
    });
  }
};

}  // namespace

SlicedFiller::SlicedFiller(Picture fill, Direction direction, Picture track)
    : Image(track),
      filledRect(Add<FilledRect>(At::Fill())),
      _targetImage(filledRect.Add<Image>(fill)),
      _direction(direction) {
  const Vec2 start(direction == Direction::RIGHT ? 0 : 1, 0.5f);
  filledRect.SetPivot(start);
  _targetImage.SetPlace({.anchor = start, .size = {kFill, kFill}});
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
  PutChild(filledRect, filled);
  // The ends stay half circles at any height.
  paint.cornerScale = _targetImage.paint.cornerScale = content.Size().y / kNaturalSize.y;
}

}  // namespace UI::CustomElements
