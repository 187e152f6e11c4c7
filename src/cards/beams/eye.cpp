/*
 * Releases an eye when its card is about to merge, and lets it live on by itself. SetTarget
 * collects units, places the eye, waits, and then aims one laser at each. Meanwhile the animation
 * runs from the constructor, and its event calls OnLasersEnded, which deals the damage and sends
 * the eye away. `isActive_` joins the two: without targets the event does nothing.
 */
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
    body_.sortingOrder = Depth::kEffects;
    eyeball_.SetParent(body_);
    auto& animator = Attach<Animator>();
    // The clip lasts 2.6 seconds. The eye pops open in 0.4, narrows a little until 1, swells until
    // the lasers end at 2.2, and closes in the last 0.4.
    animator.AddClip("Stare", kLasersEnd + 0.4f)
        .Scale(body_,
               {{0, 0}, {0.4f, 1, Ease::OutBack}, {1, 0.85f}, {kLasersEnd, 1.2f}, {kLasersEnd + 0.4f, 0, Ease::InBack}})
        .Event(kLasersEnd, [this] { OnLasersEnded(); });
    animator.Play("Stare");
    Start(SetTarget());
  }

 private:
  static constexpr int kAimMs = 1000;
  static constexpr float kLasersEnd = 2.2f;
  static constexpr float kLinger = 3;
  // How far the eyeball strays from the middle, along each axis.
  static constexpr Vec2 kGlance{0.1f, 0.04f};

  Routine SetTarget() {
    if (IsLocalPlayers()) audio.Play("eye");
    if (!FillTargets()) co_return DestroyEye(/*instant=*/true);
    AimForTarget(*targets_.front());
    co_await RealMilliseconds(kAimMs);
    // Targets can die during the second of aiming, so the list is made up again. The front one may
    // then be another unit than the one for which the eye was placed.
    if (!FillTargets()) co_return DestroyEye(/*instant=*/true);
    charge_.Stop();
    for (std::size_t i = 0; i < targets_.size(); ++i) lasers_.at(i)->SetTarget(*targets_[i]);
    isActive_ = true;
  }

  // Drops the dead and makes up the number at random. Tells whether there is any target.
  bool FillTargets() {
    std::erase_if(targets_, [](Handle<WaveUnit> unit) { return !unit || !unit->IsAlive; });
    FieldSide::UnitList candidates = side.GetUnitsOrder();
    // Without this a unit already on the list could be drawn a second time.
    for (const Handle<WaveUnit>& target : targets_) std::erase(candidates, target);
    // Asks only for what is missing: an eye of level 3 with one target left draws two more.
    KeepRandom(candidates, fieldLevel_ - static_cast<int>(targets_.size()));
    targets_.insert(targets_.end(), candidates.begin(), candidates.end());
    return !targets_.empty();
  }

  void AimForTarget(const WaveUnit& unit) {
    const FieldSide::EyeSpawn spawn = side.GetEyeSpawnPosition(unit.WorldPosition());
    SetWorldPosition(spawn.position);
    SetLocalScale({static_cast<float>(spawn.direction), LocalScale().y});
  }

  void OnUpdate() override {
    // The flag goes up only after FillTargets has found a unit, which is what makes `front` valid
    // here.
    if (!isActive_ || !targets_.front()) return;
    eyeball_.SetLocalPosition(Normalized(body_.PositionFor(targets_.front()->ProjectilesTarget())) * kGlance);
  }

  void OnLasersEnded() {
    if (!isActive_) return;
    // With a share of 0.05, an eye of level 3 takes 0.15 of a boss's full health.
    const float bossShare = definition_.damageToBossHealthPercent * static_cast<float>(fieldLevel_);
    for (const Handle<WaveUnit>& unit : targets_) {
      if (unit) Hurt(*unit, unit->IsBoss() ? unit->MaxHealth * bossShare : WaveUnit::kLethalDamage);
    }
    DestroyEye(/*instant=*/false);
  }

  void DestroyEye(bool instant) {
    isActive_ = false;
    audio.Stop();
    for (Laser* laser : lasers_) laser->DisableLaser();
    // After the lasers the clip still needs 0.4 seconds to close the eye, which the longer stay
    // leaves room for.
    instant ? Destroy() : DestroyAfter(kLinger);
  }

  const EyeCard& definition_;
  // Copied on release, so a later change of the cell's level alters neither the number of targets
  // nor the damage.
  int fieldLevel_;
  std::array<Laser*, Cell::MaxFieldLevel> lasers_{};
  Particles& charge_ = Add<Particles>("field_objects/eye_charge", Particles::Playback::ByItself);
  Sprite& body_ = AddFigure();
  Sprite& eyeball_ = AddFigure("field_objects/eyeball");
  FieldSide::UnitList targets_;
  bool isActive_ = false;
};

class EyeBehaviour final : public BehaviourOf<EyeCard> {
  using BehaviourOf::BehaviourOf;

  void OnCardBeforeMerge(Cell&) override { Release<Eye>(cell, definition); }
};

const Kind<EyeCard, ShooterProjectile<>, EyeBehaviour> kind(CardType::EYE);

}  // namespace
