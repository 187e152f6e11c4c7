/*
 * Walks the scene tree to record each visible node with the transform, clip and opacity gathered
 * on the way down, then draws the records in order of their turns. Each gets a painter of its own,
 * and all of them append to one mesh. Collecting ends before drawing begins, so sorting only has
 * to move the small turns.
 */
#include "engine/render/draw_list.h"

#include "core/failure.h"
#include "engine/scene/world_layer.h"
#include "engine/ui/canvas.h"

namespace {

float PixelsPerUnitIn(const Node& node, float inParent) {
  if (node.IsWorldLayer()) return WorldLayer::kPixelsPerUnit;
  return node.IsWidget() ? 1 : inParent;
}

}  // namespace

void DrawList::Build(const Node& root, float scale) {
  rasters_.BeginFrame(scale);
  mesh_.Clear();
  items_.clear();
  turns_.clear();

  const Painter::State canvas{Affine::Of({}, 0, Vec2(scale)), {{}, glm::round(Canvas::kSize * scale)}};
  Failures::Contain([&] { Collect(root, canvas, 0); });
  for (const Turn& turn : turns_) {
    const Item& item = items_[turn.item];
    Painter painter(mesh_, rasters_, item.state);
    Failures::Contain([&] { item.node->Draw(painter); });
  }
}

void DrawList::Collect(const Node& node, const Painter::State& parent, int sortingOrder) {
  if (!node.IsActive() || node.opacity <= 0) return;
  Painter::State state{parent.transform * node.LocalTransform(), parent.clip, parent.opacity * node.opacity,
                       PixelsPerUnitIn(node, parent.pixelsPerUnit)};
  if (const std::optional<Rect> clip = node.Clip()) {
    // The clip stays an upright rectangle in window pixels, so a turned node clips to the bounds
    // of its area.
    state.clip = state.clip.Intersection(state.transform.Bounds(*clip));
    if (state.clip.IsEmpty()) return;
  }

  sortingOrder = node.sortingOrder.value_or(sortingOrder);
  const std::size_t firstTurn = turns_.size();
  if (node.visible) {
    turns_.push_back({sortingOrder, static_cast<int>(items_.size())});
    items_.push_back({&node, state});
  }
  // By index, because a widget may create children as it is laid out.
  for (std::size_t i = 0; i < node.Children().size(); ++i) Collect(*node.Children()[i], state, sortingOrder);
  // Sorts only the turns of this layer's subtree. Equal orders fall back on the item index, which
  // keeps parents before their children.
  if (node.IsWorldLayer()) std::sort(turns_.begin() + firstTurn, turns_.end());
}
