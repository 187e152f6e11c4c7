/*
 * Sends a ball along the road in two steps. A shot only draws the chance and notes a wish in
 * wannaCastBall_; a later update casts the ball once the gap since the last cast, shared by all
 * cells, has passed.
 */
#include "cards/walkers/walker.h"
#include "core/random.h"
#include "core/reset_each_run.h"
#include "core/time.h"
#include "engine/particles/particles.h"
#include "engine/render/sprite.h"

namespace {

// After a shot, Poison Ball may send a ball rolling down the road. A cell has one ball at a time.
class PoisonBallCard final : public ShooterCard {
 public:
  int chanceAttributeID = -1;
  int damageAttributeID = -1;
  float speed = 7;

  DERIVED_RECORD(PoisonBallCard, ShooterCard, chanceAttributeID, damageAttributeID, speed)
};

class PoisonBall final : public Sweeper {
 public:
  PoisonBall(const Cell& source, const PoisonBallCard& definition, float damage)
      : Sweeper(source, definition, definition.speed, kReach, "poison_ball_loop", damage),
        degreesPerSecond_(kDegreesPerUnit * definition.speed) {
    // Walker has already added the figure, so the slime must be moved ahead of it among the
    // children.
    Add<Particles>("field_objects/slime", Particles::Playback::ByItself).SetSiblingIndex(0);
  }

 private:
  static constexpr float kReach = 0.3f;
  static constexpr float kDegreesPerUnit = 90;

  void UpdateMovementState(Vec2 direction) override {
    figure.SetLocalRotation(figure.LocalRotation() +
                            (direction.x < 0 ? -degreesPerSecond_ : degreesPerSecond_) * Time::Delta());
  }

  float degreesPerSecond_;
};

// No two balls of either side start closer together than this.
constexpr double kSecondsBetweenBalls = 1;
// Starting at -1 lets the first ball go as soon as the time is above 0.
double lastBallCastTime = -kSecondsBetweenBalls;
const ResetEachRun reset(lastBallCastTime);

class PoisonBallBehaviour final : public BehaviourOf<PoisonBallCard> {
  using BehaviourOf::BehaviourOf;

  // A ball that has halted but is not yet destroyed no longer counts.
  bool CanCastBall() const { return !ball_ || !ball_->IsTravelling(); }

  void ResetData() override {
    wannaCastBall_ = false;
    ball_ = nullptr;
  }

  void OnCardShoot(Cell&) override {
    if (wannaCastBall_ || !CanCastBall()) return;
    // With a chance of 30, a draw of 29 wins and one of 30 does not.
    wannaCastBall_ = Value(definition.chanceAttributeID) > static_cast<float>(Random::Rules().Range(0, 100));
  }

  void OnCardUpdate(Cell&) override {
    // If two cells wish at the same time, the first to update casts, and the other keeps its wish
    // for over a second.
    if (wannaCastBall_ && Time::Now() - lastBallCastTime > kSecondsBetweenBalls) CastBall();
  }

  void CastBall() {
    lastBallCastTime = Time::Now();
    wannaCastBall_ = false;
    ball_ = Release<PoisonBall>(cell, definition, Value(definition.damageAttributeID));
  }

  bool wannaCastBall_ = false;
  Handle<PoisonBall> ball_;
};

const Kind<PoisonBallCard, ShooterProjectile<>, PoisonBallBehaviour> kind(CardType::POISON_BALL);

}  // namespace
