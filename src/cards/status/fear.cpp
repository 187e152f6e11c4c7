#include "battle/units/look/unit_status.h"
#include "battle/units/unit_debuff_handler.h"
#include "cards/kind.h"
#include "core/random.h"
#include "core/time.h"

namespace {

// Fear may turn a monster back, hurry it or slow it. One roll picks among the three, and a monster that has just been
// frightened is immune for a while.
class FearCard final : public ShooterCard {
 public:
  int hasteChanceAttributeID = -1;
  int slowChanceAttributeID = -1;
  int durationAttributeID = -1;
  int immunityAttributeID = -1;
  int scareChanceAttributeID = -1;
  // This and the two values are percentages of the monster's speed.
  int scareMovespeedAttributeID = -1;
  float HasteValue = 20;
  float SlowValue = 20;

  DERIVED_RECORD(FearCard, ShooterCard, hasteChanceAttributeID, slowChanceAttributeID, durationAttributeID,
                 immunityAttributeID, scareChanceAttributeID, scareMovespeedAttributeID, HasteValue, SlowValue)
};

class FearProjectile final : public ShooterProjectile<FearCard> {
  using ShooterProjectile::ShooterProjectile;

  void OnTargetAchieved() override {
    ShooterProjectile::OnTargetAchieved();
    const float roll = Random::Rules().Range(0.0f, 100.0f);
    UnitDebuffHandler& debuffs = target->DebuffHandler();
    if (Time::Now() - debuffs.LastFearDebuff <= Value(definition.immunityAttributeID)) return;

    const float scareBelow = Value(definition.scareChanceAttributeID);
    const float hasteBelow = scareBelow + Value(definition.hasteChanceAttributeID);
    const float slowBelow = hasteBelow + Value(definition.slowChanceAttributeID);
    const float duration = Value(definition.durationAttributeID);
    if (roll < scareBelow) {
      debuffs.SetScare(Value(definition.scareMovespeedAttributeID), duration, IsLocalPlayers());
    } else if (roll < hasteBelow) {
      debuffs.SetFearHaste(definition.HasteValue, duration, IsLocalPlayers());
    } else if (roll < slowBelow) {
      debuffs.SetFearSlow(definition.SlowValue, duration, IsLocalPlayers());
    } else {
      return;
    }
    target->Status().SetFearStatus(duration);
  }
};

const Kind<FearCard, FearProjectile> kind(CardType::FEAR);

}  // namespace
