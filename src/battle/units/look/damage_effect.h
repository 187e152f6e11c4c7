#pragma once

#include "battle/units/look/floating_number.h"
#include "shell/theme.h"

struct DamageSource;

// The number of one hit: in its card's colour, large and golden when critical, and green when it healed.
class DamageEffect final : public FloatingNumber {
 public:
  static constexpr TextStyle kText = Theme::kOutlined.Sized(28).WithoutMarkup();
  static constexpr TextStyle kCriticalText = kText.Sized(44);
  static constexpr Color kCriticalColor = Color::Hex(0xffd028);
  static constexpr Color kHealColor = Theme::kGain;

  void SetData(float damage, const DamageSource& source, bool isCritical);
  // Moves it that far, and lets it drift on to the same side.
  void Throw(Vec2 offset);
};
