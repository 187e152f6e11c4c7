/*
 * Counts the deaths of units and draws two separately capped bonuses from that one count: damage
 * through the counting projectile, and a shorter cooldown here.
 */
#include "cards/counters/counting_card.h"

namespace {

// Dao Blades count the units that fall, whoever kills them, and grow faster as well as stronger.
class DaoSwordsCard final : public CountingCard {
 public:
  int addAttackSpeedAttributeID = -1;
  int _maxAttackSpeedAttributeID = -1;

  DERIVED_RECORD(DaoSwordsCard, CountingCard, addAttackSpeedAttributeID, _maxAttackSpeedAttributeID)
};

class DaoSwordsBehaviour final : public CountingBehaviour<DaoSwordsCard> {
 public:
  DaoSwordsBehaviour(const DaoSwordsCard& card, Cell& ownCell)
      : CountingBehaviour(card, ownCell, "counter_cards/dao_blades_count") {}

 private:
  void OnUnitDied(WaveUnit&) override {
    ++BuffsCount;
    buffEffect.Play();
  }

  float AdjustCooldown(float cooldown) const override {
    // With 2 percent a count and a cap of 50, ten deaths turn 1 second into 0.8, and from 25 on it
    // stays at 0.5. Only a cap below 100 keeps the cooldown above 0.
    return cooldown * (100 - Bonus(definition.addAttackSpeedAttributeID, definition._maxAttackSpeedAttributeID)) / 100;
  }
};

const Kind<DaoSwordsCard, CountingProjectile<DaoSwordsCard>, DaoSwordsBehaviour> kind(CardType::DAO_BLADES);

}  // namespace
