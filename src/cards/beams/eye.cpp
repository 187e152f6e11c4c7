#include "battle/battle_layers.h"
#include "cards/beams/beam.h"
#include "cards/card_effects.h"
#include "cards/field_object.h"
#include "engine/animation/animator.h"
#include "engine/particles/particles.h"
#include "engine/render/sprite.h"

namespace {

// Eye, once merged, stares at one unit for each of its levels. Monsters die of it, and bosses lose a share of health.
class EyeCard final : public ShooterCard {
 public:
  // A fraction of a boss's full health, for each level.
  float damageToBossHealthPercent = 0;

  DERIVED_RECORD(EyeCard, ShooterCard, damageToBossHealthPercent)
};

class Eye final : public FieldObject {
 public:
  Eye(const Cell& source, const EyeCard& definition)
      : FieldObject(source, definition, {}), definition_(definition), fieldLevel_(source.FieldLevel) {
    for (Laser*& laser : lasers_) laser = &Add<Laser>(definition.DamageSource.DamageColor);
    eyeball_ = &AddFigure();
    eyeball_->sortingOrder = Depth::kEffects;
    auto& animator = Attach<Animator>();
    animator.AddClip("Stare", kLasersEnd + 0.4f)
        .Scale(*eyeball_,
               {{0, 0}, {0.4f, 1, Ease::OutBack}, {1, 0.85f}, {kLasersEnd, 1.2f}, {kLasersEnd + 0.4f, 0, Ease::InBack}})
        .Event(kLasersEnd, [this] { OnLasersEnded(); });
    animator.Play("Stare");
    Start(SetTarget());
  }

 private:
  static constexpr int kAimMs = 1000;
  static constexpr float kLasersEnd = 2.2f;
  static constexpr float kLinger = 3;

  Routine SetTarget() {
    if (IsLocalPlayers()) audio.Play("eye");
    if (!FillTargets()) co_return Destroy();
    AimForTarget(*targets_.front());
    co_await RealMilliseconds(kAimMs);
    if (!FillTargets()) co_return Destroy();
    for (std::size_t i = 0; i < targets_.size(); ++i) lasers_.at(i)->SetTarget(*targets_[i]);
    isActive_ = true;
  }

  // Drops the dead and makes up the number at random. Tells whether there is any target.
  bool FillTargets() {
    std::erase_if(targets_, [](Handle<WaveUnit> unit) { return !unit || !unit->IsAlive; });
    FieldSide::UnitList candidates = side.GetUnitsOrder();
    for (const Handle<WaveUnit>& target : targets_) std::erase(candidates, target);
    KeepRandom(candidates, fieldLevel_ - static_cast<int>(targets_.size()));
    targets_.insert(targets_.end(), candidates.begin(), candidates.end());
    return !targets_.empty();
  }

  void AimForTarget(const WaveUnit& unit) {
    const FieldSide::EyeSpawn spawn = side.GetEyeSpawnPosition(unit.WorldPosition());
    SetWorldPosition(spawn.position);
    scale.x = static_cast<float>(spawn.direction);
  }

  void OnUpdate() override {
    if (!isActive_ || !targets_.front()) return;
    eyeball_->rotation = AngleOf(eyeball_->PositionFor(targets_.front()->ProjectilesTarget()));
  }

  void OnLasersEnded() {
    if (!std::exchange(isActive_, false)) return;
    const float bossShare = definition_.damageToBossHealthPercent * static_cast<float>(fieldLevel_);
    for (const Handle<WaveUnit>& unit : targets_) {
      if (unit) Hurt(*unit, unit->IsBoss() ? unit->MaxHealth * bossShare : WaveUnit::kLethalDamage);
    }
    audio.Stop();
    for (Laser* laser : lasers_) laser->DisableLaser();
    DestroyAfter(kLinger);
  }

  const EyeCard& definition_;
  int fieldLevel_;
  std::array<Laser*, Cell::MaxFieldLevel> lasers_{};
  Sprite* eyeball_;
  FieldSide::UnitList targets_;
  bool isActive_ = false;
};

class EyeBehaviour final : public BehaviourOf<EyeCard> {
  using BehaviourOf::BehaviourOf;

  void OnCardBeforeMerge(Cell&) override { Release<Eye>(cell, definition); }
};

const Kind<EyeCard, ShooterProjectile<>, EyeBehaviour> kind(CardType::EYE);

}  // namespace
