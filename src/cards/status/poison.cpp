#include "battle/units/unit_debuff_handler.h"
#include "cards/kind.h"

namespace {

// Poison leaves its target losing health every second. A new hit starts the poison afresh; it never stacks.
class PoisonCard final : public ShooterCard {
 public:
  int poisonDurationAttributeID = -1;
  int poisonDamageAttributeID = -1;

  DERIVED_RECORD(PoisonCard, ShooterCard, poisonDurationAttributeID, poisonDamageAttributeID)
};

class PoisonProjectile final : public ShooterProjectile<PoisonCard> {
  using ShooterProjectile::ShooterProjectile;

  void OnTargetAchieved() override {
    ShooterProjectile::OnTargetAchieved();
    target->DebuffHandler().SetPoison(Value(definition.poisonDurationAttributeID),
                                      Value(definition.poisonDamageAttributeID), definition.DamageSource);
  }
};

const Kind<PoisonCard, PoisonProjectile> kind(CardType::POISON);

}  // namespace
