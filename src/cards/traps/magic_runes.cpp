/*
 * Lays runes in batches on the road of the cell's side, each with a spark flying to it from the
 * cell. A rune blocks the movement of the units it catches while armed, and Trap's fade calls
 * RemoveDebuff to let them go. Two lists follow the runes: spawnedRunes_ belongs to one cell and
 * decides whether it may lay again, while allRunes is shared and keeps new runes apart.
 */
#include "battle/units/waypoints_movement.h"
#include "cards/timers/timer_behaviour.h"
#include "cards/traps/trap.h"
#include "core/reset_each_run.h"
#include "engine/particles/particles.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "shell/sounds_manager.h"

namespace {

// Magic Runes lays runes on the road. A unit that steps on one is hurt, and held until the rune fades.
class MagicRunesCard final : public ShooterCard {
 public:
  int intervalAttributeID = -1;
  int runeDamageAttributeID = -1;
  int runeDurationAttributeID = -1;
  int runesCountAttributeID = -1;

  DERIVED_RECORD(MagicRunesCard, ShooterCard, intervalAttributeID, runeDamageAttributeID, runeDurationAttributeID,
                 runesCountAttributeID)
};

class MagicRune final : public Trap {
 public:
  MagicRune(const Cell& source, const Card& definition, Vec2 place, float damage, float duration)
      : Trap(source, definition, place, kReach, duration), damage_(damage) {
    Add<Particles>("field_objects/rune_light", Particles::Playback::ByItself);
    // Set at once, because the tween that lowers it waits until the figure has grown: full flash
    // for 0.25 s, then down to 0 over the next 0.25 s.
    figure.paint.flash = 1;
    Tween::Number(*this, 1, 0, kShowTime, [this](float flash) { figure.paint.flash = flash; }).Delayed(kShowTime);
  }

 private:
  static constexpr float kReach = 0.2f;

  void OnCollisionWithUnit(WaveUnit& unit) override {
    // A hit does not disarm the rune, so it goes on catching units until it fades. Fade clears
    // isArmed before it calls RemoveDebuff, so no unit can be blocked after the release and stay
    // held.
    if (!isArmed || !unit.IsAlive) return;
    units_.emplace_back(unit);
    unit.Movement.SetBlock(true);
    Hurt(unit, damage_);
  }

  void RemoveDebuff() override {
    motes_.Stop();
    // A held unit may be gone by now, which leaves its handle empty.
    for (const Handle<WaveUnit>& unit : units_) {
      if (unit) unit->Movement.SetBlock(false);
    }
  }

  float damage_;
  FieldSide::UnitList units_;
  // They rise over a unit that hides the rune.
  Particles& motes_ = Add<Particles>("field_objects/rune_motes", Particles::Playback::ByItself);
};

// The spark that flies from the cell to a new rune. It only shows who laid it.
class MagicRuneTail final : public FieldObject {
 public:
  MagicRuneTail(const Cell& source, const Card& definition, const MagicRune& rune)
      : FieldObject(source, definition, source.WorldPosition()) {
    // Dividing by the speed keeps the pace equal for near and far runes: 6 units take 0.4 s.
    const float flightTime = glm::distance(WorldPosition(), rune.WorldPosition()) / kMoveSpeed;
    Tween::MoveInWorld(*this, rune.WorldPosition(), flightTime).With(Ease::Linear).OnComplete([this] {
      OnTargetAchieved();
    });
  }

 private:
  static constexpr float kMoveSpeed = 15;
  static constexpr float kSparksLife = 0.35f;

  void OnTargetAchieved() {
    sparks_.Stop();
    DestroyAfter(kSparksLife);
  }

  Particles& sparks_ = Add<Particles>("field_objects/rune_tail", Particles::Playback::ByItself);
};

// Of every cell of both sides.
Trap::List allRunes;
const ResetEachRun reset(allRunes);

class MagicRunesBehaviour final : public TimerBehaviour<MagicRunesCard> {
  using TimerBehaviour::TimerBehaviour;

  static constexpr float minRunesDistance = 1.4f;

  int RunesCount() const { return Truncate(Value(definition.runesCountAttributeID)); }
  float Period() const override { return Value(definition.intervalAttributeID); }
  // The runes of an earlier card stay on the road, but no longer count.
  void OnArrived() override { spawnedRunes_.clear(); }

  // Runes still fading count too. Batches are laid whole: with a count of 3 and 2 runes left, this
  // says yes, and a tick then brings the cell to 5.
  bool MayTick() override {
    Trap::Tidy(spawnedRunes_);
    return std::ssize(spawnedRunes_) < RunesCount();
  }

  void OnTick() override {
    // Must come before the placing, since GetRandomPosition dereferences the handles without
    // checking them.
    Trap::Tidy(allRunes);
    for (int i = 0; i < RunesCount(); ++i) SpawnRune();
  }

  void SpawnRune() {
    const Vec2 place = Trap::GetRandomPosition(*cell.FieldSide, allRunes, minRunesDistance);
    auto& rune = Release<MagicRune>(cell, definition, place, Value(definition.runeDamageAttributeID),
                                    Value(definition.runeDurationAttributeID));
    spawnedRunes_.emplace_back(rune);
    // Added at once, so that the next rune of the same batch keeps its distance from this one.
    allRunes.emplace_back(rune);
    Release<MagicRuneTail>(cell, definition, rune);
    if (IsLocalPlayers()) SoundsManager::PlayMagicRuneSpawnSound();
  }

  Trap::List spawnedRunes_;
};

const Kind<MagicRunesCard, ShooterProjectile<>, MagicRunesBehaviour> kind(CardType::MAGIC_RUNES);

}  // namespace
