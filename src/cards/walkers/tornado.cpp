/*
 * Releases one tornado just before the cell's card merges, while the card's damage can still be
 * read from the cell. Sweeper does the travelling and the hurting; the code here adds only the
 * look.
 */
#include "cards/walkers/walker.h"
#include "engine/particles/particles.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"

namespace {

// Tornado, once merged, sweeps the whole road.
class TornadoCard final : public ShooterCard {
 public:
  int tornadoDamageID = -1;
  float speed = 4;

  DERIVED_RECORD(TornadoCard, ShooterCard, tornadoDamageID, speed)
};

class Tornado final : public Sweeper {
 public:
  Tornado(const Cell& source, const TornadoCard& definition, float damage)
      : Sweeper(source, definition, definition.speed, kReach, "tornado_loop", damage) {
    figure.pivot.y = 0.8f;
    // This pulses the figure alone. Walker scales the whole object as it appears and vanishes, so
    // the two tweens do not clash.
    Tween::Scale(figure, {0.8f, 1.06f}, 0.12f).Looped(Tween::kForever);
    Add<Particles>("field_objects/dust", Particles::Playback::ByItself);
  }

 private:
  static constexpr float kReach = 0.4f;
  static constexpr float kLeanDegrees = 10;

  // The direction has length 1: going right gives 10 degrees, left -10, and straight up or down 0.
  void UpdateMovementState(Vec2 direction) override { figure.SetLocalRotation(kLeanDegrees * direction.x); }
};

class TornadoBehaviour final : public BehaviourOf<TornadoCard> {
  using BehaviourOf::BehaviourOf;

  void OnCardBeforeMerge(Cell&) override { CastTornado(); }
  void CastTornado() { Release<Tornado>(cell, definition, Value(definition.tornadoDamageID)); }
};

const Kind<TornadoCard, ShooterProjectile<>, TornadoBehaviour> kind(CardType::TORNADO);

}  // namespace
