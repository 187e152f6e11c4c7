/*
 * One animator clip makes the card swell, shake and turn white, and the event at its end swaps the
 * card for a particle burst.
 */
#include "battle/cells/animations/onslaught_explosion_animation.h"

#include "engine/animation/animator.h"
#include "shell/sounds_manager.h"

namespace {

constexpr float kFuseTime = 0.18f;
constexpr float kLifetime = 1;

}  // namespace

OnslaughtExplosionAnimation::OnslaughtExplosionAnimation() : animator_(Attach<Animator>()) {
  card_.picture.picture = "cards/onslaught_5";
  animator_.AddClip("Onslaught_6", kFuseTime)
      .Scale(card_, {{0, 1}, {kFuseTime, 1.35f, Ease::InQuad}})
      .Rotation(card_, {{0, 0}, {0.05f, -7}, {0.11f, 7}, {kFuseTime, 0}})
      .Tint(card_.cover, {{0, Color::Clear()}, {kFuseTime, Color::White(), Ease::InQuad}})
      .Event(kFuseTime, [this] { OnExploded(); });
}

void OnslaughtExplosionAnimation::PlayAnimation(const Cell& cell) {
  card_.SetActive(true);
  UpdateLevel(cell.FieldLevel);
  animator_.Play("Onslaught_6");
  if (cell.IsLocalPlayers()) SoundsManager::PlaySFXOneShoot(sfx_);
  // This counts from the start of the clip, not from the burst: after a fuse of 0.18 s the
  // particles have 0.82 s left before the node goes.
  DestroyAfter(kLifetime);
}

void OnslaughtExplosionAnimation::OnExploded() {
  card_.SetActive(false);
  effect_.Play();
}
