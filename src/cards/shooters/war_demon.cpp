#include "battle/units/unit_debuff_handler.h"
#include "cards/kind.h"
#include "core/random.h"

namespace {

// War Demon's every hit may slay a monster outright. Bosses only take the damage.
class WarDemonCard final : public ShooterCard {
 public:
  int killChanceAttributeID = -1;

  DERIVED_RECORD(WarDemonCard, ShooterCard, killChanceAttributeID)
};

class WarDemonProjectile final : public ShooterProjectile<WarDemonCard> {
  using ShooterProjectile::ShooterProjectile;

  void OnTargetAchieved() override {
    // The chance is a percent, rolled to a tenth.
    const bool slays = Random::Rules().Range(0, 1000) < Truncate(Value(definition.killChanceAttributeID) * 10);
    if (!slays || target->IsBoss()) return ShooterProjectile::OnTargetAchieved();
    // A slain target takes no shot's damage: only the projectile's own arrival.
    CardProjectile::OnTargetAchieved();  // NOLINT(bugprone-parent-virtual-call)
    target->DebuffHandler().WarDeamonInstaKill(IsLocalPlayers());
  }
};

const Kind<WarDemonCard, WarDemonProjectile> kind(CardType::WAR_DEMON);

}  // namespace
