/*
 * Moves an object from the last waypoint back to just short of the portal, then shrinks and
 * destroys it. Halt clears isActive_, which stops both the steps and a Sweeper's hits.
 */
#include "cards/walkers/walker.h"

#include <algorithm>

#include "core/time.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"

namespace {

constexpr float kStopBeforePortal = 0.4f;
constexpr float kGrowTime = 0.5f;
constexpr float kShrinkTime = 0.45f;
constexpr float kLingerAtPortal = 0.5f;

std::vector<Vec2> ReversedRoad(const FieldSide& side) {
  // Waypoints A, B, C become C, B, A and a point 0.4 before the portal. The walker is created on
  // C, so its first aim is index 1.
  std::vector<Vec2> points(side.Waypoints().rbegin(), side.Waypoints().rend());
  points.push_back(MoveTowards(side.SpawnPoint(), points.back(), kStopBeforePortal));
  return points;
}

}  // namespace

Walker::Walker(const Cell& source, const Card& definition, float speed, float reach, Sound sound)
    : FieldObject(source, definition, source.FieldSide->Waypoints().back()),
      figure(AddFigure()),
      points_(ReversedRoad(side)),
      speed_(speed) {
  AddArea(reach);
  SetLocalScale({});
  Tween::Scale(*this, 1, kGrowTime).With(Ease::OutQuart);
  if (IsLocalPlayers()) audio.PlayLooping(sound);
}

void Walker::Halt(float lingerSeconds) {
  isActive_ = false;
  audio.Stop();
  DestroyAfter(lingerSeconds);
}

void Walker::OnLateUpdate() {
  if (!isActive_ || Game::ObjectsFrozen) return;
  const Vec2 here = WorldPosition();
  const Vec2 aim = points_[currentWaypointId_];
  const Vec2 next = MoveTowards(here, aim, speed_ * Time::Delta());
  SetWorldPosition(next);
  // Measured from the place before the step, as on arrival the difference from the new one would
  // be zero.
  UpdateMovementState(Normalized(aim - here));
  if (next == aim && ++currentWaypointId_ == points_.size()) FinishMovement();
}

void Walker::FinishMovement() {
  Tween::Scale(*this, 0, kShrinkTime).With(Ease::Linear);
  Halt(kLingerAtPortal);
}

void Sweeper::OnCollisionWithUnit(WaveUnit& unit) {
  // Meeting the same unit again does nothing.
  if (!IsTravelling() || std::ranges::count(affectedUnits_, Handle(unit)) > 0) return;
  affectedUnits_.emplace_back(unit);
  Hurt(unit, damage_);
}
