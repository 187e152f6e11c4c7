#pragma once

#include "engine/ui/widget.h"

// The one look of a reward that waits to be taken, on every track that offers one: a warm glow behind the reward, a
// golden rim round its tile and a Collect pill on the tile's lower edge. The rim and the pill lie inside the tile and
// the glow fades out before the gap to the next one, so that it never covers a neighbour; its owner lets the tile
// breathe by `Pulse` while it shows. Added to the tile before the reward, it lies behind it.
//
//   tile.Add<ClaimableLook>(At::Fill().Named("collect"), 132, -4);  // A glow 132 across, from 4 above the top.
class ClaimableLook final : public Widget {
 public:
  static constexpr float kPillHeight = 52;
  // From the pill's lower edge to the tile's.
  static constexpr float kPillMargin = 8;

  ClaimableLook(float glowSize, float glowTop);

  // The scale of a breathing tile at this time of the game clock, in seconds.
  static float Pulse(double seconds);
};
