/*
 * Whether a shot teleports is settled at launch, and the move itself happens on arrival. SetTarget
 * rolls the chance, checks the unit and asks the firing cell's behaviour whether its gap has
 * passed; the answer stays in a flag for the flight. On arrival the ordinary hit comes first in
 * either case, and a flagged shot then checks the unit again before moving it.
 */
#include "battle/units/look/unit_status.h"
#include "battle/units/waypoints_movement.h"
#include "cards/kind.h"
#include "core/random.h"
#include "core/time.h"
#include "engine/particles/particles.h"

namespace {

// Teleport's shot may send a monster back to the portal. The monster is then immune for a while.
class TeleportCard final : public ShooterCard {
 public:
  int chanceAttributeID = -1;
  int immunityAttributeID = -1;
  float _teleportDuration = 0.5f;

  DERIVED_RECORD(TeleportCard, ShooterCard, chanceAttributeID, immunityAttributeID, _teleportDuration)
};

// One cell sends at most one monster back in a second.
class TeleportBehaviour final : public BehaviourOf<TeleportCard> {
 public:
  using BehaviourOf::BehaviourOf;

  bool CanCastTeleport() const { return Time::Now() - lastTeleportCastTime_ > kGap; }
  void TeleportCasted() { lastTeleportCastTime_ = Time::Now(); }

 private:
  static constexpr double kGap = 1;

  // Minus the gap instead of zero lets a cell teleport even in the clock's first second: at 0.3
  // the difference is 1.3, which exceeds 1.
  void ResetData() override { lastTeleportCastTime_ = -kGap; }

  double lastTeleportCastTime_ = -kGap;
};

class TeleportProjectile final : public ShooterProjectile<TeleportCard> {
  using ShooterProjectile::ShooterProjectile;

  void SetTarget(Cell& source, WaveUnit& unit, bool enableSprite) override {
    auto& behaviour = static_cast<TeleportBehaviour&>(*source.CardBehaviour());
    const GameCardData& shooter = *source.Card;
    const bool isLucky =
        Random::Rules().Range(0.0f, 100.0f) < shooter.GetAttributeGameValue(definition.chanceAttributeID);
    SetTeleportState(isLucky && !unit.IsBoss() && !IsImmune(unit, shooter) && behaviour.CanCastTeleport());
    // Spent at launch, so no other shot from this cell teleports within the gap, even if this one
    // fails its check on arrival.
    if (isTeleporting_) behaviour.TeleportCasted();
    CardProjectile::SetTarget(source, unit, enableSprite && !isTeleporting_);
  }

  // A teleporting shot flies as its tail alone.
  void SetTeleportState(bool isTeleporting) {
    isTeleporting_ = isTeleporting;
    isTeleporting ? teleportTail_.Play() : teleportTail_.Stop();
  }

  void OnTargetAchieved() override {
    ShooterProjectile::OnTargetAchieved();
    if (!isTeleporting_) return;
    HideImpact();
    teleportTail_.Stop();
    teleportExplosion_.Play();
    // Another cell may have moved it during the flight.
    if (!target || !target->IsAlive || IsImmune(*target, *card)) return;
    target->Movement.TeleportToStart(definition._teleportDuration);
    target->Status().SeTeleportStatus(Value(definition.immunityAttributeID));
  }

  // With an immunity of 5, a unit moved at 12 stays immune up to and including 17. The length
  // comes from the card that is shooting, not from the one that moved the unit.
  bool IsImmune(const WaveUnit& unit, const GameCardData& shooter) const {
    return shooter.GetAttributeGameValue(definition.immunityAttributeID) >=
           Time::Now() - unit.Movement.LastTeleportingTime;
  }

  Particles& teleportTail_ = Add<Particles>("field_objects/warp_tail");
  Particles& teleportExplosion_ = Add<Particles>("field_objects/warp");
  bool isTeleporting_ = false;
};

const Kind<TeleportCard, TeleportProjectile, TeleportBehaviour> kind(CardType::TELEPORT);

}  // namespace
