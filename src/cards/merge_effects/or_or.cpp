#include "cards/card_effects.h"
#include "cards/kind.h"
#include "modifiers/locations/random_effects.h"

namespace {

// Or-Or, once merged, strikes one opposite card, which is either destroyed or set to a fixed level, up or down.
class OrOrCard final : public ShooterCard {
 public:
  int _increaseChanceAttributeID = -1;
  int _destroyChanceAttributeID = -1;
  int _potentialLevel = 3;

  DERIVED_RECORD(OrOrCard, ShooterCard, _increaseChanceAttributeID, _destroyChanceAttributeID, _potentialLevel)
};

class OrOrBehaviour final : public BehaviourOf<OrOrCard> {
  using BehaviourOf::BehaviourOf;

  void OnCardBeforeMerge(Cell&) override {
    const FieldSide::CellList target = PickOppositeCards(cell, 1);
    if (target.empty()) return;
    RandomEffects::OrOr().CastOnSpecificCard(cell, *target.front(), definition._potentialLevel,
                                             Value(definition._increaseChanceAttributeID),
                                             Value(definition._destroyChanceAttributeID));
  }
};

const Kind<OrOrCard, ShooterProjectile<>, OrOrBehaviour> kind(CardType::OR_OR);

}  // namespace
