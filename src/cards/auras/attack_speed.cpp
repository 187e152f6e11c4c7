/*
 * Adds a bonus from the card's attribute to one from its table of field levels, and hands the sum
 * out as the aura's attack speed.
 */
#include "cards/auras/level_table.h"
#include "cards/kind.h"

namespace {

// Attack Speed does not shoot. It shortens the cooldowns of the eight cells around it.
class AttackSpeedCard final : public Card {
 public:
  float GetAuraAttackSpeed(const GameCardData& card, int fieldLevel) const override {
    return card.GetAttributeGameValue(attackSpeedAttributeID) + GetAdditionalAttackSpeedForLevel(fieldLevel);
  }

 private:
  // Levels count from 1 and rows from 0, so level 1 reads row 0. ValidateKind makes sure that the
  // highest level has its row.
  float GetAdditionalAttackSpeedForLevel(int level) const { return additionalAttackSpeedData.at(level - 1).Value; }

  void ValidateKind() const override {
    Require(CoversEveryLevel(additionalAttackSpeedData), "additionalAttackSpeedData: each field level needs a row");
  }

  int attackSpeedAttributeID = -1;
  LevelTable additionalAttackSpeedData;

  DERIVED_RECORD(AttackSpeedCard, Card, attackSpeedAttributeID, additionalAttackSpeedData)
};

const Kind<AttackSpeedCard, None> kind(CardType::ATTACK_SPEED);

}  // namespace
