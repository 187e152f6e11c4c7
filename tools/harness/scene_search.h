#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/math.h"

class Node;

// Finds things in the scene as a player would: by what can be seen, and by what a finger would reach.
//
// A path is a node's name, after the names of any of its ancestors in order: "close" or "settings/close". Of several
// matches the one in front wins. "offer#2" is the second visible "offer" in hierarchy order, at any step of a path.

// A node that shows: it is active, not faded out, and not wholly clipped or off the canvas. Good for one frame.
struct VisibleNode {
  Node* node = nullptr;
  // The part of it that shows, in canvas pixels. A node of the world counts as a small square about its position.
  Rect rect;
  // Higher is in front; of equals, the later one.
  std::pair<int, int> height;
};

// In hierarchy order.
std::vector<VisibleNode> VisibleNodes();
std::optional<VisibleNode> FindVisible(std::string_view path);
// Throws when there is none.
VisibleNode RequireVisible(std::string_view path);
// Also finds what a scroll view has clipped away. Null when there is none.
Node* FindUnclipped(std::string_view path);

// The names of the node and its ancestors, as a path.
std::string PathOf(const Node& node);
// The texts of the visible labels at and below the node.
std::vector<std::string> TextsOf(const Node& node);

// Whether the node is meant for presses, be it covered or disabled just now.
bool IsPressable(Node& node);
// A point, the middle if that will do, at which a press reaches the node. None when it is covered or disabled.
std::optional<Vec2> PointReaching(const VisibleNode& target);
// The same for a path. Throws an error that says what is in the way.
Vec2 PointToPress(std::string_view path);
