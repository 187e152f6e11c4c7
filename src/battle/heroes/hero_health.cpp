/*
 * Builds a centred row of hearts and keeps it in step with a hero's health. Each heart is an empty
 * socket that carries a full heart and two effects, so the visibility of the full heart is the
 * only record of what is lit. SetMaxHealth comes first, since the other methods go no further than
 * the maximum it stores. Losses show at once through SetCurrentHealth, while DoHeal takes its time
 * and then falls back on SetCurrentHealth for the final state.
 */
#include "battle/heroes/hero_health.h"

#include "battle/battle_layers.h"
#include "battle/heroes/game_hero.h"
#include "engine/particles/particles.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "shell/theme.h"

namespace {

// In world units. A longer row has smaller hearts, to stay under the tower.
constexpr float kHeartSize = 0.3f;
constexpr float kWidestPitch = 0.27f;
constexpr float kClosestPitch = 0.24f;
constexpr float kLongestRow = 0.74f;
constexpr Vec2 kBackgroundSize{1, 0.32f};

constexpr float kBackgroundAlpha = 0.75f;
constexpr Color kEmptyHeart = Color::Hex(0xb4a8e0);
constexpr float kHealTime = 0.2f;

}  // namespace

HeroHealth::HeroHealth(const GameHero& hero, Vec2 at)
    : hero_(hero), background_(Add<Sprite>("ui/pill", kBackgroundSize)) {
  SetLocalPosition(at);
  sortingOrder = Depth::kFieldObjects;
  background_.color = Theme::kInk.WithAlpha(kBackgroundAlpha);
  // Right to left, so that a full heart lies over the empty one beside it.
  for (auto heart = hearts_.rbegin(); heart != hearts_.rend(); ++heart) {
    heart->socket = &Add<Sprite>("icons/heart", kHeartSize);
    heart->socket->paint.grey = true;
    heart->socket->color = kEmptyHeart;
    heart->full = &heart->socket->Add<Sprite>("icons/heart", kHeartSize);
    heart->healEffect = &heart->socket->Add<Particles>("heroes/heart_healed");
    heart->breakEffect = &heart->socket->Add<Particles>("heroes/heart_broken");
  }
}

void HeroHealth::SetMaxHealth(int max) {
  maxHealth_ = max;
  const auto gaps = static_cast<float>(std::max(max - 1, 0));
  // Three hearts keep the widest pitch of 0.27 and their full size. Five would get 0.74 / 4 =
  // 0.185 and shrink to 0.185 / 0.24, about 0.77. With one heart or none, the divisor is held at 1
  // to avoid dividing by zero.
  const float pitch = std::min(kWidestPitch, kLongestRow / std::max(gaps, 1.0f));
  for (int i = 0; Heart & heart : hearts_) {
    heart.socket->SetActive(i < max);
    heart.socket->SetLocalScale(Vec2(std::min(1.0f, pitch / kClosestPitch)));
    heart.socket->SetLocalPosition({pitch * (static_cast<float>(i++) - gaps / 2), heart.socket->LocalPosition().y});
  }
  // No heart bursts here, because every index below the new maximum is also below the health
  // passed.
  SetCurrentHealth(max);
}

void HeroHealth::SetCurrentHealth(int health) {
  for (int i = 0; i < maxHealth_; ++i) {
    const Heart& heart = hearts_.at(i);
    // This has to look at the old visibility before the next line overwrites it, so that a heart
    // already out doesn't burst again.
    if (heart.full->visible && i >= health) heart.breakEffect->Play();
    heart.full->visible = i < health;
  }
}

Routine HeroHealth::DoHeal(int oldHealth, int newHealth) {
  // Healing from 1 to 3 lights the hearts at 1 and 2, each taking 0.2 seconds. Health above the
  // maximum is cut off here.
  for (int i = oldHealth; i < std::min(newHealth, maxHealth_); ++i) {
    const Heart heart = hearts_.at(i);
    heart.full->visible = true;
    heart.full->SetLocalScale({});
    heart.full->color = Color::Clear();
    Tween::Tint(*heart.full, Color::White(), kHealTime);
    Tween::Scale(*heart.full, 1, kHealTime).With(Ease::OutBack);
    co_await Seconds(kHealTime / 2);
    heart.healEffect->Play();
    co_await Seconds(kHealTime / 2);
  }
  // The health may have changed during the waits, so the row is set from the hero's present value
  // and not from newHealth.
  SetCurrentHealth(hero_.Health);
}

int HeroHealth::CountFullHearts() const {
  // A heart beyond the maximum may still have its full sprite marked visible from a longer row, so
  // its socket must be active too.
  const auto isFull = [](const Heart& heart) { return heart.socket->IsActive() && heart.full->visible; };
  return static_cast<int>(std::ranges::count_if(hearts_, isFull));
}
