#include "battle/units/look/unit_status.h"
#include "battle/units/unit_debuff_handler.h"
#include "cards/kind.h"
#include "core/random.h"
#include "core/time.h"

namespace {

// Net may pin a monster in place, after which no net holds that monster for a long time. Bosses are never caught.
class NetCard final : public ShooterCard {
 public:
  int chanceAttributeID = -1;
  int durationAttributeID = -1;

  DERIVED_RECORD(NetCard, ShooterCard, chanceAttributeID, durationAttributeID)
};

class NetProjectile final : public ShooterProjectile<NetCard> {
  using ShooterProjectile::ShooterProjectile;

  // In seconds.
  static constexpr float netImmunity = 30;

  void OnTargetAchieved() override {
    ShooterProjectile::OnTargetAchieved();
    const bool catches = Random::Rules().Range(0.0f, 100.0f) < Value(definition.chanceAttributeID);
    UnitDebuffHandler& debuffs = target->DebuffHandler();
    if (!catches || target->IsBoss() || Time::Now() - debuffs.LastNetDebuff <= netImmunity) return;
    debuffs.SetNet(Value(definition.durationAttributeID));
    target->Status().SetNetStatus(netImmunity);
  }
};

const Kind<NetCard, NetProjectile> kind(CardType::NET);

}  // namespace
