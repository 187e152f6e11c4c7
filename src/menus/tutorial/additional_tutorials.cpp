#include "menus/tutorial/tutorial_controller.h"
#include "menus/tutorial/tutorial_popup.h"
#include "menus/tutorial/tutorial_waits.h"

Routine TutorialController::AdditionalTutorial() {
  // TODO(unbuilt)
  co_return;
}

Routine TutorialController::DailyRewardsTutorial() {
  // TODO(unbuilt)
  co_return;
}

Routine TutorialController::SkillsTutorial() {
  // TODO(unbuilt)
  co_return;
}
