#pragma once

#include "battle/units/look/floating_number.h"
#include "engine/render/picture.h"
#include "shell/theme.h"

// The mana that a kill has paid, which rises out of the puff.
class ManaGain final : public FloatingNumber {
 public:
  static constexpr TextStyle kText = Theme::kOutlined.Sized(26).WithoutMarkup();
  static constexpr float kIconWidth = 0.28f;

  void SetAmount(int mana);
  Rect Bounds() const override;
  void Draw(Painter& painter) const override;

 private:
  Picture icon_{"icons/mana"};
};
