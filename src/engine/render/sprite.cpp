/*
 * Sizes a sprite from its picture and draws it around its pivot.
 */
#include "engine/render/sprite.h"

#include "engine/render/painter.h"

// Without a picture there is no shape to divide by, so the box is square.
Sprite::Sprite(Picture shown, float width, Vec2 at)
    : Sprite(shown, shown ? Vec2(width, width * shown.Size().y / shown.Size().x) : Vec2(width), at) {}

Sprite::Sprite(Picture shown, Vec2 extent, Vec2 at) : picture(shown), size(extent) { SetLocalPosition(at); }

void Sprite::Draw(Painter& painter) const {
  // A 40 by 20 sprite with pivot (0.5, 0.5) covers (-20, -10) to (20, 10).
  painter.DrawPicture(picture, {-pivot * size, (1.0f - pivot) * size}, color, paint);
}
