/*
 * Moves a unit along its side's road a step per frame, and bends that walk with timed effects.
 * OnUpdate is the single gate: it leaves a held unit alone, handles arrival, and otherwise steps
 * towards the next waypoint or, for a scared unit, back along the road. The effects are routines
 * that write the speed fields and flags which OnUpdate reads on the next frame, so they don't move
 * the unit themselves, except for the teleport's jump and the push's tween. StartMovement has to
 * come first, because it sets the side and the waypoints that the rest dereferences.
 */
#include "battle/units/waypoints_movement.h"

#include <algorithm>

#include "battle/field/field_side.h"
#include "battle/game.h"
#include "battle/heroes/game_hero.h"
#include "battle/player.h"
#include "battle/units/look/unit_effects_look.h"
#include "battle/units/look/unit_feedback.h"
#include "battle/units/look/unit_graphic.h"
#include "battle/units/unit_debuff_handler.h"
#include "battle/units/wave_unit.h"
#include "core/time.h"
#include "engine/tween/tween.h"
#include "modifiers/buffs/buffs_controller.h"
#include "modifiers/skills/in_game_skills.h"
#include "shell/sounds_manager.h"

namespace {

constexpr float kArrivalDistance = 0.02f;
// No percentage slow stops a unit altogether.
constexpr float kSlowestSpeed = 0.05f;
constexpr float kStrongestBlackHoles = 95;
constexpr float kPushBackTime = 1;

int SignOf(float value) { return value >= 0 ? 1 : -1; }

// The floor applies only under a slow: speed 2 at 99 percent gives 0.02, raised to 0.05, while a
// speed of 0 with no slow stays 0.
float Slowed(float speed, float percent) {
  return percent > 0 ? std::max(speed * (100 - percent) / 100, kSlowestSpeed) : speed;
}

void ShowTeleport(WaveUnit& unit, bool isShown) {
  unit.DebuffHandler().Look().Show(UnitEffectsLook::Effect::Teleport, isShown);
}

}  // namespace

// The side needs at least one waypoint, since the first and the last are read here. The reset
// comes first because it stops all routines, and would stop the appearance too if it ran after it.
void WaypointsMovement::StartMovement(float speed, FieldSide& side, int moveDelayMs, bool cycledMovement) {
  ResetEffects();
  cycledMovement_ = cycledMovement;
  Speed = speed;
  fieldSide_ = &side;
  waypoints_ = side.Waypoints();
  currentWaypointId_ = targetScareWaypointId_ = 0;
  // A road whose ends share the same x counts as going right, since SignOf takes 0 as positive.
  TotalMoveDirection = SignOf(waypoints_.back().x - waypoints_.front().x);
  // On a loop, the stretch from the last waypoint to the first may correct the direction. Off a
  // loop this changes nothing yet, as the index is 0.
  UpdateHorizontalDirection();
  unit_.Graphic().SetDirectionForAnimation(TotalMoveDirection);
  unit_.Graphic().OnSpawned();
  Restart(starting_, AppearAfter(moveDelayMs));
}

// A stopped routine doesn't reach the line that would zero its value, so every effect field is
// cleared by hand after the routines are stopped.
void WaypointsMovement::ResetEffects() {
  StopMovement();
  StopAllRoutines();
  blackHoles_.clear();
  LastTeleportingTime = kLongAgo;
  BlackHoleDecrease = SpeedDecreasePercent = SpeedScareMultiplier = SpeedDecrease = SpeedIncrease = 0;
  isCasting_ = isBlocked_ = isShiftingToPrevPoint_ = isStaying_ = false;
}

Routine WaypointsMovement::AppearAfter(int moveDelayMs) {
  if (moveDelayMs > 0) co_await RealMilliseconds(moveDelayMs);
  unit_.Graphic().Appear();
  isStaying_ = false;
  isMoving_ = true;
}

void WaypointsMovement::StopMovement() {
  Tween::StopAll(unit_);
  starting_.Stop();
  teleporting_.Stop();
  ShowTeleport(unit_, false);
  isMoving_ = false;
}

void WaypointsMovement::OnUpdate() {
  if (IsHeld()) return;
  // The frame that finds the unit at its waypoint only advances the index; walking resumes on the
  // next one.
  if (IsAt(waypoints_[currentWaypointId_])) return PassWaypoint();
  if (SpeedScareMultiplier == 0) return StepTowards(waypoints_[currentWaypointId_], OwnSpeed(), /*mayTurn=*/true);

  // The aim is taken before the turn test below, because ScareAim can lower the index which that
  // test reads. On the last way back to the spawn point the graphic keeps its facing.
  const Vec2 aim = ScareAim();
  StepTowards(aim, OwnSpeed() * SpeedScareMultiplier / 100, cycledMovement_ || targetScareWaypointId_ >= 0);
}

bool WaypointsMovement::IsHeld() const {
  return !isMoving_ || isCasting_ || isBlocked_ || isShiftingToPrevPoint_ || isStaying_ || !Game::InputsEnabled ||
         Game::IsFrozen;
}

bool WaypointsMovement::IsAt(Vec2 point) const {
  return glm::distance(unit_.LocalPosition(), point) <= kArrivalDistance;
}

void WaypointsMovement::PassWaypoint() {
  if (currentWaypointId_ + 1 < std::ssize(waypoints_)) {
    // The index rises before the call, so the side hears which waypoint the unit now heads for,
    // not the one it has reached.
    fieldSide_->UnitPassedWaypoint(++currentWaypointId_);
    UpdateHorizontalDirection();
  } else if (cycledMovement_) {
    currentWaypointId_ = 0;
  } else {
    // Cleared before the hit, so that a unit still standing at the last waypoint can't strike
    // again on the next frame.
    isMoving_ = false;
    unit_.HitCrystal();
  }
}

// Aims one waypoint further back each time one is reached. Off a loop the index stops at -1, which
// stands for the spawn point; on a loop it keeps falling and OnLoop wraps it.
Vec2 WaypointsMovement::ScareAim() {
  const auto hasWaypoint = [this] { return cycledMovement_ || targetScareWaypointId_ >= 0; };
  if (hasWaypoint() && IsAt(waypoints_[OnLoop(targetScareWaypointId_)])) --targetScareWaypointId_;
  return hasWaypoint() ? waypoints_[OnLoop(targetScareWaypointId_)] : fieldSide_->SpawnPoint();
}

int WaypointsMovement::OnLoop(int waypointId) const {
  const int count = static_cast<int>(waypoints_.size());
  // The remainder of a negative number is negative in C++, hence the added count: with 5
  // waypoints, -1 becomes -1 + 5 = 4, the last one.
  return (waypointId % count + count) % count;
}

// Flat changes come first and may bring the speed down to 0. The two percentages then multiply
// instead of adding up: speed 2 under a 50 percent hole and a 50 percent slow gives 1, then 0.5.
float WaypointsMovement::OwnSpeed() const {
  return Slowed(Slowed(std::max(Speed - SpeedDecrease + SpeedIncrease, 0.0f), BlackHoleDecrease), SpeedDecreasePercent);
}

float WaypointsMovement::WithSideModifiers(float speed) const {
  const Player& participant = unit_.Participant();
  speed = participant.Skills().GetMoveSpeed(BuffSystem::BuffsController::GetUnitMovespeed(participant, speed));
  // The cap of 100 keeps the factor from turning negative.
  const float genieSlow = fieldSide_->Hero->GenieUnitsSlowValue;
  return genieSlow > 0 ? speed * (100 - std::min(genieSlow, 100.0f)) / 100 : speed;
}

void WaypointsMovement::StepTowards(Vec2 aim, float speed, bool mayTurn) {
  const Vec2 way = aim - unit_.LocalPosition();
  // The longer axis decides the direction, and a tie counts as horizontal. DepthSorter reads the
  // result, so it has to be one of the four constants.
  if (std::abs(way.y) > std::abs(way.x)) {
    Direction = way.y < 0 ? kUp : kDown;
  } else {
    Direction = way.x > 0 ? kRight : kLeft;
    if (mayTurn) unit_.Graphic().SetDirectionForAnimation(Direction.x);
  }

  // The step is capped at the distance left, so a long frame ends on the aim and not beyond it.
  const float step = std::min(WithSideModifiers(speed) * Time::Delta(), glm::length(way));
  unit_.SetLocalPosition(MoveTowards(unit_.LocalPosition(), aim, step));
  unit_.Graphic().OnStep(step);
}

void WaypointsMovement::UpdateHorizontalDirection() {
  if (currentWaypointId_ == 0 && !cycledMovement_) return;
  const Vec2 stretch = waypoints_[currentWaypointId_] - waypoints_[OnLoop(currentWaypointId_ - 1)];
  // A mostly vertical stretch keeps the former direction: (3, 1) sets +1, and a following (-1, 4)
  // leaves it so.
  if (std::abs(stretch.x) >= std::abs(stretch.y)) TotalMoveDirection = SignOf(stretch.x);
}

void WaypointsMovement::SetSpeedIncrease(float increasePercent, float duration) {
  // The percentage becomes a fixed amount at the time of the call: 50 percent of speed 2 adds 1,
  // even if Speed changes later.
  Restart(hasting_, HoldValue(&SpeedIncrease, Speed * increasePercent / 100, duration));
}

void WaypointsMovement::SetSpeedDecreasePercent(float decreasePercent, float duration) {
  Restart(slowing_, HoldValue(&SpeedDecreasePercent, decreasePercent, duration));
}

Routine WaypointsMovement::HoldValue(float* effect, float value, float duration) {
  *effect = value;
  co_await Seconds(duration);
  *effect = 0;
}

void WaypointsMovement::SetScareMultiplier(float multiplier, float duration) {
  Restart(scaring_, Scare(multiplier, duration));
}

Routine WaypointsMovement::Scare(float multiplier, float duration) {
  // A unit heading for waypoint 3 turns back to waypoint 2. If it has passed 2 and 1 when the
  // scare ends, the target is 0 and it walks on towards 1.
  targetScareWaypointId_ = currentWaypointId_ - 1;
  co_await HoldValue(&SpeedScareMultiplier, multiplier, duration);
  currentWaypointId_ = OnLoop(targetScareWaypointId_ + 1);
}

void WaypointsMovement::SetFreeze(float duration) { Restart(freezing_, Freeze(duration)); }

Routine WaypointsMovement::Freeze(float duration) {
  isMoving_ = false;
  co_await Seconds(duration);
  // A unit that died while frozen must not start walking again.
  if (unit_.IsAlive) isMoving_ = true;
}

void WaypointsMovement::TeleportToStart(float duration) {
  // Unlike the other timed effects, a running teleport isn't replaced: a second call is ignored
  // and does not prolong it.
  if (!teleporting_.IsRunning()) Restart(teleporting_, Teleport(duration));
}

Routine WaypointsMovement::Teleport(float duration) {
  LastTeleportingTime = Time::Now();
  if (fieldSide_->IsPlayerSide()) SoundsManager::PlayTeleportSound();
  ShowTeleport(unit_, true);
  co_await Seconds(duration);
  ShowTeleport(unit_, false);
  if (!unit_.IsAlive) co_return;

  // If the scare went on, its end would set the waypoint index from its own target and undo the 0
  // set below. Its multiplier is cleared here because the stopped routine won't do it.
  scaring_.Stop();
  SpeedScareMultiplier = 0;
  Tween::StopAll(unit_);
  isShiftingToPrevPoint_ = false;
  currentWaypointId_ = 0;
  // One burst marks the place the unit leaves and the next the place where it arrives, so the move
  // has to stand between them.
  UnitFeedback::Instance->Play(UnitFeedback::Burst::Teleport, unit_.SpritePosition());
  unit_.SetLocalPosition(fieldSide_->SpawnPoint());
  UnitFeedback::Instance->Play(UnitFeedback::Burst::Teleport, unit_.SpritePosition());
}

void WaypointsMovement::ShiftToPreviousWaypoint() {
  // Holds OnUpdate while the tween moves the unit. The waypoint index stays as it is, so the unit
  // then walks the same stretch again.
  isShiftingToPrevPoint_ = true;
  const bool hasWaypointBehind = currentWaypointId_ > 0 || cycledMovement_;
  const Vec2 target = hasWaypointBehind ? waypoints_[OnLoop(currentWaypointId_ - 1)] : fieldSide_->SpawnPoint();
  Tween::StopAll(unit_);
  Tween::Move(unit_, target, kPushBackTime).With(Ease::OutQuart).OnComplete([this] {
    isShiftingToPrevPoint_ = false;
    UpdateHorizontalDirection();
  });
}

void WaypointsMovement::OnBlackHoleEnter(const Cell& cell, float decrease) {
  if (std::ranges::count(blackHoles_, &cell, &BlackHoleInfo::cell) > 0) return;
  blackHoles_.push_back({&cell, decrease});
  // Overlapping holes add up to the cap: 40 and 30 slow by 70 percent, 60 and 50 by 95.
  BlackHoleDecrease = std::clamp(BlackHoleDecrease + decrease, 0.0f, kStrongestBlackHoles);
}

void WaypointsMovement::OnBlackHoleExit(const Cell& cell) {
  const auto hole = std::ranges::find(blackHoles_, &cell, &BlackHoleInfo::cell);
  // The exchange marks the entry as left and lets a second exit from the same cell change nothing.
  if (hole == blackHoles_.end() || !std::exchange(hole->inside, false)) return;
  BlackHoleDecrease = std::clamp(BlackHoleDecrease - hole->decrease, 0.0f, kStrongestBlackHoles);
}
