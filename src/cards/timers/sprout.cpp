#include "cards/card_effects.h"
#include "cards/timers/timer_behaviour.h"
#include "engine/particles/particles.h"
#include "shell/sounds_manager.h"

namespace {

// Sprout grows, in time, into a random card of the deck one level higher. That does not count as a merge.
class SproutCard final : public ShooterCard {
 public:
  int growthTimeAttributeID = -1;

  DERIVED_RECORD(SproutCard, ShooterCard, growthTimeAttributeID)
};

class SproutBehaviour final : public TimerBehaviour<SproutCard> {
  using TimerBehaviour::TimerBehaviour;

  float Period() const override { return Value(definition.growthTimeAttributeID); }
  void OnTick() override { Upgrade(); }

  void Upgrade() {
    if (!cell.CanUpgradeFieldLevel()) return;
    if (IsLocalPlayers()) SoundsManager::PlaySproutSound();
    castEffect_.Play();
    cell.IncreaseFieldLevel(/*setRandomCard=*/true, 0);
    cell.UpdateUI();
  }

  Particles& castEffect_ = AddCellEffect(cell, "effect_cards/growth");
};

const Kind<SproutCard, ShooterProjectile<>, SproutBehaviour> kind(CardType::SPROUT);

}  // namespace
