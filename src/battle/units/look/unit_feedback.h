#pragma once

#include <array>
#include <memory>
#include <vector>

#include "battle/units/look/rect_grid.h"
#include "core/single.h"
#include "engine/scene/pool.h"

class DamageEffect;
class FloatingNumber;
class ManaGain;
class UnitHealth;
class UnitStatus;
class WaveUnit;

// The short-lived things that units give off: numbers, bursts of particles and the bolts of bosses' spells. All units
// share its pools, so a unit carries none of them, and what it gave off outlasts it. It is a child of the world.
class UnitFeedback final : public Node, public Single<UnitFeedback> {
 public:
  enum class Burst { Death, BossDeath, Bits, Freeze, Poison, Transform, Teleport, ElixirHeal, ElixirDamage };

  UnitFeedback();
  ~UnitFeedback() override;

  // Places are in the world. A burst on a unit walks along with it.
  void Play(Burst burst, Vec2 at, Color tint = {});
  void Play(Burst burst, WaveUnit& unit, Color tint = {});
  float LengthOf(Burst burst) const;

  // The caller sets its data.
  DamageEffect& AddDamageEffect(Vec2 at);
  void ShowMana(Vec2 at, int mana);
  // Shows which card a boss's spell has struck.
  void ShowBolt(Vec2 from, Vec2 to, Color tint);

 private:
  class BurstParticles;
  class Bolt;

  static constexpr std::size_t kBurstCount = static_cast<std::size_t>(Burst::ElixirDamage) + 1;

  // Fills the pools and rasterises what units show, before a match needs any of it.
  void Prepare();
  // Once everything has moved: bars in front win over those behind, status icons find room beside their bars, and
  // numbers make room for the bars, the icons and each other.
  void OnLateUpdate() override;
  void LayOutBars();
  void LayOutIcons();
  void LayOutNumbers();
  // Nothing that units give off is shown over a board.
  bool IsOverABoard(const Rect& shown) const;

  Pool<DamageEffect> damageEffects_;
  Pool<ManaGain> manaGains_;
  Pool<Bolt> bolts_;
  std::array<std::unique_ptr<Pool<BurstParticles>>, kBurstCount> bursts_;
  // Kept from frame to frame, so that laying out allocates nothing.
  // With its sorting order, read once for the sort rather than at each comparison.
  template <class Look>
  struct AtDepth {
    int order;
    Look* look;
  };
  std::vector<AtDepth<UnitHealth>> bars_;
  std::vector<AtDepth<UnitStatus>> icons_;
  RectGrid taken_;
  // With its place, which is worked out from a turned transform and so is read once.
  struct Shown {
    FloatingNumber* number;
    Rect bounds;
    float age;
  };
  std::vector<Shown> numbers_;
  std::vector<Rect> boards_;
};
