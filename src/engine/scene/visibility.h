#pragma once

#include "engine/scene/node.h"

// The node is active, and neither it nor anything above it is faded out.
inline bool IsShowing(const Node& node) {
  for (const Node* above = &node; above; above = above->Parent()) {
    if (above->opacity <= 0) return false;
  }
  return node.IsActiveInHierarchy();
}
