#pragma once

#include <array>
#include <string>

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
  // A boss's bar leaves a hair on either side of it between the screen's edge and a board.
  static constexpr Vec2 kMonsterBar{0.62f, 0.24f};
  static constexpr Vec2 kBossBar{0.96f, 0.28f};
  // No figure is smaller than the body text.
  static constexpr TextStyle kMonsterText = Theme::kSmall.Sized(Theme::kBody.size).WithoutMarkup();
  static constexpr TextStyle kBossText = Theme::kSmall.Sized(24).WithoutMarkup();
  // The most characters of a figure that its bar holds.
  static constexpr std::size_t kMonsterFigure = 5;
  static constexpr std::size_t kBossFigure = 7;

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
  Rect FigureBounds() const { return FigureBounds(WorldBounds()); }
  // The same, around the bar's own bounds when they are at hand.
  Rect FigureBounds(const Rect& worldBounds) const;
  // The figure as the bar shows it.
  std::string Figure() const;
  // The battle lays the bars out each frame. A bar is shown whole, with its figure, or not at all: one that a bar in
  // front covers, or whose figure it covers, is left out.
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
  std::array<Handle<DamageEffect>, kReadableNumbers> numbers_;
  std::size_t numbersShown_ = 0;

  // Laid out only when it is drawn.
  mutable TextLayout text_;
  mutable float healthInText_ = -1;
};
