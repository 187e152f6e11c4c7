#include "engine/ui/widget.h"

namespace {

bool IsFixed(float size) { return size >= 0; }

// How far an offset moves a child inwards from the edge that it is anchored to.
float Inset(float anchor, float offset) { return std::max(anchor == 0 ? offset : anchor == 1 ? -offset : 0, 0.0f); }

}  // namespace

Widget::Widget() {
  isWidget_ = true;
  if (const Place* given = std::exchange(PlaceHandover::next, nullptr)) {
    place_ = *given;
    hasGivenPlace_ = true;
  }
  InvalidatePlace();
}

void Widget::SetPlace(Place place) {
  if (!place.name.empty()) name = place.name;
  place_ = std::move(place);
  InvalidatePlace();
}

void Widget::SetDefaultPlace(Place place) {
  if (!hasGivenPlace_) SetPlace(std::move(place));
}

void Widget::SetWidth(float width) {
  if (std::exchange(place_.size.x, width) != width) InvalidatePlace();
}

void Widget::SetHeight(float height) {
  if (std::exchange(place_.size.y, height) != height) InvalidatePlace();
}

void Widget::SetPadding(Insets padding) {
  if (std::exchange(padding_, padding) != padding) InvalidateLayout();
}

void Widget::SetMinSize(Vec2 size) {
  if (std::exchange(minSize_, size) != size) InvalidateLayout();
}

void Widget::SetPivot(Vec2 pivot) {
  restingPlace_ += (pivot - pivot_) * size_;
  pivot_ = pivot;
  needsLayout_ = true;
}

Vec2 Widget::Size() const {
  SettleLayout();
  return size_;
}

Rect Widget::LocalRect() const {
  const Vec2 size = Size();
  return {-pivot_ * size, (1.0f - pivot_) * size};
}

Rect Widget::ContentRect() const { return padding_.Inside(LocalRect()); }

Vec2 Widget::PreferredSize(float availableWidth) const {
  Vec2 needed;
  ForEachActiveChild([&](const Widget& child) {
    const Place& place = child.place_;
    const Vec2 margin = place.margin.Sum();
    const Vec2 inset(Inset(place.anchor.x, place.offset.x), Inset(place.anchor.y, place.offset.y));
    needed = glm::max(needed, Measure(child, availableWidth - padding_.Sum().x - margin.x) + margin + inset);
  });
  return needed + padding_.Sum();
}

std::optional<Rect> Widget::Clip() const { return clipsChildren ? std::optional(LocalRect()) : std::nullopt; }

bool Widget::HearsInput() const {
  for (const Node* node = this; node; node = node->Parent()) {
    if (node->IsWidget() && !static_cast<const Widget*>(node)->interactable) return false;
  }
  return true;
}

void Widget::InvalidateLayout() {
  needsLayout_ = true;
  measurements_ = {};
  const bool followsContent = !IsFixed(place_.size.x) || !IsFixed(place_.size.y);
  if (followsContent && IsActive() && ParentWidget()) ParentWidget()->InvalidateLayout();
}

void Widget::InvalidatePlace() {
  needsLayout_ = true;
  measurements_ = {};
  if (IsActive() && ParentWidget()) ParentWidget()->InvalidateLayout();
}

void Widget::LayOutChildren(const Rect& content) {
  ForEachActiveChild([&](Widget& child) { PutChild(child, RectIn(child, content)); });
}

void Widget::PutChild(Widget& child, const Rect& rect) {
  // A rectangle that only moved may differ in size by a rounding error, which is not worth a new layout.
  constexpr float kTolerance = 0.002f;
  const Vec2 change = glm::abs(rect.Size() - child.size_);
  if (change.x > kTolerance || change.y > kTolerance) {
    child.size_ = rect.Size();
    child.needsLayout_ = true;
  }
  child.restingPlace_ = rect.min + child.pivot_ * child.size_;
}

Vec2 Widget::Measure(const Widget& child, float availableWidth) {
  const Vec2 given = child.place_.size;
  if (IsFixed(given.x) && IsFixed(given.y)) return given;
  const float room = IsFixed(given.x) ? given.x : std::max(availableWidth, 0.0f);
  const Vec2 content = glm::max(child.MeasureContent(room), child.minSize_);
  return {IsFixed(given.x) ? given.x : std::min(content.x, room), IsFixed(given.y) ? given.y : content.y};
}

Rect Widget::RectIn(const Widget& child, const Rect& area) {
  const Vec2 given = child.place_.size;
  const Vec2 room = child.place_.margin.Inside(area).Size();
  // An area without width is only a point to stand on, and sets no limit.
  Vec2 size = given.x == kAuto || given.y == kAuto ? Measure(child, area.Size().x > 0 ? room.x : kUnlimited) : given;
  if (given.x == kFill) size.x = room.x;
  if (given.y == kFill) size.y = room.y;
  return Anchored(child, size, area);
}

Rect Widget::Anchored(const Widget& child, Vec2 size, const Rect& area) {
  const Place& place = child.place_;
  const Vec2 spare = area.Size() - place.margin.Sum() - size;
  const Vec2 min = area.min + Vec2(place.margin.left, place.margin.top) + spare * place.anchor + place.offset;
  return {min, min + size};
}

// The layout is a cache: bringing it up to date changes nothing that could have been seen before.
void Widget::SettleLayout() const { const_cast<Widget*>(this)->Settle(); }

Widget* Widget::ParentWidget() const {
  return Parent() && Parent()->IsWidget() ? static_cast<Widget*>(Parent()) : nullptr;
}

Vec2 Widget::MeasureContent(float availableWidth) const {
  for (const Measurement& known : measurements_) {
    if (known.availableWidth == availableWidth) return known.size;
  }
  measurements_ = {Measurement{availableWidth, PreferredSize(availableWidth)}, measurements_[0]};
  return measurements_[0].size;
}

// Only the widgets on the way down from the root arrange their children, so what nobody looks at costs nothing.
void Widget::Settle() {
  Widget* const parent = ParentWidget();
  if (parent) parent->Settle();
  if (!needsLayout_) return;
  // No parent places a root or an inactive widget.
  if (!parent || !IsActive()) PutChild(*this, RectIn(*this, parent ? parent->ContentRect() : Rect()));
  needsLayout_ = false;
  LayOutChildren(ContentRect());
}
