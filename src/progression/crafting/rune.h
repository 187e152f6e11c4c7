#pragma once

#include "engine/render/picture.h"

namespace Crafting {

// One kind of rune.
// TODO(unbuilt): only what the rogue-like end screen shows is here.
struct Rune {
  Picture Logo;
};

}  // namespace Crafting
