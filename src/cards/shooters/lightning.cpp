#include <algorithm>

#include "cards/kind.h"

namespace {

// Lightning strikes the front unit and leaps backwards along the road from one unit to the next.
class LightningCard final : public ShooterCard {
 public:
  int aoeDamageAttributeID = -1;
  int unitsCountAttributeID = -1;

  DERIVED_RECORD(LightningCard, ShooterCard, aoeDamageAttributeID, unitsCountAttributeID)
};

class LightningProjectile final : public ProjectileOf<LightningCard> {
  using ProjectileOf::ProjectileOf;

  void SetTarget(Cell& source, WaveUnit& unit, bool enableSprite) override {
    CardProjectile::SetTarget(source, unit, enableSprite);
    unitsVisited_ = 0;
  }

  void OnTargetAchieved() override {
    // Chosen before the hit, which may take the target off the road.
    const Handle<WaveUnit> next = UnitBehindTarget();
    Hit(*target, Value(unitsVisited_ == 0 ? definition.shotAttributeID : definition.aoeDamageAttributeID));
    if (++unitsVisited_ < Truncate(Value(definition.unitsCountAttributeID)) && next) {
      target = next;
    } else {
      CardProjectile::OnTargetAchieved();
    }
  }

  // A target that is not in the order counts as standing ahead of everyone.
  Handle<WaveUnit> UnitBehindTarget() {
    cell->FieldSide->GetUnitsOrder(order_);
    const auto found = std::ranges::find(order_, target);
    const auto behind = found == order_.end() ? order_.begin() : found + 1;
    return behind == order_.end() ? nullptr : *behind;
  }

  int unitsVisited_ = 0;
  FieldSide::UnitList order_;
};

const Kind<LightningCard, LightningProjectile> kind(CardType::LIGHTNING);

}  // namespace
