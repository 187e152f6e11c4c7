/*
 * Stops a monster on the road for a limited time and makes it hurt units that touch it.
 * TransformToZombie stores the damage and time, holds the movement and switches on the area and
 * the updates; OnUpdate counts the time down and ends the state through TransformToNormal, while
 * OnContact deals the damage in between.
 */
#include "battle/units/zombie_unit_handler.h"

#include "battle/battle_layers.h"
#include "battle/game.h"
#include "battle/units/look/unit_graphic.h"
#include "battle/units/monster.h"
#include "battle/units/waypoints_movement.h"
#include "core/time.h"

namespace {

constexpr float kReach = 0.3f;

}  // namespace

ZombieUnitHandler::ZombieUnitHandler(Monster& monster)
    : monster_(monster),
      zombieCollider_(
          monster.Attach<Collider>(Shape::Circle(kReach), Layer::kAreas, Collider::Kind::Area, Layer::kUnits)) {
  zombieCollider_.OnTriggerEnter.Connect(*this, &ZombieUnitHandler::OnContact);
  Stop();
}

void ZombieUnitHandler::TransformToZombie(float damage, float duration, const DamageSource& damageSource) {
  damage_ = damage;
  duration_ = duration;
  damageSource_ = damageSource;
  monster_.Movement.SetTemporarilyStopState(true);
  // The minus turns it against its own way along the road.
  monster_.Graphic().TransformToZombie(-monster_.Movement.TotalMoveDirection);
  SetCollidersState(true);
  SetEnabled(true);
}

void ZombieUnitHandler::TransformToNormal() {
  Stop();
  monster_.Movement.SetTemporarilyStopState(false);
  monster_.Graphic().TransformToNormalFromZombie();
  monster_.TransformToNormalFromZombie();
}

void ZombieUnitHandler::Stop() {
  SetCollidersState(false);
  SetEnabled(false);
}

void ZombieUnitHandler::SetCollidersState(bool isOn) { zombieCollider_.SetEnabled(isOn); }

void ZombieUnitHandler::OnUpdate() {
  // The countdown also rests while the match isn't being played.
  if (!monster_.IsAlive || !Game::IsPlaying()) return;
  duration_ -= Time::Delta();
  if (duration_ <= 0) TransformToNormal();
}

void ZombieUnitHandler::OnContact(Collider& other) {
  if (!monster_.IsAlive) return SetCollidersState(false);
  WaveUnit& unit = WaveUnit::Of(other);
  // Units sharing this monster's participant are the ones hurt; others pass unharmed.
  if (&unit.Participant() == &monster_.Participant()) unit.GetDamage(damage_, damageSource_);
}
