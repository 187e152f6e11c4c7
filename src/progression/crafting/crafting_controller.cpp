#include "progression/crafting/crafting_controller.h"

namespace Crafting {

RuneCounts Controller::GetMatchReward(bool, bool) {
  // TODO(unbuilt)
  return {};
}

}  // namespace Crafting
