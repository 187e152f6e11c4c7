/*
 * Counts the shots fired from a cell and turns some of them into slashes. The behaviour holds the
 * count, and the projectile asks it once, at launch, whether this shot is a slash. That answer
 * then sets the projectile's size, tail, damage and explosion until it lands.
 */
#include "cards/kind.h"
#include "engine/particles/particles.h"

namespace {

// Deathclaw's first shot on a cell is a heavy slash, and so is every `CritInterval`-th after it. A slash can be a
// critical hit on top of that.
class DeathClawCard final : public ShooterCard {
 public:
  float CritPercent = 500;
  int CritInterval = 5;

 private:
  // Zero would make the remainder in `IsSlashNext` undefined.
  void ValidateKind() const override { Require(CritInterval >= 1, "CritInterval must be at least 1"); }

  DERIVED_RECORD(DeathClawCard, ShooterCard, CritPercent, CritInterval)
};

class DeathClawBehaviour final : public BehaviourOf<DeathClawCard> {
 public:
  using BehaviourOf::BehaviourOf;

  // With an interval of 5, counts 0, 5 and 10 give a slash.
  bool IsSlashNext() const { return AttacksCount % definition.CritInterval == 0; }

 private:
  void OnCardShoot(Cell&) override { ++AttacksCount; }

  void ResetData() override { AttacksCount = 0; }
  void OnCardCasted(Cell&) override { ResetData(); }
  void OnCardSummoned(Cell&) override { ResetData(); }
  void OnCardAfterMerge(Cell&) override { ResetData(); }

  int AttacksCount = 0;
};

class DeathClawProjectile final : public ShooterProjectile<DeathClawCard> {
  using ShooterProjectile::ShooterProjectile;

  static constexpr float kSlashScale = 1.45f;

  void SetTarget(Cell& source, WaveUnit& unit, bool enableSprite) override {
    ShooterProjectile::SetTarget(source, unit, enableSprite);
    // Kept for the whole flight, since the count may move on or the card leave before the hit.
    isCrit = CellBehaviour<DeathClawBehaviour>()->IsSlashNext();
    // Plain shots set the scale too, so no earlier slash's size remains.
    SetLocalScale(Vec2(isCrit ? kSlashScale : 1));
    if (isCrit) _critTail.Play();
  }

  float Damage() const override {
    const float shot = ShooterProjectile::Damage();
    // At 500 percent, a shot of 20 deals 100.
    return isCrit ? shot * definition.CritPercent / 100 : shot;
  }

  void OnTargetAchieved() override {
    ShooterProjectile::OnTargetAchieved();
    if (!isCrit) return;
    HideImpact();
    _critTail.Stop();
    _critExplosion.Play();
  }

  Particles& _critTail = Add<Particles>("counter_cards/deathclaw_tail");
  Particles& _critExplosion = Add<Particles>("counter_cards/deathclaw_slash");
  bool isCrit = false;
};

const Kind<DeathClawCard, DeathClawProjectile, DeathClawBehaviour> kind(CardType::DEATHCLAW);

}  // namespace
