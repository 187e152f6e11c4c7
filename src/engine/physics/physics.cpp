/*
 * Keeps the world shapes of running colliders up to date and answers ray and overlap queries from
 * them. Switching a collider on or reshaping it lists it in `fresh_`; placing then builds its
 * world shape and files its box in the grid, under an id that `inGrid_` leads back from. A query
 * places what is due, tests the exact shapes of the grid's candidates and sorts what it found.
 * `Step` places everything, then hands each area the bodies over it, in serial order, which the
 * binary searches over contacts rely on.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <bit>
#include <tuple>

#include "core/time.h"

namespace {

// Box2D aborts on a ray without length, and cannot follow an endless one.
constexpr float kShortestRay = 1e-3f;
constexpr float kLongestRay = 1e4f;
// The grid follows the colliders' crowd as it spreads or gathers, about once a second.
constexpr std::int64_t kFramesBetweenLayouts = 60;

}  // namespace

Physics::Physics() = default;

Physics::~Physics() = default;

void Physics::Raycast(Vec2 origin, Vec2 direction, float length, Collider::Layers layers, std::vector<RayHit>& found) {
  Instance->PlaceForQuery();
  found.clear();
  length = std::clamp(length, 0.0f, kLongestRay);
  const Vec2 end = origin + Normalized(direction) * length;
  // False for NaN as well, so a ray without a usable length or direction becomes a test of the
  // point `origin`.
  const bool hasLength = glm::distance(origin, end) >= kShortestRay;
  const Vec2 to = hasLength ? end : origin;
  if (!std::isfinite(origin.x + origin.y)) return;

  const auto test = [&](Collider& collider) {
    if (!(collider.layer_ & layers) || !collider.CurrentLife().IsAlive()) return;
    if (const std::optional<float> share = collider.placed_.Meet(origin, to)) {
      // `share` is a fraction of the ray: 0.25 of a length of 40 gives a distance of 10.
      found.push_back({collider, Lerp(origin, to, *share), hasLength ? length * *share : 0});
    }
  };
  Instance->Search([&](const BroadPhase& grid, const auto& visit) { grid.ForEachAlong(origin, to, visit); }, test);
  // Equal distances are rare, so the colliders themselves are looked at only for those.
  std::ranges::sort(found, [](const RayHit& a, const RayHit& b) {
    return a.distance != b.distance ? a.distance < b.distance : a.collider->serial_ < b.collider->serial_;
  });
}

void Physics::OverlapCircle(Vec2 center, float radius, Collider::Layers layers, std::vector<Handle<Collider>>& found) {
  Instance->PlaceForQuery();
  // A radius of 0 still finds shapes, since `Overlaps` allows a small touching distance.
  Instance->Gather(PlacedShape(center, std::max(radius, 0.0f)), layers, Instance->gathered_);
  found.clear();
  for (const Presence presence : Instance->gathered_) found.push_back(presence.collider);
}

void Physics::OverlapPoint(Vec2 point, Collider::Layers layers, std::vector<Handle<Collider>>& found) {
  OverlapCircle(point, 0, layers, found);
  std::ranges::sort(found, {}, [](const Handle<Collider>& one) { return std::tuple(one->kind_, one->serial_); });
}

void Physics::Step() {
  // Placing comes before the flags are cleared, because `Place` rebuilds a reshaped collider that
  // has not moved only while it is fresh.
  PlaceAll();
  for (Collider* collider : fresh_) collider->isFresh_ = false;
  fresh_.clear();

  // Listeners may change `areas_`, so the loop runs over a copy. An area switched off and on again
  // has a new serial and waits for the next step.
  dueAreas_ = areas_;
  for (const Presence due : dueAreas_) {
    if (!due.Lasts()) continue;
    Collider& area = *due.collider;
    // What an earlier area's listener switched on counts, whether or not anybody has asked for it.
    PlaceForQuery();
    sensed_.clear();
    if (area.placed_.IsSolid()) Gather(area.placed_, area.sensed_, sensed_);
    std::erase_if(sensed_, [&area](Presence other) {
      return other.collider->kind_ != Collider::Kind::Body || &other.collider->Host() == &area.Host();
    });
    area.Hear(sensed_);
  }
}

std::uint64_t Physics::CountSwitchedOn(Collider::Layers layers) const {
  std::uint64_t last = 0;
  // `layers & (layers - 1)` drops the lowest set bit: 6 goes to 4, then 0, so bits 1 and 2 are
  // read.
  for (; layers != 0; layers &= layers - 1) last = std::max(last, lastSerialOn_[std::countr_zero(layers)]);
  return last;
}

void Physics::Add(Collider& collider) {
  collider.serial_ = ++lastSerial_;
  for (Collider::Layers layers = collider.layer_; layers != 0; layers &= layers - 1) {
    lastSerialOn_[std::countr_zero(layers)] = lastSerial_;
  }
  collider.placeInList_ = colliders_.size();
  colliders_.push_back(&collider);
  // Serials only rise, so appending keeps `areas_` in order.
  if (collider.kind_ == Collider::Kind::Area) areas_.push_back(collider.Present());
  MarkFresh(collider);
}

void Physics::Remove(Collider& collider) {
  if (collider.inGrid_ != Collider::kNotInGrid) grid_.Remove(std::exchange(collider.inGrid_, Collider::kNotInGrid));
  if (std::exchange(collider.isFresh_, false)) std::erase(fresh_, &collider);
  if (collider.kind_ == Collider::Kind::Area) std::erase(areas_, collider.Present());
  // The last collider takes the vacated place, so removal shifts no others.
  colliders_.back()->placeInList_ = collider.placeInList_;
  colliders_[collider.placeInList_] = colliders_.back();
  colliders_.pop_back();
  // Cleared last, because `Present()` above must still carry the serial that `areas_` holds.
  collider.serial_ = 0;
}

void Physics::MarkFresh(Collider& collider) {
  if (!std::exchange(collider.isFresh_, true)) fresh_.push_back(&collider);
}

// Callers repeat this until it returns null, so they must drop the contact found before asking
// again.
Collider* Physics::AreaTouching(Presence body) const {
  const auto found = std::ranges::find_if(
      areas_, [body](Presence area) { return std::ranges::binary_search(area.collider->contacts_, body); });
  return found == areas_.end() ? nullptr : found->collider;
}

// Most colliders in a battle stand still from one frame to the next.
void Physics::Place(Collider& collider) {
  const Affine transform = collider.Host().WorldTransform();
  const Affine& before = collider.placedAt_;
  if (!collider.isFresh_ && transform.xAxis == before.xAxis && transform.yAxis == before.yAxis &&
      transform.origin == before.origin) {
    return;
  }
  collider.placedAt_ = transform;
  collider.placed_ = PlacedShape(collider.shape_, transform);
  const Rect& bounds = collider.placed_.Bounds();
  BroadPhase::Id& id = collider.inGrid_;
  // A shape that is not solid leaves the grid but stays in `colliders_`, and gets an id again once
  // it is solid.
  if (!collider.placed_.IsSolid()) {
    if (id != Collider::kNotInGrid) grid_.Remove(std::exchange(id, Collider::kNotInGrid));
  } else if (id == Collider::kNotInGrid) {
    id = grid_.Add(bounds);
    if (id >= inGrid_.size()) inGrid_.resize(id + 1);
    inGrid_[id] = &collider;
  } else {
    grid_.Move(id, bounds);
  }
}

void Physics::PlaceAll() {
  if (Time::Frame() % kFramesBetweenLayouts == 0) grid_.LayOut();
  for (Collider* collider : colliders_) Place(*collider);
  placedInFrame_ = Time::Frame();
}

// The pointer asks before the frame's step.
void Physics::PlaceForQuery() {
  if (placedInFrame_ != Time::Frame()) return PlaceAll();
  // `fresh_` is emptied only by `Step`, so these are rebuilt at each query until then.
  for (Collider* collider : fresh_) Place(*collider);
}

// The grid's own order depends on where the colliders have been, so the results are sorted.
void Physics::Gather(const PlacedShape& shape, Collider::Layers layers, std::vector<Presence>& found) const {
  found.clear();
  if (std::isnan(shape.Bounds().min.x + shape.Bounds().min.y)) return;
  const auto test = [&](Collider& collider) {
    if ((collider.layer_ & layers) && collider.CurrentLife().IsAlive() && collider.placed_.Overlaps(shape)) {
      found.push_back(collider.Present());
    }
  };
  Search([&shape](const BroadPhase& grid, const auto& visit) { grid.ForEachNear(shape.Bounds(), visit); }, test);
  std::ranges::sort(found);
}
