#include "menus/tutorial/tutorial_controller.h"
#include "menus/tutorial/tutorial_popup.h"
#include "menus/tutorial/tutorial_waits.h"

// The first match, action by action, then the walk through the menus.
Routine TutorialController::MainTutorial() {
  co_await MatchSteps();
  co_await MenuSteps();
}

Routine TutorialController::MatchSteps() {
  // TODO(unbuilt)
  co_return;
}

Routine TutorialController::MenuSteps() {
  // TODO(unbuilt)
  co_return;
}
