#pragma once

#include "engine/physics/collider.h"
#include "shell/widgets/custom_button.h"

// The sorting orders of the battlefield, back to front. A thing may add a little to its band to order its own parts.
namespace Depth {

inline constexpr int kBackdrop = -1000;
// Portals, towers and whatever lies flat on the road.
inline constexpr int kGround = -900;
inline constexpr int kBoard = -800;
inline constexpr int kCells = -700;
inline constexpr int kCellEffects = -500;
inline constexpr int kHeroes = -300;
// The walking units take the whole band from here up, by their place on the road.
inline constexpr int kUnits = 0;
inline constexpr int kFieldObjects = 20000;
inline constexpr int kProjectiles = 21000;
inline constexpr int kEffects = 22000;
// The units' health bars and status icons lie over everything on the field, so that no burst, shot or figure hides
// them. They keep the order of their units within it, so the band is as wide as the units'.
inline constexpr int kUnitBars = 23000;
inline constexpr int kNumbers = 44000;
// The top bar, the cards' bar, the buttons and the hand.
inline constexpr int kControls = 45000;
inline constexpr int kFlyingCards = 46000;
inline constexpr int kDraggedCard = 47000;

}  // namespace Depth

// What the battlefield's colliders belong to.
namespace Layer {

inline constexpr Collider::Layers kButtons = CustomButton::kLayer;
inline constexpr Collider::Layers kCells = 1 << 1;
inline constexpr Collider::Layers kUnits = 1 << 2;
// Regions of the road and the reach of field objects.
inline constexpr Collider::Layers kAreas = 1 << 3;

}  // namespace Layer
