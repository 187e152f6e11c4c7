#pragma once

#include "samples.h"

namespace sound {

class Orchestra;
class RecipeNode;

// Plays a score from its first section to its last, as one seamless stereo loop.
Channels RenderScore(const RecipeNode& score, const Orchestra& orchestra);

}  // namespace sound
