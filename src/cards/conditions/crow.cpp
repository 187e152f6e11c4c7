/*
 * Changes a card's damage and look while its cell's field level is odd. The switching base keeps
 * the answer of Evaluate() and, on a later card update, calls SwitchOn() or SwitchOff() if it
 * differs from the look. A projectile copies the state at targeting and keeps it for its flight.
 */
#include "cards/conditions/switching_behaviour.h"
#include "cards/many_faced_behaviour.h"
#include "engine/particles/particles.h"
#include "shell/sounds_manager.h"

namespace {

// Crow is empowered at the odd field levels.
class CrowCard final : public ShooterCard {
 public:
  // The percentage of its shot that it deals then.
  int addDamageAttributeID = -1;

  DERIVED_RECORD(CrowCard, ShooterCard, addDamageAttributeID)
};

class CrowBehaviour final : public SwitchingBehaviour<ManyFacedBehaviour<CrowCard>> {
  using SwitchingBehaviour::SwitchingBehaviour;

  bool Evaluate() override { return cell.FieldLevel % 2 == 1; }

  void SwitchOn() override {
    // Asked while SwitchOn() runs, because ShowState() lifts the mute after a swap as soon as this
    // method returns.
    if (MayBeHeard()) SoundsManager::PlayCrowSound();
    ShowFace(buffedSpr);
    effect.Play();
  }

  void SwitchOff() override {
    ShowFace(definition.Sprite());
    effect.Stop();
  }

  void OnCardCasted(Cell&) override { Arrive(); }
  void OnCardAfterMerge(Cell&) override { Arrive(); }
  // A level can be lost without an update of the field.
  void OnAnySelfCardLevelDecreased() override { Check(); }
  void OnCardLevelIncreased(Cell&) override { Check(); }

  // Shows the state at once instead of in the next update, and even if it is unchanged. Activate()
  // must come first, since ShowState() only shows what it has evaluated. Summoned cards do not
  // come through here and wait for the update.
  void Arrive() {
    Activate();
    ShowState();
  }

  Picture buffedSpr{"cards/crow_buffed"};
  Particles& effect = Add<Particles>("condition_cards/crow_feathers");
};

class CrowProjectile final : public ShooterProjectile<CrowCard> {
  using ShooterProjectile::ShooterProjectile;

  void SetTarget(Cell& source, WaveUnit& unit, bool enableSprite) override {
    ShooterProjectile::SetTarget(source, unit, enableSprite);
    buffed = CellBehaviour<CrowBehaviour>()->IsBuffActive();
  }

  float Damage() const override {
    const float shot = ShooterProjectile::Damage();
    // The attribute is the whole percentage, not an extra: at 150 a shot of 40 deals 60.
    return buffed ? shot * Value(definition.addDamageAttributeID) / 100 : shot;
  }

  bool buffed = false;
};

const Kind<CrowCard, CrowProjectile, CrowBehaviour> kind(CardType::CROW);

}  // namespace
