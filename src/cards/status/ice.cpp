#include "battle/units/unit_debuff_handler.h"
#include "cards/kind.h"

namespace {

// Ice takes a percentage off its target's speed for a while. A new hit starts that time afresh.
class IceCard final : public ShooterCard {
 public:
  int slowDurationAttributeID = -1;
  int slowValueAttributeID = -1;

  DERIVED_RECORD(IceCard, ShooterCard, slowDurationAttributeID, slowValueAttributeID)
};

class IceProjectile final : public ShooterProjectile<IceCard> {
  using ShooterProjectile::ShooterProjectile;

  void OnTargetAchieved() override {
    ShooterProjectile::OnTargetAchieved();
    target->DebuffHandler().SetSlow(Value(definition.slowDurationAttributeID), Value(definition.slowValueAttributeID),
                                    /*showLook=*/true);
  }
};

const Kind<IceCard, IceProjectile> kind(CardType::ICE);

}  // namespace
