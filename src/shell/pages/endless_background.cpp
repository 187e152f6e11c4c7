/*
 * Keeps one tile offset that each background shares, and covers a background's rectangle with
 * copies of the tile shifted by it.
 */
#include "shell/pages/endless_background.h"

#include "core/reset_each_run.h"
#include "core/time.h"
#include "engine/render/painter.h"

namespace {

const ResetEachRun reset(EndlessBackgroundController::CurrentPosition);

}  // namespace

// Whole tiles are dropped, or hours of play would cost the position its precision.
void EndlessBackgroundController::OnUpdate() { CurrentPosition = glm::fract(CurrentPosition + Offset * Time::Delta()); }

void EndlessBackground::Draw(Painter& painter) const {
  Image::Draw(painter);
  const Rect area = LocalRect();
  const Vec2 size = tile_.Size();
  // The offset stays from 0 up to but not including 1, so the first tile begins less than one tile
  // before the corner.
  const Vec2 first = area.min - EndlessBackgroundController::CurrentPosition * size;
  for (Vec2 corner = first; corner.y < area.max.y; corner.y += size.y) {
    for (corner.x = first.x; corner.x < area.max.x; corner.x += size.x) {
      painter.DrawPicture(tile_, {corner, corner + size}, color);
    }
  }
}
