#pragma once

#include "engine/render/paint.h"
#include "engine/render/picture.h"
#include "engine/ui/widget.h"

// A picture in the interface, behind its children. A sliced picture fills the rectangle; any other is fitted into it,
// keeping its shape. Left to itself it is as large as its children need or, without any, as the picture's view box.
class Image : public Widget {
 public:
  explicit Image(Picture picture = {}, Color tint = {});

  Picture GetPicture() const { return picture_; }
  void SetPicture(Picture picture);

  Vec2 PreferredSize(float availableWidth) const override;
  void Draw(Painter& painter) const override;

  Paint paint;

 protected:
  // Draws the picture as `Draw` does, with another paint.
  void DrawWith(Painter& painter, const Paint& look) const;

 private:
  Picture picture_;
};

// A rectangle of one colour.
class ColorBox : public Widget {
 public:
  explicit ColorBox(Color fill) { color = fill; }

  void Draw(Painter& painter) const override;
};
