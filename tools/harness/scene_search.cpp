/*
 * Finds nodes of the running scene by path and works out where a finger could press them. Survey
 * walks the hierarchy and lists what is in sight, FindAmong picks from that list by path, and
 * PointReaching tries points of a node's rectangle against the game's own hit test. Each search
 * surveys the scene anew, so a result describes the scene at that moment and should not be kept
 * while frames run.
 */
#include "harness/scene_search.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

#include "engine/input/hit_test.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "shell/widgets/custom_button.h"
#include "shell/widgets/custom_ui_button.h"

namespace {

constexpr Vec2 kWorldNodeSize{60, 60};
constexpr float kFaintest = 0.01f;
// Where a finger tries, as shares of a rectangle's width and height.
constexpr float kAimShares[] = {0.5f, 0.25f, 0.75f, 0.05f, 0.95f};

const Rect kScreen{{}, Canvas::kSize};

// Walks the hierarchy as drawing does.
class Survey {
 public:
  explicit Survey(bool heedsClipping) : heedsClipping_(heedsClipping) {
    for (Node* child : Scene::Instance->Root().Children()) Visit(*child, {});
  }

  std::vector<VisibleNode> found;

 private:
  // What a node gets from its ancestors.
  struct Setting {
    Rect clip = kScreen;
    float opacity = 1;
    // The world's place among the widgets around it.
    std::optional<int> world;
    int sortingOrder = 0;
  };

  void Visit(Node& node, Setting setting) {
    setting.opacity *= node.opacity;
    // Leaves out the node with its whole subtree, before it is counted. Opacity multiplies on the
    // way down: 0.1 inside 0.05 gives 0.005, which is below the limit of 0.01.
    if (!node.IsActive() || setting.opacity < kFaintest || node.LocalScale().x * node.LocalScale().y == 0) return;
    ++visited_;
    // Everything inside a world layer shares that layer's place and differs by sorting order,
    // while other nodes each have a place of their own. If the layer is the 7th node visited, its
    // descendants get 7 with their order, and a widget visited 20th outside it gets 20.
    if (node.IsWorldLayer()) setting.world = visited_;
    if (setting.world) setting.sortingOrder = node.sortingOrder.value_or(setting.sortingOrder);

    const auto* const widget = dynamic_cast<const Widget*>(&node);
    const Rect whole = widget ? widget->CanvasRect() : Rect::Around(node.CanvasPosition(), kWorldNodeSize);
    const Rect shown = whole.Intersection(setting.clip);
    // A plain group has no place of its own to be out of sight in.
    const bool isGroup = !node.Children().empty() && (widget ? whole.IsEmpty() : !IsPressable(node));
    const bool isInSight = !shown.IsEmpty() || isGroup || !heedsClipping_;
    // Pressable nodes are listed even when they draw nothing, since they still take a press.
    if (isInSight && (node.visible || IsPressable(node))) {
      found.push_back(
          {&node, shown.IsEmpty() ? whole : shown, {setting.world.value_or(visited_), setting.sortingOrder}});
    }

    // Comes after the node has been recorded, because its clip narrows its children and not
    // itself.
    if (const auto clip = node.Clip()) setting.clip = setting.clip.Intersection(node.CanvasTransform().Bounds(*clip));
    for (Node* child : node.Children()) Visit(*child, setting);
  }

  bool heedsClipping_;
  int visited_ = 0;
};

bool IsBelow(const Node& node, const Node& ancestor) {
  const Node* above = node.Parent();
  while (above && above != &ancestor) above = above->Parent();
  return above != nullptr;
}

// Those of `nodes` that one step of a path names, below any of `ancestors` if there are some.
std::vector<VisibleNode> MatchStep(std::string_view step, const std::vector<VisibleNode>& nodes,
                                   const std::vector<VisibleNode>& ancestors) {
  const std::size_t mark = step.find('#');
  std::vector<VisibleNode> matches;
  for (const VisibleNode& candidate : nodes) {
    const auto holds = [&](const VisibleNode& ancestor) { return IsBelow(*candidate.node, *ancestor.node); };
    if (candidate.node->name != step.substr(0, mark)) continue;
    if (ancestors.empty() || std::ranges::any_of(ancestors, holds)) matches.push_back(candidate);
  }
  if (mark == std::string_view::npos) return matches;

  // The number counts from 1 over the matches of all ancestors together, so "item#2" is the second
  // found. In "item#" nothing is parsed and the number stays 0, which is refused, as is "item#2x",
  // where parsing stops before the end. A number past the last match finds nothing and does not
  // throw.
  std::size_t number = 0;
  if (std::from_chars(step.begin() + mark + 1, step.end(), number).ptr != step.end() || number == 0) {
    throw std::invalid_argument(fmt::format("{} needs a number from 1 after its #", step));
  }
  return number <= matches.size() ? std::vector{matches[number - 1]} : std::vector<VisibleNode>();
}

std::optional<VisibleNode> FindAmong(const std::vector<VisibleNode>& nodes, std::string_view path) {
  std::vector<VisibleNode> matches;
  while (!path.empty()) {
    const std::string_view step = path.substr(0, path.find('/'));
    // For "guest/ok" the first round removes 6 characters and leaves "ok". No slash follows the
    // last step, so the minimum keeps the removal within the string.
    path.remove_prefix(std::min(step.size() + 1, path.size()));
    matches = MatchStep(step, nodes, matches);
    // The loop must stop here: MatchStep takes an empty list of ancestors as no condition, so the
    // next step would match anywhere.
    if (matches.empty()) break;
  }
  if (matches.empty()) return std::nullopt;
  // max_element keeps the first of equals, so going through the list backwards picks the one
  // visited last.
  return *std::ranges::max_element(matches.rbegin(), matches.rend(), {}, &VisibleNode::height);
}

bool IsInsidePressable(const Node& node) {
  Node* above = node.Parent();
  while (above && !IsPressable(*above)) above = above->Parent();
  return above != nullptr;
}

// The game's own buttons take a press even while they are switched off, and do nothing with it.
bool IsSwitchedOff(const Node& node) {
  if (const auto* const button = dynamic_cast<const CustomUIButton*>(&node)) {
    return !button->IsInteractable || !CustomUIButton::GlobalInteractable;
  }
  const auto* const button = dynamic_cast<const CustomButton*>(&node);
  return button && !button->IsInteractable;
}

struct Touch {
  explicit Touch(Vec2 point) {
    HitTest test;
    test.Run(point);
    if (!test.Targets().empty()) hit = test.Targets().front().node.Get();
    pressed = test.PressTarget().node.Get();
    if (pressed && IsSwitchedOff(*pressed)) pressed = nullptr;
  }

  // What stops the pointer, and what would act on a press. Either may be null.
  const Node* hit = nullptr;
  const Node* pressed = nullptr;
};

// What does not take presses itself is reached along with its own parts, or as a part of a button or a list.
bool Reaches(Vec2 point, Node& node) {
  // A button has to be the press target itself, so it is not reached while covered or switched
  // off. A label inside a button is reached when the press would go to that button.
  const auto [hit, pressed] = Touch(point);
  if (IsPressable(node)) return pressed == &node;
  if (IsInsidePressable(node)) return pressed && IsBelow(node, *pressed);
  return hit && (hit == &node || IsBelow(*hit, node) || IsBelow(node, *hit));
}

}  // namespace

std::vector<VisibleNode> VisibleNodes() { return Survey(/*heedsClipping=*/true).found; }

std::optional<VisibleNode> FindVisible(std::string_view path) { return FindAmong(VisibleNodes(), path); }

VisibleNode RequireVisible(std::string_view path) {
  if (const auto found = FindVisible(path)) return *found;
  // Searches again without clipping, only to tell in the message whether the node exists out of
  // sight.
  const std::string_view hint = FindUnclipped(path) ? ": it is scrolled away or off the screen" : "";
  throw std::runtime_error(fmt::format("{} is not visible{}", path, hint));
}

Node* FindUnclipped(std::string_view path) {
  const auto found = FindAmong(Survey(/*heedsClipping=*/false).found, path);
  return found ? found->node : nullptr;
}

std::string PathOf(const Node& node) {
  std::string path;
  for (const Node* step = &node; step; step = step->Parent()) {
    // Unnamed nodes are left out, which suits the search, as the steps of a path may skip levels.
    if (!step->name.empty()) path = path.empty() ? step->name : step->name + "/" += path;
  }
  return path.empty() ? "something unnamed" : path;
}

std::vector<std::string> TextsOf(const Node& node) {
  std::vector<std::string> texts;
  for (const VisibleNode& visible : VisibleNodes()) {
    const auto* const label = dynamic_cast<const Label*>(visible.node);
    if (label && (label == &node || IsBelow(*label, node))) texts.push_back(label->Text());
  }
  return texts;
}

bool IsPressable(Node& node) {
  if (const auto* const widget = dynamic_cast<const Widget*>(&node)) return widget->TakesPresses();
  const Collider* const collider = node.Find<Collider>();
  return collider && collider->pointerTarget && collider->pointerTarget->TakesPresses();
}

std::optional<Vec2> PointReaching(const VisibleNode& target) {
  // Tries up to 25 points, the centre first, so that a partly covered node can still be pressed.
  // In a rectangle from (100, 200) with a size of 80 by 40 the first point is (140, 220) and the
  // second (140, 210).
  for (const float x : kAimShares) {
    for (const float y : kAimShares) {
      const Vec2 point = target.rect.min + target.rect.Size() * Vec2(x, y);
      if (Reaches(point, *target.node)) return point;
    }
  }
  return std::nullopt;
}

Vec2 PointToPress(std::string_view path) {
  const VisibleNode target = RequireVisible(path);
  if (const auto point = PointReaching(target)) return *point;
  // The centre is tested again only to word the error: nothing there stops the pointer, the target
  // stops it but takes no press, or another node does and is named.
  const Node* const hit = Touch(target.rect.Center()).hit;
  if (!hit) throw std::runtime_error(fmt::format("{} does not catch the pointer", path));
  if (hit == target.node) throw std::runtime_error(fmt::format("{} is disabled", path));
  throw std::runtime_error(fmt::format("{} is not reached: the pointer stops at {}", path, PathOf(*hit)));
}
