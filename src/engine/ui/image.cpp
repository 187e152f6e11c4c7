/*
 * Measures and draws a picture. A slice of 0 means that the picture keeps its proportions, both in
 * PreferredSize and in DrawWith; any other slice lets it fill the rectangle.
 */
#include "engine/ui/image.h"

#include "engine/render/painter.h"

Image::Image(Picture picture, Color tint) : picture_(picture) { color = tint; }

void Image::SetPicture(Picture picture) {
  const Picture before = std::exchange(picture_, picture);
  // A picture with the same size and slice measures the same, so the layout can stay.
  if (before.Size() != picture.Size() || before.Slice() != picture.Slice()) InvalidateLayout();
}

Vec2 Image::PreferredSize(float availableWidth) const {
  bool hasChildren = false;
  ForEachActiveChild([&](const Widget&) { hasChildren = true; });
  if (hasChildren || !picture_) return Widget::PreferredSize(availableWidth);

  const Vec2 given = GetPlace().size;
  Vec2 size = picture_.Size();
  if (picture_.Slice() == 0) {
    if (given.y >= 0) size *= given.y / size.y;
    const bool widthIsSet = given.x != kAuto && availableWidth != kUnlimited;
    // A picture of 200 by 100 with a given height of 50 becomes 100 by 50; if only 80 is
    // available, it ends as 80 by 40.
    if (widthIsSet || size.x > availableWidth) size *= availableWidth / size.x;
  }
  // A backdrop must not stretch the widget that it fills.
  return {given.x == kFill ? 0 : size.x, given.y == kFill ? 0 : size.y};
}

void Image::Draw(Painter& painter) const { DrawWith(painter, paint); }

void Image::DrawWith(Painter& painter, const Paint& look) const {
  if (!picture_) return;
  Rect rect = LocalRect();
  if (rect.IsEmpty()) return;
  if (picture_.Slice() == 0) {
    // The smaller ratio wins: 200 by 50 in a square of 100 gives 0.5 and 2, so it is drawn 100 by
    // 25.
    const Vec2 fit = rect.Size() / picture_.Size();
    rect = Rect::Around(rect.Center(), picture_.Size() * std::min(fit.x, fit.y));
  }
  painter.DrawPicture(picture_, rect, color, look);
}

void ColorBox::Draw(Painter& painter) const { painter.DrawRect(LocalRect(), color); }
