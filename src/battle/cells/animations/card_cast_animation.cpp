/*
 * Flies a card's back to a cell while it grows, turns upright and whitens, then tells the cell and
 * removes itself.
 */
#include "battle/cells/animations/card_cast_animation.h"

#include "engine/tween/tween.h"

namespace {

constexpr float kStartScale = 0.35f;
constexpr float kFinalScale = 0.75f;
constexpr float kFlyDuration = 0.28f;
constexpr float kHoldDuration = 0.02f;
constexpr float kWhitenTime = 0.1f;
constexpr float kSpin = 180;

}  // namespace

// Which card it is stays a surprise until the landing.
void CardCastAnimation::SetData(const GameCardData&, Cell& cell) { Start(Fly(&cell)); }

Routine CardCastAnimation::Fly(Cell* cell) {
  // The object is pooled, so whatever the last flight changed is set anew.
  SetLocalScale(Vec2(kStartScale));
  back_.SetLocalRotation(-kSpin);
  cover_.SetLocalRotation(-kSpin);
  cover_.color = Color::Clear();
  trail_.Play();

  Tween::Scale(*this, kFinalScale, kFlyDuration).With(Ease::OutBack);
  Tween::MoveInWorld(*this, cell->CardSprite().WorldPosition(), kFlyDuration).With(Ease::InOutQuart);
  Tween::Rotate(back_, 0, kFlyDuration);
  Tween::Rotate(cover_, 0, kFlyDuration);
  Tween::Alpha(cover_, 1, kWhitenTime);
  // 0.28 + 0.02 = 0.3 seconds: the tweens have ended before the cell reacts.
  co_await Seconds(kFlyDuration + kHoldDuration);
  cell->OnCardCast();
  Destroy();
}
