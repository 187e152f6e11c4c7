#include "battle/units/unit_queries.h"
#include "cards/kind.h"

namespace {

// Fire bursts on its target and burns every unit near it, whichever side it walks on.
class FireCard final : public LauncherCard {
 public:
  int aoeDamageAttributeID = -1;
  float AOERadius = 1;

  DERIVED_RECORD(FireCard, LauncherCard, aoeDamageAttributeID, AOERadius)
};

class FireProjectile final : public ProjectileOf<FireCard> {
  using ProjectileOf::ProjectileOf;

  void OnTargetAchieved() override {
    CardProjectile::OnTargetAchieved();
    const float damage = Value(definition.aoeDamageAttributeID);
    for (WaveUnit& unit : UnitsInCircle(target->SpritePosition(), definition.AOERadius)) Hit(unit, damage);
  }
};

const Kind<FireCard, FireProjectile> kind(CardType::FIRE);

}  // namespace
