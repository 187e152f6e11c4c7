/*
 * Flies a card's picture from its cell to another cell or to a plain node. Both ways share
 * TakeOff; only a flight to a cell ends in Land, which updates that cell and its side.
 */
#include "battle/cells/animations/cards_swap_animation.h"

#include "battle/cells/card_behaviour.h"
#include "battle/field/field_side.h"
#include "engine/tween/tween.h"

namespace {

constexpr float kFlyTime = 0.5f;
constexpr float kLiftedScale = 1.18f;
// The two cards of a swap each swerve to their right by this much, and so pass each other.
constexpr float kSwerve = 0.3f;
constexpr float kSwallowedScale = 0.3f;

}  // namespace

void CardsSwapAnimation::SetData(const Cell& from, Cell& to) {
  const Vec2 destination = to.CardSprite().WorldPosition();
  TakeOff(from, destination);
  Tween::Scale(card_, kLiftedScale, kFlyTime / 2).Looped(2);
  // TakeOff must have run, since the direction is measured from where it put this node. Two loops
  // of 0.25 seconds fill the flight of 0.5.
  Tween::Move(card_, Rotated(Normalized(destination - WorldPosition()), 90) * kSwerve, kFlyTime / 2).Looped(2);
  Start(Land(&to));
}

void CardsSwapAnimation::SetData(const Cell& from, const Node& to) {
  TakeOff(from, to.WorldPosition());
  Tween::Scale(card_, kSwallowedScale, kFlyTime).With(Ease::InBack);
  DestroyAfter(kFlyTime);
}

void CardsSwapAnimation::TakeOff(const Cell& from, Vec2 destination) {
  card_.Show(from);
  // A swerve moves the card within this node, so a reused object starts centred again.
  card_.SetLocalPosition({});
  card_.SetLocalScale(Vec2(1));
  SetWorldPosition(from.CardSprite().WorldPosition());
  trail_.Play();
  Tween::MoveInWorld(*this, destination, kFlyTime).With(Ease::InOutQuad);
}

Routine CardsSwapAnimation::Land(Cell* to) {
  co_await Seconds(kFlyTime);
  // Asked on landing, when the cell may hold no card with a behaviour.
  if (ICardBehaviour* const behaviour = to->CardBehaviour()) behaviour->EnableActivity();
  to->FieldSide->UpdateFieldBuffs();
  to->UpdateUI();
  Destroy();
}
