#pragma once

#include "core/color.h"
#include "core/record.h"

// Tells a floating damage number which colour to take. Every card and every hero has one.
struct DamageSource {
  static const DamageSource Default;

  bool HasCustomDamageColor = false;
  Color DamageColor;

  RECORD(DamageSource, HasCustomDamageColor, DamageColor)
};

inline const DamageSource DamageSource::Default{};
