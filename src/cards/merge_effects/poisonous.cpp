#include "cards/card_effects.h"
#include "cards/kind.h"
#include "core/log.h"

namespace {

// Poisonous, once merged, bites one opposite card for each of its levels. An opponent's loses a level when the poison
// has run its course; a partner's gains one at once.
class PoisonousCard final : public ShooterCard {
 public:
  // Only shown to the player: the field level sets the number of bites.
  int poisonTargetsAttributeID = -1;
  int poisonDurationAttributeID = -1;

  DERIVED_RECORD(PoisonousCard, ShooterCard, poisonTargetsAttributeID, poisonDurationAttributeID)
};

class PoisonousBehaviour final : public BehaviourOf<PoisonousCard> {
  using BehaviourOf::BehaviourOf;

  void OnCardBeforeMerge(Cell&) override {
    for (Cell* target : PickOppositeCards(cell, cell.FieldLevel)) {
      ShowReach(cell, target->WorldPosition());
      Game::IsPVPMode() ? Poison(*target) : Raise(*target);
    }
  }

  void Poison(Cell& target) const {
    const int seconds = Truncate(Value(definition.poisonDurationAttributeID));
    target.SetPoison(static_cast<float>(seconds), /*isSilent=*/false);
    Log::Info("Set Poison on {1}. Duration: {0}", seconds, EnumName(target.Card->Type()));
  }

  static void Raise(Cell& target) {
    target.InstantFieldLevelUp(0);
    target.PlayPoisonExplosion();
  }
};

const Kind<PoisonousCard, ShooterProjectile<>, PoisonousBehaviour> kind(CardType::POISONOUS);

}  // namespace
