#pragma once

#include "samples.h"

namespace sound {

class Orchestra;
class RecipeNode;

// Renders one sound effect, in mono: its layers, then its echo and reverb, then its level.
Channels RenderEffect(const RecipeNode& recipe, const Orchestra& orchestra);

}  // namespace sound
