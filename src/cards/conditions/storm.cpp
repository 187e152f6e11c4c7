/*
 * Alternates a card between two timed phases, which differ in rate of fire and damage. One timer
 * serves both: OnCardUpdate() runs it down, and BeginCalm() or BeginStorm() fills it again.
 * Casting, summoning and merging all start with a full calm. The cooldown follows the current
 * phase, while a projectile keeps the phase in which it got its target.
 */
#include "cards/many_faced_behaviour.h"
#include "core/time.h"
#include "engine/particles/particles.h"
#include "shell/sounds_manager.h"

namespace {

// Storm is calm and stormy by turns. In a storm it shoots faster and hits harder.
class StormCard final : public ShooterCard {
 public:
  int delayAttributeID = -1;
  int stormDurationAttributeID = -1;
  // Added to the shot as it stands.
  int addDamageAttributeID = -1;
  // The storm's rate of fire, as a percentage of the calm one.
  int addAttackSpeedAttributeID = -1;

 private:
  // The speed is a divisor in AdjustCooldown(). A start above 0 and growth that is never negative
  // keep it above 0 as the card is upgraded.
  void ValidateKind() const override {
    const Attribute& speed = Attributes.at(addAttackSpeedAttributeID);
    Require(speed.Value > 0 && speed.GlobalUpgradePerLevel >= 0 && speed.GameUpgradePerLevel >= 0,
            "addAttackSpeedAttributeID: the storm's speed must be above 0, and must not fall");
  }

  DERIVED_RECORD(StormCard, ShooterCard, delayAttributeID, stormDurationAttributeID, addDamageAttributeID,
                 addAttackSpeedAttributeID)
};

class StormBehaviour final : public ManyFacedBehaviour<StormCard> {
 public:
  using ManyFacedBehaviour::ManyFacedBehaviour;

  bool IsStorm() const { return isStorm_; }

 private:
  void ResetData() override {
    ManyFacedBehaviour::ResetData();
    BeginCalm();
  }

  void OnCardCasted(Cell&) override { BeginCalm(); }
  void OnCardSummoned(Cell&) override { BeginCalm(); }
  void OnCardAfterMerge(Cell&) override { BeginCalm(); }

  void OnCardUpdate(Cell&) override {
    currentTick -= Time::Delta();
    // The time by which a frame overshoots is dropped, as the next phase starts from its full
    // length: with 0.01 seconds left, a frame of 0.03 loses 0.02.
    if (currentTick >= 0) return;
    if (!isStorm_) return BeginStorm();
    BeginCalm();
    // Played here and not in BeginCalm(), which also runs on a reset, cast, summon or merge, when
    // no storm has just ended.
    buffToNormal.Play();
  }

  float AdjustCooldown(float cooldown) const override {
    // A rate of 200 percent halves the cooldown: 1.2 / (200 / 100) = 0.6.
    return isStorm_ ? cooldown / (Value(definition.addAttackSpeedAttributeID) / 100) : cooldown;
  }

  void BeginCalm() {
    isStorm_ = false;
    // The length is read as the phase begins, so an upgrade during it counts only from the next
    // calm. Storms work the same way.
    currentTick = Value(definition.delayAttributeID);
    ShowFace(definition.Sprite());
  }

  void BeginStorm() {
    isStorm_ = true;
    currentTick = Value(definition.stormDurationAttributeID);
    ShowFace(stormCard);
    buffToStorm.Play();
    if (IsLocalPlayers()) SoundsManager::PlayStormTransformationSound();
  }

  Picture stormCard{"cards/storm_raging"};
  Particles& buffToNormal = Add<Particles>("condition_cards/storm_clears");
  Particles& buffToStorm = Add<Particles>("condition_cards/storm_breaks");
  bool isStorm_ = false;
  // Seconds left of the calm or the storm.
  float currentTick = 0;
};

class StormProjectile final : public ShooterProjectile<StormCard> {
  using ShooterProjectile::ShooterProjectile;

  void SetTarget(Cell& source, WaveUnit& unit, bool enableSprite) override {
    ShooterProjectile::SetTarget(source, unit, enableSprite);
    isStorm = CellBehaviour<StormBehaviour>()->IsStorm();
  }

  float Damage() const override {
    // The phase was fixed at targeting, but the amount is read on each call. A shot aimed in a
    // storm keeps its bonus even if calm returns before it lands.
    return ShooterProjectile::Damage() + (isStorm ? Value(definition.addDamageAttributeID) : 0);
  }

  bool isStorm = false;
};

const Kind<StormCard, StormProjectile, StormBehaviour> kind(CardType::STORM);

}  // namespace
