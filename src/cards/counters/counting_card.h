#pragma once

#include <algorithm>
#include <string_view>

#include "cards/kind.h"
#include "engine/particles/particles.h"

// A shooter that counts some event while it lies on its cell, and hits harder by a percentage for each, up to a cap.
// The kinds differ in what their behaviours count.
class CountingCard : public ShooterCard {
 public:
  int addDamageAttributeID = -1;
  int _maxDamageAttributeID = -1;

  DERIVED_RECORD(CountingCard, ShooterCard, addDamageAttributeID, _maxDamageAttributeID)
};

template <class Definition>
class CountingBehaviour : public BehaviourOf<Definition> {
 public:
  // In percent.
  float DamageBonus() const {
    return Bonus(this->definition.addDamageAttributeID, this->definition._maxDamageAttributeID);
  }

 protected:
  CountingBehaviour(const Definition& cardDefinition, Cell& ownCell, std::string_view effect)
      : BehaviourOf<Definition>(cardDefinition, ownCell), buffEffect(this->template Add<Particles>(effect)) {}

  void ResetData() override {
    BuffsCount = 0;
    buffEffect.Stop();
  }

  // The count has no end; only what it earns is capped.
  float Bonus(int stepAttributeId, int capAttributeId) const {
    const float earned = this->Value(stepAttributeId) * static_cast<float>(BuffsCount);
    return std::max(0.0f, std::min(earned, this->Value(capAttributeId)));
  }

  int BuffsCount = 0;
  Particles& buffEffect;
};

// Reads the count as it hits. A shot whose card has left the cell by then gets one count's worth.
template <class Definition>
class CountingProjectile final : public ShooterProjectile<Definition> {
  using ShooterProjectile<Definition>::ShooterProjectile;

  float Damage() const override {
    const auto* counter = this->template CellBehaviour<CountingBehaviour<Definition>>();
    const float bonus = counter ? counter->DamageBonus() : this->Value(this->definition.addDamageAttributeID);
    const float shot = ShooterProjectile<Definition>::Damage();
    return shot + shot * bonus / 100;
  }
};
