#include "battle/field/field.h"
#include "battle/field/field_side.h"
#include "battle/game.h"
#include "battle/heroes/game_hero.h"
#include "menus/tutorial/tutorial_controller.h"
#include "menus/tutorial/tutorial_popup.h"
#include "menus/tutorial/tutorial_waits.h"

using TutorialWaits::PollUntil;

namespace {

// The match shows its intro and the first monsters before the tutorial speaks.
constexpr float kFirstStepDelay = 16;
constexpr float kAfterCasts = 1;
constexpr int kCardsToCast = 4;

}  // namespace

// The first match, action by action, then the walk through the menus.
Routine TutorialController::MainTutorial() {
  co_await MatchSteps();
  co_await MenuSteps();
}

Routine TutorialController::MatchSteps() {
  co_await Seconds(kFirstStepDelay);

  for (FieldSide* side : {Game::GameField->PlayerSide, Game::GameField->EnemySide}) side->Hero->IsInvincible = true;
  Game::FreezeTheGame();
  CanCastCard = true;
  popup.Cast4Cards();
  co_await PollUntil([] { return Steps.cardsCasted >= kCardsToCast; });
  popup.Hide();
  Game::UnfreezeTheGame();
  CanCastCard = false;
  co_await Seconds(kAfterCasts);

  // TODO(unbuilt): the steps that follow
}

Routine TutorialController::MenuSteps() {
  // TODO(unbuilt)
  co_return;
}
