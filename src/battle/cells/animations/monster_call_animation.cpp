/*
 * A rift sprite opens after a short spell of particles, stays open for a while, then shrinks away,
 * and the node destroys itself as the shrinking ends.
 */
#include "battle/cells/animations/monster_call_animation.h"

#include "battle/battle_layers.h"
#include "battle/cells/animations/call_timing.h"
#include "engine/tween/tween.h"

using namespace CallTiming;

namespace {

constexpr float kRiftWidth = 1.1f;
// Under the feet of a monster that stands on the spot.
constexpr Vec2 kRiftPlace{0, 0.14f};

}  // namespace

MonsterCallAnimation::MonsterCallAnimation() : rift_(Add<Sprite>("cells/rift", kRiftWidth, kRiftPlace)) {
  rift_.sortingOrder = Depth::kCellEffects;
  effect_.sortingOrder = Depth::kEffects;
}

Routine MonsterCallAnimation::Rise() {
  rift_.SetLocalScale({});
  effect_.Play();
  Tween::Scale(rift_, 1, kGrow).With(Ease::OutBack).Delayed(kGather);
  // The tween's delay is part of this wait, so the hold begins only once the rift has its full
  // size.
  co_await Seconds(kGather + kGrow + kHold);

  effect_.Stop();
  Tween::Scale(rift_, 0, kFade).With(Ease::InBack);
  DestroyAfter(kFade);
}
