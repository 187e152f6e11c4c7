#include "cards/card_effects.h"
#include "cards/kind.h"
#include "shell/sounds_manager.h"

namespace Cards {
namespace {

// Black Widow throws webs at the opposite cards: one for each of her levels when merged, and one when powered up. A web
// holds an opponent's card still, and speeds up a partner's.
class BlackWidowCard final : public ShooterCard {
 public:
  int attackSpeedAmplifyId = -1;
  int durationId = -1;

  DERIVED_RECORD(BlackWidowCard, ShooterCard, attackSpeedAmplifyId, durationId)
};

class BlackWidowBehaviour final : public BehaviourOf<BlackWidowCard> {
  using BehaviourOf::BehaviourOf;

  void OnCardBeforeMerge(Cell&) override { SetBuff(Game::IsPVPMode(), cell.FieldLevel); }
  void OnCardGlobalLevelIncreased(Cell&) override { SetBuff(Game::IsPVPMode(), 1); }

  void SetBuff(bool setDebuff, int maxTargets) {
    const auto hasNoWeb = [](const Cell& other) { return other.BlackWidowDuration <= 0; };
    const FieldSide::CellList targets = PickOppositeCards(cell, maxTargets, hasNoWeb);
    for (Cell* target : targets) {
      target->SetWeb(&cell, setDebuff, Value(definition.durationId), Value(definition.attackSpeedAmplifyId),
                     /*instant=*/false);
    }
    if (!targets.empty() && IsLocalPlayers()) SoundsManager::PlayBlackWidowBuff();
  }
};

const Kind<BlackWidowCard, ShooterProjectile<>, BlackWidowBehaviour> kind(CardType::BLACK_WIDOW);

}  // namespace
}  // namespace Cards
