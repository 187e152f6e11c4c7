#pragma once

#include <boost/container/small_vector.hpp>

#include <span>

#include "core/math.h"
#include "engine/scene/component.h"

class Cell;
class FieldSide;
class WaveUnit;

// A corner of a side's road, in world units.
using Waypoint = Vec2;

// Walks a unit from waypoint to waypoint until it leaks or, on a loop, for ever. It owns everything that changes the
// walk: slows, haste, scares, freezes, teleports and pushes. A timed effect replaces a running one of its kind, and
// its time passes even while the match is frozen.
class WaypointsMovement final : public Component {
 public:
  static constexpr glm::ivec2 kUp{0, -1}, kDown{0, 1}, kLeft{-1, 0}, kRight{1, 0};
  static constexpr float kLongAgo = -100;

  explicit WaypointsMovement(WaveUnit& unit) : unit_(unit) {}

  // Forgets every effect. The unit appears, and is alive, once the delay is over.
  void StartMovement(float speed, FieldSide& side, int moveDelayMs, bool cycledMovement);
  void StopMovement();

  // In world units a second, until it is set to 0 again.
  void SetSpeedDecrease(float decrease) { SpeedDecrease = decrease; }
  void SetSpeedIncrease(float increasePercent, float duration);
  void SetSpeedDecreasePercent(float decreasePercent, float duration);
  // The unit walks back along the road at that percentage of its speed.
  void SetScareMultiplier(float multiplier, float duration);
  void SetFreeze(float duration);
  // It walks on for the duration, and then stands at the start of the road.
  void TeleportToStart(float duration);
  void ShiftToPreviousWaypoint();

  // Three separate reasons to stand still: a boss's spell, a rune, and the zombie state.
  void SetCasting(bool isCasting) { isCasting_ = isCasting; }
  void SetBlock(bool isBlocked) { isBlocked_ = isBlocked; }
  void SetTemporarilyStopState(bool isStaying) { isStaying_ = isStaying; }

  // The area of the black hole on that cell calls these. `decrease` is its slow in percent; a cell counts once.
  void OnBlackHoleEnter(const Cell& cell, float decrease);
  void OnBlackHoleExit(const Cell& cell);

  // Of the last step, on the screen.
  glm::ivec2 Direction = kRight;
  // +1 or -1: the way along the x axis in which the road takes it.
  int TotalMoveDirection = 1;
  // These three are world units a second, and the next three percentages.
  float Speed = 0;
  float SpeedDecrease = 0;
  float SpeedIncrease = 0;
  float SpeedDecreasePercent = 0;
  float SpeedScareMultiplier = 0;
  float BlackHoleDecrease = 0;
  // By `Time::Now`.
  double LastTeleportingTime = kLongAgo;

 private:
  // A cell's area slows a unit once in its walk: the entry outlives the exit, until the unit starts anew.
  struct BlackHoleInfo {
    const Cell* cell;
    float decrease;
    bool inside = true;
  };

  void OnUpdate() override;

  void ResetEffects();
  Routine AppearAfter(int moveDelayMs);
  bool IsHeld() const;
  bool IsAt(Vec2 point) const;
  void PassWaypoint();
  Vec2 ScareAim();
  float OwnSpeed() const;
  float WithSideModifiers(float speed) const;
  void StepTowards(Vec2 aim, float speed, bool mayTurn);
  void UpdateHorizontalDirection();
  int OnLoop(int waypointId) const;

  Routine HoldValue(float* effect, float value, float duration);
  Routine Scare(float multiplier, float duration);
  Routine Freeze(float duration);
  Routine Teleport(float duration);

  WaveUnit& unit_;
  FieldSide* fieldSide_ = nullptr;
  std::span<const Waypoint> waypoints_;
  int currentWaypointId_ = 0;
  // Negative once a scared unit has passed the first waypoint.
  int targetScareWaypointId_ = 0;
  bool cycledMovement_ = false;
  bool isMoving_ = false;
  bool isCasting_ = false;
  bool isBlocked_ = false;
  bool isShiftingToPrevPoint_ = false;
  bool isStaying_ = false;
  RoutineHandle starting_, freezing_, hasting_, slowing_, scaring_, teleporting_;
  boost::container::small_vector<BlackHoleInfo, 4> blackHoles_;
};
