/*
 * Finds what lies under a canvas point by walking the scene tree from front to back, carrying the
 * point into each node's own space. The widget found and its widget ancestors become the targets.
 * Only when no widget is found does the search turn to the colliders of the first world layer it
 * met, and then it keeps one target at most.
 */
#include "engine/input/hit_test.h"

#include <tuple>

#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "engine/ui/widget.h"

namespace {

Widget* AsWidget(Node* node) { return node && node->IsWidget() ? static_cast<Widget*>(node) : nullptr; }

bool IsAbove(const Node& upper, const Node& node) {
  return node.Parent() && (node.Parent() == &upper || IsAbove(upper, *node.Parent()));
}

// The nearest value set on the node or on one of its ancestors counts, and 0 if there is none.
int SortingOrderOf(const Node& node) {
  return node.sortingOrder ? *node.sortingOrder : node.Parent() ? SortingOrderOf(*node.Parent()) : 0;
}

// The direction of a drag is not known yet, so it is asked about one along each axis.
bool TakesGestures(const PointerTarget& target, Vec2 point) {
  const auto takesDrag = [&](Vec2 step) { return target.TakesDrag({point + step, point, step}); };
  return target.TakesPresses() || takesDrag({1, 0}) || takesDrag({0, 1});
}

}  // namespace

bool HeldTarget::IsListening() const {
  if (!node || !node->IsActiveInHierarchy()) return false;
  const Widget* const widget = AsWidget(node.Get());
  return !widget || widget->HearsInput();
}

void HitTest::Run(Vec2 point) {
  targets_.clear();
  found_ = nullptr;
  world_ = nullptr;
  Search(Scene::Instance->Root(), point);
  for (Node* node = found_; node; node = node->Parent()) {
    if (Widget* const widget = AsWidget(node)) targets_.push_back({node, widget});
  }
  if (!found_ && world_) SearchWorld(point);
}

Widget* HitTest::Front() const { return targets_.empty() ? nullptr : AsWidget(targets_.front().node.Get()); }

HeldTarget HitTest::PressTarget() const {
  for (const HeldTarget& held : targets_) {
    // The first target that takes presses settles the matter, so a disabled one does not let the
    // press through to those above it.
    if (held.Get() && held.target->TakesPresses()) return held.IsListening() ? held : HeldTarget();
  }
  return {};
}

// Goes from front to back, and tells whether the search is over.
bool HitTest::Search(Node& node, Vec2 inParent) {
  Widget* const widget = AsWidget(&node);
  // A widget that does not catch input hides its whole subtree from the pointer. A plain node
  // matters only for its children.
  if (!node.IsActive() || (widget ? !widget->catchesInput : node.Children().empty())) return false;
  if (node.IsWorldLayer() && !world_) world_ = &node;

  const Affine transform = node.LocalTransform();
  // A node scaled to nothing has no inverse, and no point can lie on it.
  if (transform.Determinant() == 0) return false;
  const Vec2 local = transform.Inverse().Point(inParent);
  if (const std::optional<Rect> clip = node.Clip(); clip && !clip->Contains(local)) return false;

  const auto children = node.Children();
  // Later children are in front, so they are tried first, and all of them before the node itself.
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (Search(**child, local)) return true;
  }
  return widget && Consider(*widget, local);
}

// A near miss of a small widget counts as a hit, unless the pointer is right on a small neighbour.
bool HitTest::Consider(Widget& widget, Vec2 local) {
  if (!widget.blocksPointer && !widget.TakesPresses()) return false;
  const Rect reach = widget.PointerRect();
  if (!reach.Contains(local)) return false;
  const bool isRightOn = widget.LocalRect().Contains(local);
  // A near miss is kept while the search goes on. Say a front button spans 0 to 20 and reaches to
  // 32, and another behind it spans 30 to 50 with a wider reach: at 31 the second wins. A large
  // panel there, whose reach equals its rect, ends the search but leaves the first as found, and
  // so does an ancestor of the first.
  if (!found_ || (isRightOn && reach != widget.LocalRect() && !IsAbove(widget, *found_))) found_ = &widget;
  return isRightOn;
}

void HitTest::SearchWorld(Vec2 point) {
  Physics::OverlapPoint(world_->CanvasTransform().Inverse().Point(point), Collider::kAllLayers, colliders_);
  std::tuple<bool, int> best;
  for (const Handle<Collider>& collider : colliders_) {
    if (!collider || !collider->pointerTarget) continue;
    const std::tuple rank(TakesGestures(*collider->pointerTarget, point), SortingOrderOf(collider->Host()));
    // Taking gestures outweighs the sorting order, so a taker at order 1 beats a non-taker at
    // order 9. On a tie the earlier one stays. The check for empty targets lets the first
    // candidate in even with a negative order.
    if (!targets_.empty() && rank <= best) continue;
    best = rank;
    targets_.assign(1, {collider->Host(), collider->pointerTarget});
  }
}
