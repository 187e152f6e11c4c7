#pragma once

#include <array>

#include "battle/units/look/look_clock.h"
#include "engine/scene/node.h"

class WaveUnit;

// Everything that lasting effects draw over a unit: ice, a net, bubbles, a shield and the rest. Each fades in and out,
// and moves by the clock as it is drawn, so showing one costs neither a node nor an allocation.
class UnitEffectsLook final : public Node {
 public:
  // Back to front.
  enum class Effect { Teleport, Frost, IceBlock, Net, Haste, Fear, Drain, Poison, Scythe, Invulnerable };

  static constexpr float kScytheSwingTime = 0.5f;

  explicit UnitEffectsLook(WaveUnit& unit) : unit_(unit) {}

  static void Preload();

  void Show(Effect effect, bool isShown);
  bool IsShown(Effect effect) const { return fades_[static_cast<std::size_t>(effect)].isShown; }
  // The first lets them fade; the second takes them away at once.
  void HideAll();
  void Clear();

  void Draw(Painter& painter) const override;

 private:
  static constexpr std::size_t kEffectCount = static_cast<std::size_t>(Effect::Invulnerable) + 1;

  struct Fade {
    // From 0 to 1.
    float Strength() const;

    bool isShown = false;
    float strengthAtChange = 0;
    LookClock changed;
  };

  WaveUnit& unit_;
  std::array<Fade, kEffectCount> fades_;
};
