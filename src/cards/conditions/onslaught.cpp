#include <array>

#include "battle/cells/animations/animations_controller.h"
#include "cards/many_faced_behaviour.h"
#include "cards/swap_store.h"
#include "core/time.h"
#include "engine/particles/particles.h"

namespace {

// Onslaught hits harder stage by stage until it explodes, loses a field level and starts again. At level 1 the
// explosion is its end.
class OnslaughtCard final : public ShooterCard {
 public:
  int addDamagePerStageAttributeID = -1;
  int stageDurationAttributeID = -1;
  int lifetimeAttributeID = -1;

  DERIVED_RECORD(OnslaughtCard, ShooterCard, addDamagePerStageAttributeID, stageDurationAttributeID,
                 lifetimeAttributeID)
};

// How far a card has come on its way to the next explosion.
struct Charge {
  int stage = 1;
  // Seconds left to the next stage, and to the explosion.
  float currentTick = 0;
  float lifetime = 0;
};

class OnslaughtBehaviour final : public ManyFacedBehaviour<OnslaughtCard> {
 public:
  using ManyFacedBehaviour::ManyFacedBehaviour;

  float AdditionalDamage() const { return additionalDamage_; }

 private:
  static constexpr int maxStage = 5;

  // A card that is swapped before its cast has landed takes this charge along.
  void ResetData() override {
    ManyFacedBehaviour::ResetData();
    InitValues(FreshCharge());
    alive = false;
  }

  void OnCardCasted(Cell&) override { InitValues(FreshCharge()); }
  void OnCardSummoned(Cell&) override { InitValues(FreshCharge()); }
  void OnCardAfterMerge(Cell&) override { InitValues(FreshCharge()); }
  void OnCardBeforeSwap(Cell&) override { swapped_.Leave(cell, charge_); }
  void OnCardAfterSwap(Cell&) override { InitValues(swapped_.ArrivingAt(cell)); }

  void OnCardUpdate(Cell&) override {
    if (!alive) return;
    charge_.lifetime -= Time::Delta();
    if (charge_.lifetime < 0) return Explode();
    charge_.currentTick -= Time::Delta();
    if (charge_.currentTick < 0) NextStage();
  }

  Charge FreshCharge() const {
    return {.currentTick = Value(definition.stageDurationAttributeID),
            .lifetime = Value(definition.lifetimeAttributeID)};
  }

  void InitValues(const Charge& charge) {
    charge_ = charge;
    alive = true;
    ApplyStage();
  }

  void NextStage() {
    charge_.currentTick = Value(definition.stageDurationAttributeID);
    if (charge_.stage < maxStage) {
      ++charge_.stage;
      snort_.Play();
    }
    ApplyStage();
  }

  void ApplyStage() {
    additionalDamage_ = Value(definition.addDamagePerStageAttributeID) * static_cast<float>(charge_.stage - 1);
    ShowFace(stageFaces_.at(charge_.stage - 1));
    flames_.SetActive(charge_.stage == maxStage);
  }

  // The loss of the level comes last: it may take the card off the cell.
  void Explode() {
    AnimationsController::Instance->OnslaughtExplosion(cell);
    InitValues(FreshCharge());
    cell.ChangeCardLevel(cell.FieldLevel - 1, /*playAnimation=*/false, /*updateUI=*/true);
  }

  static inline SwapStore<Charge> swapped_;

  std::array<Picture, maxStage> stageFaces_{"cards/onslaught_1", "cards/onslaught_2", "cards/onslaught_3",
                                            "cards/onslaught_4", "cards/onslaught_5"};
  Particles& snort_ = Add<Particles>("condition_cards/onslaught_snort");
  Particles& flames_ = Add<Particles>("condition_cards/onslaught_flames", Particles::Playback::ByItself);
  Charge charge_;
  float additionalDamage_ = 0;
  // The card has landed, and its timers run.
  bool alive = false;
};

class OnslaughtProjectile final : public ShooterProjectile<OnslaughtCard> {
  using ShooterProjectile::ShooterProjectile;

  void SetTarget(Cell& source, WaveUnit& unit, bool enableSprite) override {
    ShooterProjectile::SetTarget(source, unit, enableSprite);
    addDamage = CellBehaviour<OnslaughtBehaviour>()->AdditionalDamage();
  }

  float Damage() const override { return ShooterProjectile::Damage() + addDamage; }

  float addDamage = 0;
};

const Kind<OnslaughtCard, OnslaughtProjectile, OnslaughtBehaviour> kind(CardType::ONSLAUGHT);

}  // namespace
