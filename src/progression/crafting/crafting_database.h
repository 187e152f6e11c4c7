#pragma once

namespace Crafting {

// The runes, the recipes and the limits of crafting.
// TODO(unbuilt): load it from the assets
struct Database {
  static inline int MaxRunesCount = 180;
};

}  // namespace Crafting
