#include "battle/cells/animations/animations_controller.h"
#include "cards/kind.h"
#include "cards/summoners/summoning.h"
#include "core/log.h"
#include "shell/sounds_manager.h"

namespace {

// Call, once merged, brings one more card of the deck to the field, at the level that it had itself.
class CallCard final : public ShooterCard {};

class CallBehaviour final : public BehaviourOf<CallCard> {
  using BehaviourOf::BehaviourOf;

  // The cell owns the routine, because the merge switches this behaviour off.
  void OnCardBeforeMerge(Cell&) override { cell.Start(CastCard()); }

  Routine CastCard() {
    co_await NextFrame();  // By then the merge is over, and the dragged card's cell is free.
    if (!Game::GameStarted) co_return;
    Cell* const target = SummonDeckCard(cell);
    if (!target) {
      Log::Info("Can't cast card. There's no empty cell on the field");
      co_return;
    }
    if (IsLocalPlayers()) SoundsManager::PlayCardCallSound();
    AnimationsController::Instance->CallCardAnimation(*target);
  }
};

const Kind<CallCard, ShooterProjectile<>, CallBehaviour> kind(CardType::CALL);

}  // namespace
