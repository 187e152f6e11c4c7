/*
 * When the opposing side merges, the behaviour picks a random unit on the hammer's own road and
 * releases a ThorThunder on it. The thunder enters its target in a static list shared by all
 * hammers, and its destructor takes it out again, so the object's lifetime is also the time for
 * which the unit is passed over.
 */
#include "cards/field_object.h"
#include "core/random.h"
#include "core/reset_each_run.h"
#include "engine/particles/particles.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "shell/sounds_manager.h"

namespace {

// Whenever the other side merges, Thor's Hammer strikes one unit of its own road for a share of its full health.
class ThorHammerCard final : public ShooterCard {
 public:
  int thunderDamageAttributeID = -1;
  int thunderBossDamageAttributeID = -1;
  Sound _sfx;

  DERIVED_RECORD(ThorHammerCard, ShooterCard, thunderDamageAttributeID, thunderBossDamageAttributeID, _sfx)
};

class ThorThunder final : public FieldObject {
 public:
  // Those that a thunder stands over; no other picks them meanwhile.
  static inline FieldSide::UnitList Units;

  ThorThunder(const Cell& source, const ThorHammerCard& definition, WaveUnit& target, float percent)
      : FieldObject(source, definition, target.ProjectilesTarget()), target_(target) {
    Units.push_back(target_);
    Sprite& bolt = AddFigure();
    bolt.pivot.y = 1;
    bolt.SetLocalScale({bolt.LocalScale().x, 0});
    // Growing, holding and fading take 0.51 s, well within the object's 1.2 s.
    Sequence(bolt).Append(Tween::Scale(bolt, 1, 0.06f)).Wait(0.2f).Append(Tween::Fade(bolt, 0, 0.25f));
    Add<Particles>("field_objects/thunder", Particles::Playback::ByItself);
    if (IsLocalPlayers()) SoundsManager::PlaySFXOneShoot(definition._sfx);
    Start(Linger());
    // The share is of full health, whatever is left of it: 15 percent of 2000 is 300.
    Hurt(target, target.MaxHealth * percent / 100);
  }
  ~ThorThunder() override { std::erase(Units, target_); }

 private:
  static constexpr int kLifeMs = 1200;

  Routine Linger() {
    co_await RealMilliseconds(kLifeMs);
    Destroy();
  }

  Handle<WaveUnit> target_;
};

// The list is static and would otherwise outlast a run.
const ResetEachRun reset(ThorThunder::Units);

class ThorHammerBehaviour final : public BehaviourOf<ThorHammerCard> {
  using BehaviourOf::BehaviourOf;

  void OnEnemyCardsMerged(Cell&) override {
    FieldSide::UnitList units = cell.FieldSide->GetUnitsOrder();
    for (const Handle<WaveUnit>& struck : ThorThunder::Units) std::erase(units, struck);
    // With the road empty or every unit already under a thunder, this merge brings no strike, and
    // none is owed later.
    if (units.empty()) return;
    WaveUnit& unit = *Random::Rules().Pick(units);
    const int attribute = unit.IsBoss() ? definition.thunderBossDamageAttributeID : definition.thunderDamageAttributeID;
    Release<ThorThunder>(cell, definition, unit, Value(attribute));
  }
};

const Kind<ThorHammerCard, ShooterProjectile<>, ThorHammerBehaviour> kind(CardType::THOR_HAMMER);

}  // namespace
