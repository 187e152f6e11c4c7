#include "progression/chests/chests_manager.h"

void ChestsManager::GiveHelpChest() {
  // TODO(unbuilt)
}
