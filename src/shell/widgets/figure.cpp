/*
 * Adds the shadow before the figure, so that the figure is drawn over it, and scales both from
 * `size`.
 */
#include "shell/widgets/figure.h"

#include "shell/theme.h"

Image& AddFigure(Widget& parent, Picture picture, Vec2 feet, float size) {
  constexpr float kSoles = 0.96f;  // Down its picture.
  const Color shade = Theme::kInk.WithAlpha(0.25f);
  parent.Add<Image>(At::Box(feet.x - size * 0.4f, feet.y - size * 0.18f, size * 0.8f, size * 0.3f), "fx/shadow", shade);
  auto& figure = parent.Add<Image>(At::Box(feet.x - size / 2, feet.y - size * kSoles, size, size), picture);
  // The pivot falls exactly on `feet`: at size 100 the picture's top is 96 above them.
  figure.SetPivot({0.5f, kSoles});
  return figure;
}
