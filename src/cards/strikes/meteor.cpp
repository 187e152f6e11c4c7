/*
 * The merge hook picks a point on the road and releases a Meteor there, with the duration and
 * damages read at its creation. A tween brings the comet down and on completion calls Land, which
 * turns on the collider and the burning. From then on collider reports keep the list of units in
 * the fire, and OnUpdate counts the time and deals damage to that list. When the duration runs
 * out, Disappear puts the fire out and has the object destroyed.
 */
#include "battle/battle_layers.h"
#include "battle/units/look/unit_status.h"
#include "cards/field_object.h"
#include "core/time.h"
#include "engine/particles/particles.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "shell/sounds_manager.h"

namespace {

// Meteor, once merged, drops a comet on the front unit, and the road burns on where it fell.
class MeteorCard final : public ShooterCard {
 public:
  int fireDamageAttributeID = -1;
  int fireDurationAttributeID = -1;
  int fallDamageAttributeID = -1;
  float moveSpeed = 15;
  float radius = 0.8f;

  DERIVED_RECORD(MeteorCard, ShooterCard, fireDamageAttributeID, fireDurationAttributeID, fallDamageAttributeID,
                 moveSpeed, radius)
};

class Meteor final : public FieldObject {
 public:
  Meteor(const Cell& source, const MeteorCard& definition, Vec2 place)
      : FieldObject(source, definition, place),
        duration_(source.Card->GetAttributeGameValue(definition.fireDurationAttributeID)),
        nextDamage_(source.Card->GetAttributeGameValue(definition.fallDamageAttributeID)),
        damagePerSecond_(source.Card->GetAttributeGameValue(definition.fireDamageAttributeID)),
        scorch_(AddFigure("field_objects/crater")),
        flames_(Add<Particles>("field_objects/flames")),
        comet_(AddFigure()),
        trail_(comet_.Add<Particles>("field_objects/comet_trail", Particles::Playback::ByItself)),
        area_(AddArea(definition.radius)) {
    area_.SetEnabled(false);
    scorch_.color.a = 0;
    scorch_.sortingOrder = Depth::kGround;
    trail_.sortingOrder = Depth::kFieldObjects - 1;
    comet_.SetLocalPosition(kSky);
    // The sky offset is about 7.07 long, so at a speed of 15 the fall takes about 0.47 s.
    Tween::Move(comet_, {}, glm::length(kSky) / definition.moveSpeed).With(Ease::Linear).OnComplete([this] { Land(); });
  }

 private:
  static constexpr Vec2 kSky{5, -5};
  static constexpr float kScorchAlpha = 226.0f / 255;
  // The list of units is empty until the collider, enabled on landing, reports them; the delay
  // leaves time for that before the fall's damage.
  static constexpr float kFallDamageDelay = 0.1f;
  static constexpr float kFadeTime = 0.35f;
  // Longer than kFadeTime, so the scorch has faded out before the object goes.
  static constexpr float kLinger = 0.4f;

  void Land() {
    isBurning_ = true;
    area_.SetEnabled(true);
    comet_.visible = false;
    trail_.Stop();
    flames_.Play();
    Add<Particles>("common/explosion", Particles::Playback::ByItself);
    Tween::Alpha(scorch_, kScorchAlpha, kFadeTime);
  }

  void OnUpdate() override {
    // With a duration of 3 the hits come at about 0.1, 1.1 and 2.1 s after landing: one from the
    // fall and two from the fire. Frozen time counts towards neither timer.
    if (!isBurning_ || Game::IsFrozen) return;
    if (duration_ <= 0) return Disappear();
    duration_ -= Time::Delta();
    tick_ -= Time::Delta();
    if (tick_ >= 0) return;
    tick_ = 1;
    DealDamage();
  }

  void DealDamage() {
    const float damage = std::exchange(nextDamage_, damagePerSecond_);
    // Walks a copy, because a unit that dies of the damage may leave the area and be erased from
    // units_ during the loop.
    for (const Handle<WaveUnit>& unit : FieldSide::UnitList(units_)) {
      if (unit) Hurt(*unit, damage);
    }
  }

  // Switching the area off reports every unit as leaving.
  void Disappear() {
    // Cleared first, or OnUpdate would call this again on each frame until the object is gone.
    isBurning_ = false;
    area_.SetEnabled(false);
    flames_.Stop();
    Tween::StopAll(scorch_);
    Tween::Alpha(scorch_, 0, kFadeTime);
    DestroyAfter(kLinger);
  }

  void OnCollisionWithUnit(WaveUnit& unit) override {
    units_.emplace_back(unit);
    unit.Status().SetMeteorStatus(*this, true);
  }

  void OnUnitExit(WaveUnit& unit) override {
    std::erase(units_, &unit);
    unit.Status().SetMeteorStatus(*this, false);
  }

  float duration_;
  // The fall's damage comes first, then the fire's.
  float nextDamage_;
  float damagePerSecond_;
  float tick_ = kFallDamageDelay;
  bool isBurning_ = false;
  FieldSide::UnitList units_;
  Sprite& scorch_;
  Particles& flames_;
  Sprite& comet_;
  Particles& trail_;
  Collider& area_;
};

class MeteorBehaviour final : public BehaviourOf<MeteorCard> {
  using BehaviourOf::BehaviourOf;

  void OnCardBeforeMerge(Cell&) override { CastMeteor(); }

  void CastMeteor() {
    Release<Meteor>(cell, definition, ImpactPoint(*cell.FieldSide));
    if (IsLocalPlayers()) SoundsManager::PlayMeteorSound();
  }

  // The front unit, or the start of the road, kept clear of the portal and the tower.
  static Vec2 ImpactPoint(const FieldSide& side) {
    constexpr float kMinDistance = 1.1f;
    const Vec2 start = side.SpawnPoint();
    const WaveUnit* const front = side.GetFrontUnit();
    Vec2 point = front ? front->WorldPosition() : start;
    // Also taken when the front unit stands exactly on the start, where the push below would have
    // no direction.
    if (point == start) return start + Normalized(side.Waypoints().front() - start) * kMinDistance;
    for (const Vec2& end : {start, side.Waypoints().back()}) {
      // A unit 0.4 from an end is pushed a further 1.1 away, to 1.5.
      if (glm::distance(end, point) < kMinDistance) point += Normalized(point - end) * kMinDistance;
    }
    return point;
  }
};

const Kind<MeteorCard, ShooterProjectile<>, MeteorBehaviour> kind(CardType::METEOR);

}  // namespace
