/*
 * Just before a merge, picks as many opposite cards as the cell's field level, skipping those that
 * already carry this buff, and gives each a timed percentage. The game mode decides the sign of
 * that percentage and which attribute it comes from.
 */
#include "cards/card_effects.h"
#include "cards/kind.h"
#include "shell/sounds_manager.h"

namespace {

// Chronos, once merged, slows one of the opponent's cards for each of its levels, or speeds up the partner's.
class ChronosCard final : public ShooterCard {
 public:
  int _debuffValueAttributeID = -1;
  int _buffValueAttributeID = -1;
  int _durationAttributeID = -1;

  DERIVED_RECORD(ChronosCard, ShooterCard, _debuffValueAttributeID, _buffValueAttributeID, _durationAttributeID)
};

class ChronosBehaviour final : public BehaviourOf<ChronosCard> {
  using BehaviourOf::BehaviourOf;

  void OnCardBeforeMerge(Cell&) override { CurseCard(); }

  void CurseCard() {
    // Plays even when no card can be picked.
    if (IsLocalPlayers()) SoundsManager::PlayChronosSound();
    // One signed number serves both effects: a value of 30 becomes -30 in PVP and stays 30
    // otherwise.
    const int percent = Game::IsPVPMode() ? -Truncate(Value(definition._debuffValueAttributeID))
                                          : Truncate(Value(definition._buffValueAttributeID));
    const auto isUncursed = [](const Cell& other) { return !other.HasChronosBuff(); };
    for (Cell* target : PickOppositeCards(cell, cell.FieldLevel, isUncursed)) {
      target->SetChronosBuff(percent, Value(definition._durationAttributeID));
      ShowReach(cell, target->WorldPosition());
    }
  }
};

const Kind<ChronosCard, ShooterProjectile<>, ChronosBehaviour> kind(CardType::CHRONOS);

}  // namespace
