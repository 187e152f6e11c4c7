/*
 * Dresses a floating number as one hit and throws it aside. SetData must run before Throw, since
 * Show resets the drift and tilt that Throw sets.
 */
#include "battle/units/look/damage_effect.h"

#include "battle/battle_layers.h"
#include "core/random.h"
#include "gamedata/damage_source.h"

namespace {

Color ColorOf(float damage, const DamageSource& source, bool isCritical) {
  // Tested before the critical, so a critical heal is large but green.
  if (damage < 0) return DamageEffect::kHealColor;
  if (isCritical) return DamageEffect::kCriticalColor;
  return source.HasCustomDamageColor ? source.DamageColor : Color::White();
}

}  // namespace

void DamageEffect::SetData(float damage, const DamageSource& source, bool isCritical) {
  constexpr float kLargest = 1e18f;
  // Rounds towards positive infinity before dropping the sign: 12.3 shows 13, a heal of -12.7
  // shows 12. The cap keeps the cast within range.
  const auto shown = static_cast<long long>(std::fmin(std::abs(std::ceil(damage)), kLargest));
  Show(shown, "", isCritical ? kCriticalText : kText, ColorOf(damage, source, isCritical));
  sortingOrder = Depth::kNumbers + (isCritical ? 1 : 0);
}

void DamageEffect::Throw(Vec2 offset) {
  Random& random = Random::Looks();
  const float side = std::copysign(1.0f, offset.x);
  SetLocalPosition(LocalPosition() + offset);
  drift_ = side * random.Range(0.6f, 2.2f);
  SetLocalRotation(side * random.Range(2.0f, 10.0f));
}
