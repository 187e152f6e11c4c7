/*
 * Grows the card out of nothing after a short gathering, then hides it as the cell redraws itself.
 */
#include "battle/cells/animations/card_call_animation.h"

#include "battle/cells/animations/call_timing.h"
#include "engine/tween/tween.h"

using namespace CallTiming;

void CardCallAnimation::SetData(Cell& cell) { Start(Play(&cell)); }

Routine CardCallAnimation::Play(Cell* cell) {
  card_.Show(*cell);
  card_.SetLocalScale({});
  card_.opacity = 0;
  circle_.Play();
  motes_.Play();
  Tween::Scale(card_, 1, kGrow).With(Ease::OutBack).Delayed(kGather);
  Tween::Fade(card_, 1, kGrow).Delayed(kGather);
  // 0.5 + 1 + 0.5 = 2 seconds, of which the card stands full-grown for the last 0.5.
  co_await Seconds(kGather + kGrow + kHold);

  circle_.Stop();
  motes_.Stop();
  card_.opacity = 0;
  cell->UpdateUI();
  DestroyAfter(kFade);
}
