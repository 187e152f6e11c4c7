/*
 * Switches the battle's canvas and the main canvas in opposite directions, beginning with the main
 * one and returning to it when the game ends.
 */
#include "shell/canvases_controller.h"

#include "battle/game.h"

namespace {

void SetCanvasEnabled(Canvas& canvas, bool isEnabled) {
  canvas.opacity = isEnabled ? 1 : 0;
  canvas.catchesInput = isEnabled;
}

}  // namespace

CanvasesController::CanvasesController() {
  ShowBattle(false);
  Game::OnGameEnded.Connect(*this, &CanvasesController::OnGameEnded);
}

void CanvasesController::ShowBattle(bool isShown) {
  SetCanvasEnabled(inGameCanvas, isShown);
  SetCanvasEnabled(mainCanvas, !isShown);
}
