#include "cards/walkers/walker.h"
#include "engine/particles/particles.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "shell/sounds_manager.h"

namespace {

// Bombeo, once merged, sends one walking bomb for each of its levels. Each blows up at the first unit that it meets.
class BombeoCard final : public ShooterCard {
 public:
  int kamikazeAttributeID = -1;
  int aoeAttributeID = -1;
  DamageByLevel _damageData;
  float _spawnInterval = 0.5f;
  float _speed = 2;
  float explosionRadiusMultiplier = 3;

  DERIVED_RECORD(BombeoCard, ShooterCard, kamikazeAttributeID, aoeAttributeID, _damageData, _spawnInterval, _speed,
                 explosionRadiusMultiplier)
};

// What the bombs of one merge share. The card may have left the cell by the time that they set out.
struct Charge {
  const BombeoCard* definition;
  const GameCardData* card;
  int fieldLevel;
  float explosionRange;
};

class Bombeo final : public Walker {
 public:
  Bombeo(const Cell& source, const Charge& charge)
      : Walker(source, *charge.definition, charge.definition->_speed, kReach, "bombeo_loop"), charge_(charge) {
    figure.SetLocalRotation(-kWaddleDegrees);
    Tween::Rotate(figure, kWaddleDegrees, 0.16f).Looped(Tween::kForever);
  }

 private:
  static constexpr float kReach = 0.25f;
  static constexpr float kWaddleDegrees = 10;
  static constexpr float kExplosionTime = 1;

  void UpdateMovementState(Vec2 direction) override {
    if (std::abs(direction.x) > std::abs(direction.y)) {
      figure.SetLocalScale({direction.x > 0 ? 1 : -1, figure.LocalScale().y});
    }
  }

  void OnCollisionWithUnit(WaveUnit& unit) override {
    if (IsTravelling() && IsSetOffBy(unit)) Explode();
  }

  void Explode() {
    const BombeoCard& definition = *charge_.definition;
    const float radius = charge_.explosionRange * definition.explosionRadiusMultiplier;
    const float damage = charge_.card->GetAttributeGameValue(definition.kamikazeAttributeID);
    Halt(kExplosionTime);
    if (IsLocalPlayers()) SoundsManager::PlayBombeoExplosionSound();
    figure.visible = false;
    Add<Particles>("common/explosion", Particles::Playback::ByItself).SetLocalScale(Vec2(radius));
    Blast(radius, definition._damageData.Apply(damage, charge_.fieldLevel));
  }

  Charge charge_;
};

class BombeoBehaviour final : public BehaviourOf<BombeoCard> {
  using BehaviourOf::BehaviourOf;

  // The cell runs the routine, because the merge may switch this behaviour off.
  void OnCardBeforeMerge(Cell&) override {
    cell.Start(CastBombeo(&cell, {&definition, cell.Card, cell.FieldLevel, Value(definition.aoeAttributeID)}));
  }

  static Routine CastBombeo(Cell* source, Charge charge) {
    for (int i = 0; i < charge.fieldLevel && Game::GameStarted; ++i) {
      Release<Bombeo>(*source, charge);
      co_await RealMilliseconds(Truncate(charge.definition->_spawnInterval * 1000));
    }
  }
};

const Kind<BombeoCard, ShooterProjectile<>, BombeoBehaviour> kind(CardType::BOMBEO);

}  // namespace
