#include "cards/card_effects.h"
#include "cards/kind.h"
#include "shell/sounds_manager.h"

namespace {

// Witch, once merged, hexes one opposite card for each of her levels: the hits of an opponent's then heal, and those of
// a partner's hurt more.
class WitchCard final : public ShooterCard {
 public:
  bool HealsOverMaximum() const override { return _healOverlapsMaxHealth; }

  int _healAttributeID = -1;
  int _damageAmplifyAttributeID = -1;
  int _durationAttributeID = -1;
  bool _healOverlapsMaxHealth = false;

  DERIVED_RECORD(WitchCard, ShooterCard, _healAttributeID, _damageAmplifyAttributeID, _durationAttributeID,
                 _healOverlapsMaxHealth)
};

class WitchBehaviour final : public BehaviourOf<WitchCard> {
  using BehaviourOf::BehaviourOf;

  void OnCardBeforeMerge(Cell&) override { CurseCard(); }

  void CurseCard() {
    if (IsLocalPlayers()) SoundsManager::PlayWitchSound();
    const float percent =
        Game::IsPVPMode() ? -Value(definition._healAttributeID) : Value(definition._damageAmplifyAttributeID);
    const auto isUncursed = [](const Cell& other) { return !other.HasWitchBuff(); };
    for (Cell* target : PickOppositeCards(cell, cell.FieldLevel, isUncursed)) {
      target->SetWitchBuff(percent, Value(definition._durationAttributeID));
      ShowReach(cell, target->WorldPosition());
    }
  }
};

const Kind<WitchCard, ShooterProjectile<>, WitchBehaviour> kind(CardType::WITCH);

}  // namespace
