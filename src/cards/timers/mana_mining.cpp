#include "cards/card_effects.h"
#include "cards/timers/timer_behaviour.h"
#include "engine/particles/particles.h"

namespace {

// Mana Mining does not shoot. Each time its cooldown runs out, it digs up mana for each of its levels.
class ManaMiningCard final : public Card {
 public:
  int plusManaAttributeID = -1;

  DERIVED_RECORD(ManaMiningCard, Card, plusManaAttributeID)
};

class ManaMiningBehaviour final : public TimerBehaviour<ManaMiningCard> {
  using TimerBehaviour::TimerBehaviour;

  float Period() const override { return cell.Card->GetAttributeGameValue(definition.CooldownAttribute()); }
  void OnTick() override { AddMana(); }

  void AddMana() {
    PayMana(cell, cell.FieldLevel * Truncate(Value(definition.plusManaAttributeID)));
    effect_.Play();
  }

  Particles& effect_ = AddCellEffect(cell, "effect_cards/mining");
};

const Kind<ManaMiningCard, None, ManaMiningBehaviour> kind(CardType::MANA_MINING);

}  // namespace
