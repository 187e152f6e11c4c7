#include "engine/input/input.h"

void Input::Dispatch() {
  // TODO(unbuilt)
}
