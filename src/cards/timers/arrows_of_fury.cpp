/*
 * The card's ordinary shot goes to the unit with the most health, while a timer drives a separate
 * volley. On each tick the behaviour lists the units on the road, keeps a random few and asks the
 * projectile pool for an arrow for each, passing AddTo as the way to make one. An arrow reads its
 * damage from the card's shot attribute when it arrives.
 */
#include "battle/projectiles/projectiles_pools_controller.h"
#include "cards/card_effects.h"
#include "cards/timers/timer_behaviour.h"
#include "engine/particles/particles.h"

namespace {

// Arrows of Fury hunts the healthiest unit, and at intervals looses a volley: one arrow each at several random units.
class ArrowsOfFuryCard final : public ShooterCard {
 public:
  int arrowsCountAttributeID = -1;
  int arrowsCooldownAttributeID = -1;
  ProjectileTemplate _arrowPref;

 private:
  Handle<WaveUnit> ChooseTarget(FieldSide& side) const override { return side.GetMaxHPUnit(); }

  DERIVED_RECORD(ArrowsOfFuryCard, ShooterCard, arrowsCountAttributeID, arrowsCooldownAttributeID, _arrowPref)
};

// An arrow of the volley. It hits as hard as the card's own shot.
class ArrowsOfFurySpecialProjectile final : public CardProjectile {
 public:
  explicit ArrowsOfFurySpecialProjectile(const ArrowsOfFuryCard& definition)
      : CardProjectile(definition, definition._arrowPref), shotAttributeID_(definition.shotAttributeID) {}

  // The cast holds because SpawnArrow passes this factory together with an ArrowsOfFuryCard
  // definition.
  static CardProjectile& AddTo(const Card& definition, Node& parent) {
    return parent.Add<ArrowsOfFurySpecialProjectile>(static_cast<const ArrowsOfFuryCard&>(definition));
  }

 private:
  void OnTargetAchieved() override {
    CardProjectile::OnTargetAchieved();
    Hit(*target, Value(shotAttributeID_));
  }

  int shotAttributeID_;
};

class ArrowsOfFuryBehaviour final : public TimerBehaviour<ArrowsOfFuryCard> {
  using TimerBehaviour::TimerBehaviour;

  float Period() const override { return Value(definition.arrowsCooldownAttributeID); }

  void OnTick() override {
    cell.FieldSide->GetUnitsOrder(targets_);
    // With 7 units and a count of 4.9, the count is cut to 4 and three units get no arrow.
    KeepRandom(targets_, Truncate(Value(definition.arrowsCountAttributeID)));
    for (const Handle<WaveUnit>& target : targets_) SpawnArrow(*target);
    // An empty road shows no effect, but the tick is still used up: the timer was set anew before
    // OnTick.
    if (!targets_.empty()) volley_.Play();
  }

  void SpawnArrow(WaveUnit& target) {
    ProjectilesPoolsController::Instance
        ->SpawnProjectile(definition, ArrowsOfFurySpecialProjectile::AddTo, cell.WorldPosition(),
                          cell.ProjectilesParent())
        .SetTarget(cell, target, true);
  }

  FieldSide::UnitList targets_;
  Particles& volley_ = AddCellEffect(cell, "effect_cards/volley");
};

const Kind<ArrowsOfFuryCard, ShooterProjectile<>, ArrowsOfFuryBehaviour> kind(CardType::ARROWS_OF_FURY);

}  // namespace
