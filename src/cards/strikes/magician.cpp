/*
 * The merge hook creates a Magician at a point worked out from the front unit, and the object then
 * runs by itself on its animation clip. The clip's event starts a routine that damages and shifts
 * the units, waits and destroys the object. The card and the field level are taken from the cell
 * at creation, because the strike comes later, when the merge may have changed the cell.
 */
#include "battle/units/waypoints_movement.h"
#include "cards/field_object.h"
#include "engine/animation/animator.h"
#include "engine/particles/particles.h"
#include "engine/render/sprite.h"
#include "shell/sounds_manager.h"

namespace {

// Magician, once merged, appears ahead of the front unit, strikes every unit on the road and throws them all back.
class MagicianCard final : public ShooterCard {
 public:
  int mageDamageID = -1;
  DamageByLevel _damageData;
  float _offset = 1;

  DERIVED_RECORD(MagicianCard, ShooterCard, mageDamageID, _damageData, _offset)
};

class Magician final : public FieldObject {
 public:
  Magician(const Cell& source, const MagicianCard& definition, Vec2 place)
      : FieldObject(source, definition, place),
        definition_(definition),
        card_(*source.Card),
        fieldLevel_(source.FieldLevel) {
    if (IsLocalPlayers()) SoundsManager::PlayMagicianSound();
    Sprite& figure = AddFigure();
    Add<Particles>("common/puff", Particles::Playback::ByItself);
    auto& animator = Attach<Animator>();
    // The swell to 1.2 falls on kStrikeTime, so the key and the constant must change together.
    animator.AddClip("Strike", 1.8f)
        .Scale(figure,
               {{0, 0}, {0.25f, 1, Ease::OutBack}, {0.5f, 0.85f}, {0.6f, 1.2f}, {0.9f, 1}, {1.5f, 1}, {1.8f, 0}})
        .Event(kStrikeTime, [this] { Start(ShiftUnits()); });
    animator.Play("Strike");
  }

 private:
  static constexpr float kStrikeTime = 0.6f;
  // Counted from the strike: 0.6 s and 1.2 s make the clip's 1.8 s, when the figure has shrunk to
  // nothing.
  static constexpr int kLeaveAfterMs = 1200;

  Routine ShiftUnits() {
    Add<Particles>("field_objects/shockwave", Particles::Playback::ByItself);
    const float damage =
        definition_._damageData.Apply(card_.GetAttributeGameValue(definition_.mageDamageID), fieldLevel_);
    for (const Handle<WaveUnit>& unit : side.GetUnitsOrder()) {
      if (unit) Hurt(*unit, damage);
      // Tested again, since the damage may have removed the unit.
      if (unit) unit->ShiftToPreviousWaypoint();
    }
    co_await RealMilliseconds(kLeaveAfterMs);
    Destroy();
  }

  const MagicianCard& definition_;
  const GameCardData& card_;
  int fieldLevel_;
};

class MagicianBehaviour final : public BehaviourOf<MagicianCard> {
  using BehaviourOf::BehaviourOf;

  void OnCardBeforeMerge(Cell&) override {
    const WaveUnit* const front = cell.FieldSide->GetFrontUnit();
    if (!front) return;
    // A front unit at (3, 2) heading (1, 0) with an offset of 1 puts the magician at (4, 2).
    Release<Magician>(cell, definition, front->WorldPosition() + Vec2(front->Movement.Direction) * definition._offset);
  }
};

const Kind<MagicianCard, ShooterProjectile<>, MagicianBehaviour> kind(CardType::MAGICIAN);

}  // namespace
