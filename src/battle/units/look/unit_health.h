#pragma once

#include <array>

#include "battle/units/look/look_clock.h"
#include "engine/scene/node.h"
#include "engine/text/text_layout.h"
#include "shell/theme.h"

class DamageEffect;
class WaveUnit;
struct DamageSource;

// The bar above a unit, with its health as a number. What a hit has taken lingers in white and then drains away.
class UnitHealth final : public Node {
 public:
  static constexpr Vec2 kMonsterBar{0.62f, 0.24f};
  static constexpr Vec2 kBossBar{1.06f, 0.28f};
  static constexpr TextStyle kMonsterText = Theme::kSmall.Sized(18).WithoutMarkup();
  static constexpr TextStyle kBossText = Theme::kSmall.Sized(22).WithoutMarkup();

  explicit UnitHealth(WaveUnit& unit);

  void UpdateHealthbar(float health, float maxHealth);
  void ShowHealthbar();
  void HideHealthbar() { visible = false; }
  void CreateDamageEffect(float damage, const DamageSource& source, bool isCritical);
  void SetOrder(int order) { sortingOrder = order; }

  // From the unit's position.
  Rect Bounds() const;
  // In the world: the bar, and its number.
  Rect WorldBounds() const;
  Rect FigureBounds() const;
  // The battle lays the bars out each frame: one mostly under a bar in front of it is left out, and one whose number
  // a bar in front covers shows no number.
  void SetCovered(bool isBarCovered, bool isFigureCovered);
  bool IsCovered() const { return isBarCovered_; }
  void Draw(Painter& painter) const override;

 private:
  // More numbers than this over one unit cannot be read, so the older ones are hurried away.
  static constexpr std::size_t kReadableNumbers = 6;

  float LingeringFill() const;
  const TextLayout& Text() const;

  WaveUnit& unit_;
  float health_ = 0;
  float fill_ = 1;
  float fillBeforeHit_ = 1;
  LookClock changed_;
  bool isBarCovered_ = false;
  bool isFigureCovered_ = false;
  std::array<Handle<DamageEffect>, kReadableNumbers> numbers_;
  std::size_t numbersShown_ = 0;

  // Laid out only when it is drawn.
  mutable TextLayout text_;
  mutable float healthInText_ = -1;
};
