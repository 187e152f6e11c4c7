/*
 * Gives a card a critical chance bonus that runs out, and has it aim at random units. A power-up
 * fills the Madness record, OnCardUpdate() counts it down, and the two swap handlers carry it to
 * the card's new cell. Each projectile adds the chance of the moment when it gets its target.
 */
#include "cards/kind.h"
#include "cards/swap_store.h"
#include "core/time.h"
#include "engine/particles/particles.h"
#include "shell/sounds_manager.h"

namespace {

// War Madness shoots at any unit on the road. Each power-up raises its critical chance for a while.
class WarMadnessCard final : public ShooterCard {
 public:
  int critValueId = -1;
  int durationId = -1;

 private:
  Handle<WaveUnit> ChooseTarget(FieldSide& side) const override { return side.GetRandomUnit(); }

  DERIVED_RECORD(WarMadnessCard, ShooterCard, critValueId, durationId)
};

// A chance of 0 means that no bonus runs, whatever the time says.
struct Madness {
  // In percent.
  float critChance = 0;
  float secondsLeft = 0;
};

class WarMadnessBehaviour final : public BehaviourOf<WarMadnessCard> {
 public:
  using BehaviourOf::BehaviourOf;

  float BuffValue() const { return madness_.critChance; }

 private:
  void ResetData() override {
    madness_ = {};
    vfx.SetActive(false);
  }

  void OnCardGlobalLevelIncreased(Cell&) override {
    // Replaces the record instead of adding to it: with 3 of 10 seconds left, another power-up
    // sets 10 again, and the chance does not stack.
    madness_ = {.critChance = Value(definition.critValueId), .secondsLeft = Value(definition.durationId)};
    if (IsLocalPlayers()) SoundsManager::PlayWarMadnessBuff();
  }

  void OnCardUpdate(Cell&) override {
    if (BuffValue() <= 0) return;
    // Turned on here and not at the power-up, so that a bonus brought along by a swap is shown
    // too.
    vfx.SetActive(true);
    madness_.secondsLeft -= Time::Delta();
    if (madness_.secondsLeft < 0) ResetData();
  }

  void OnCardBeforeSwap(Cell&) override { swapped_.Leave(cell, madness_); }
  void OnCardAfterSwap(Cell&) override { madness_ = swapped_.ArrivingAt(cell); }

  // Shared by the whole kind, so what one behaviour leaves can be picked up by another.
  static inline SwapStore<Madness> swapped_;

  Particles& vfx = Add<Particles>("condition_cards/war_madness_frenzy", Particles::Playback::ByItself);
  Madness madness_;
};

class WarMadnessProjectile final : public ShooterProjectile<WarMadnessCard> {
  using ShooterProjectile::ShooterProjectile;

  void SetTarget(Cell& source, WaveUnit& unit, bool enableSprite) override {
    ShooterProjectile::SetTarget(source, unit, enableSprite);
    // Adds to the chance the shot already has, and stays with it even if the bonus ends during the
    // flight.
    critChance += CellBehaviour<WarMadnessBehaviour>()->BuffValue();
  }
};

const Kind<WarMadnessCard, WarMadnessProjectile, WarMadnessBehaviour> kind(CardType::WAR_MADNESS);

}  // namespace
