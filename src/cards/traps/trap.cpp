/*
 * Runs a trap's life and finds it a place on the road. Lay arms it, OnUpdate counts its time down,
 * and Hide passes through Fade to OnHideAnimationEnd. isArmed ends as the fade begins but
 * takesRoom_ only once the figure has shrunk, so a fading trap still keeps new ones away.
 */
#include "cards/traps/trap.h"

#include <algorithm>

#include "battle/battle_layers.h"
#include "core/random.h"
#include "core/time.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"

namespace {

constexpr int kAttempts = 4;
constexpr int kTriesPerAttempt = 19;
constexpr float kHideTime = 0.3f;
constexpr float kLinger = 0.3f;

// Segment 0 runs from the portal to the first waypoint. The point keeps clear of the corners and the road's ends.
Vec2 PointOnSegment(const FieldSide& side, int segment) {
  const std::span<const Vec2> waypoints = side.Waypoints();
  // On segment 0 a draw of 0.2 becomes 0.3; on the last one 0.8 becomes 0.7.
  float share = Random::Rules().Range(0.15f, 0.85f);
  if (segment == 0) {
    share = std::max(share, 0.3f);
  } else if (segment == std::ssize(waypoints) - 1) {
    share = std::min(share, 0.7f);
  }
  return Lerp(segment == 0 ? side.SpawnPoint() : waypoints[segment - 1], waypoints[segment], share);
}

}  // namespace

void Trap::Tidy(List& traps) {
  std::erase_if(traps, [](Handle<Trap> trap) { return !trap || !trap->takesRoom_; });
}

Vec2 Trap::GetRandomPosition(const FieldSide& side, const List& traps, float minDistance) {
  int segment = 0;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    segment = Random::Rules().Range(0, static_cast<int>(side.Waypoints().size()));
    for (int i = 0; i < kTriesPerAttempt; ++i) {
      const Vec2 point = PointOnSegment(side, segment);
      const auto isNear = [&](Handle<Trap> trap) { return glm::distance(trap->WorldPosition(), point) < minDistance; };
      if (std::ranges::none_of(traps, isNear)) return point;
    }
  }
  // After 4 segments with 19 points each, 76 in all, the distance is given up, so a caller gets a
  // point even on a full road.
  return PointOnSegment(side, segment);
}

Trap::Trap(const Cell& source, const Card& definition, Vec2 place, float reach, float lifeTime)
    : FieldObject(source, definition, place), figure(AddFigure()) {
  AddArea(reach);
  Lay(lifeTime);
}

Trap::Trap(FieldSide& side, const Card& definition, float reach) : FieldObject(side, definition), figure(AddFigure()) {
  AddArea(reach);
}

// Sets all of the state anew, for a pooled trap may come back disarmed, invisible or shrunk.
void Trap::Lay(float lifeTime) {
  lifeTime_ = lifeTime;
  isArmed = true;
  takesRoom_ = true;
  figure.visible = true;
  figure.sortingOrder = Depth::kGround + 1;
  figure.SetLocalScale({});
  Tween::Scale(figure, 1, kShowTime).With(Ease::OutBack);
}

void Trap::Hide() {
  // Only the call that disarms starts the fade, so a second one cannot restart it.
  if (std::exchange(isArmed, false)) Fade();
}

void Trap::Fade() {
  isArmed = false;
  RemoveDebuff();
  // A trap hidden while still growing would otherwise be scaled both ways at once.
  Tween::StopAll(figure);
  Tween::Scale(figure, 0, kHideTime).With(Ease::InBack).OnComplete([this] { OnHideAnimationEnd(); });
}

void Trap::OnHideAnimationEnd() {
  takesRoom_ = false;
  DestroyAfter(kLinger);
}

void Trap::OnUpdate() {
  if (!isArmed || Game::IsFrozen) return;
  lifeTime_ -= Time::Delta();
  if (lifeTime_ < 0) Hide();
}
