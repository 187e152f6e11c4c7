#include "cards/kind.h"

namespace {

// Dwarves in both corners of the first row raise their whole side's critical chance, and in both of the last its attack
// speed. The player sees the first row at the bottom of the board. The side finds the pairs.
class DwarfCard final : public ShooterCard {
 public:
  FormationBonus GetFormationBonus(const CardData& card) const override {
    return {.critChance = card.GetAttributeValue(Attributes.at(_critChanceAmplifyAttributeID)),
            .attackSpeed = card.GetAttributeValue(Attributes.at(_attackSpeedAmplifyAttributeID))};
  }

  int _attackSpeedAmplifyAttributeID = -1;
  int _critChanceAmplifyAttributeID = -1;

  DERIVED_RECORD(DwarfCard, ShooterCard, _attackSpeedAmplifyAttributeID, _critChanceAmplifyAttributeID)
};

const Kind<DwarfCard> kind(CardType::DWARF);

}  // namespace
