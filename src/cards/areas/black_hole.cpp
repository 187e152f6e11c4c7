/*
 * Gives a shooting card an area that tells each unit's movement when it enters or leaves the pull,
 * and how strong the slowing is.
 */
#include "battle/units/waypoints_movement.h"
#include "cards/areas/area_behaviour.h"
#include "engine/particles/particles.h"

namespace {

// Black Hole drags at every unit that walks past it.
class BlackHoleCard final : public ShooterCard {
 public:
  int slowAttributeID = -1;
  int _aoeAttributeID = -1;

  DERIVED_RECORD(BlackHoleCard, ShooterCard, slowAttributeID, _aoeAttributeID)
};

class BlackHoleBehaviour final : public AreaBehaviour<BlackHoleCard> {
 public:
  BlackHoleBehaviour(const BlackHoleCard& card, Cell& ownCell) : AreaBehaviour(card, ownCell) {
    Add<Particles>("field_objects/pull", Particles::Playback::ByItself);
  }

 private:
  // The strength is read once, on entry. Entry and exit both name the cell, so that overlapping
  // holes can be told apart.
  void OnUnitEnter(WaveUnit& unit) override { unit.Movement.OnBlackHoleEnter(cell, Value(definition.slowAttributeID)); }
  void OnUnitExit(WaveUnit& unit) override { unit.Movement.OnBlackHoleExit(cell); }
};

const Kind<BlackHoleCard, ShooterProjectile<>, BlackHoleBehaviour> kind(CardType::BLACK_HOLE);

}  // namespace
