/*
 * Sets a card's damage by the number of mushrooms on its side, with special values at exact
 * counts. Evaluate() does two jobs: it stores the percentage for later shots and tells the
 * switching base whether the spores should play. Projectiles copy the percentage at targeting, so
 * a mushroom gained or lost during the flight does not matter to them.
 */
#include <algorithm>

#include "cards/conditions/switching_behaviour.h"
#include "engine/particles/particles.h"

namespace {

constexpr float kPlainPercent = 100;

// Mushrooms hit harder while their side has exactly two, four or seven of them.
class MushroomCard final : public ShooterCard {
 public:
  // The percentages of its shot that each deals then.
  int twoMushroomsAttributeID = -1;
  int fourMushroomsAttributeID = -1;
  int sevenMushroomsAttributeID = -1;

  DERIVED_RECORD(MushroomCard, ShooterCard, twoMushroomsAttributeID, fourMushroomsAttributeID,
                 sevenMushroomsAttributeID)
};

class MushroomBehaviour final : public SwitchingBehaviour<BehaviourOf<MushroomCard>> {
 public:
  using SwitchingBehaviour::SwitchingBehaviour;

  // As of the last change of the field: a power-up alone does not raise it.
  float DamageBuffPercent() const { return damageBuffPercent_; }

 private:
  // The base clears its on or off state, and the percentage has to go with it, or
  // DamageBuffPercent() would report the old count until the next Evaluate().
  void ResetData() override {
    SwitchingBehaviour::ResetData();
    damageBuffPercent_ = kPlainPercent;
  }

  bool Evaluate() override {
    damageBuffPercent_ = PercentFor(std::ranges::count_if(
        cell.FieldSide->Cells(), [](const Cell* each) { return each->Holds(CardType::MUSHROOM); }));
    // An attribute of 100 or less still sets the damage, but does not count as a bonus, so the
    // spores stay off.
    return damageBuffPercent_ > kPlainPercent;
  }

  // The counts are matches, not steps: a third mushroom takes a pair back to 100 percent, and a
  // fourth brings the next value. Five, six, or more than seven are plain as well.
  float PercentFor(std::ptrdiff_t mushrooms) const {
    if (mushrooms == 2) return Value(definition.twoMushroomsAttributeID);
    if (mushrooms == 4) return Value(definition.fourMushroomsAttributeID);
    if (mushrooms == 7) return Value(definition.sevenMushroomsAttributeID);
    return kPlainPercent;
  }

  void SwitchOn() override { _buffEffect.Play(); }
  void SwitchOff() override { _buffEffect.Stop(); }

  Particles& _buffEffect = Add<Particles>("condition_cards/mushroom_spores");
  float damageBuffPercent_ = kPlainPercent;
};

class MushroomProjectile final : public ShooterProjectile<MushroomCard> {
  using ShooterProjectile::ShooterProjectile;

  void SetTarget(Cell& source, WaveUnit& unit, bool enableSprite) override {
    ShooterProjectile::SetTarget(source, unit, enableSprite);
    damageBuffPercent = CellBehaviour<MushroomBehaviour>()->DamageBuffPercent();
  }

  // At 180 percent a shot of 50 deals 50 * 180 / 100 = 90, and the plain 100 leaves it as it is.
  float Damage() const override { return ShooterProjectile::Damage() * damageBuffPercent / 100; }

  float damageBuffPercent = kPlainPercent;
};

const Kind<MushroomCard, MushroomProjectile, MushroomBehaviour> kind(CardType::MUSHROOM);

}  // namespace
