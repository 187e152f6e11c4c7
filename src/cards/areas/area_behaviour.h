#pragma once

#include "battle/battle_layers.h"
#include "cards/kind.h"
#include "engine/render/sprite.h"

// A behaviour that watches a circle around its cell, whose radius is the definition's `_aoeAttributeID`. When the card
// leaves, every unit inside is reported as leaving too.
template <class Definition>
class AreaBehaviour : public BehaviourOf<Definition> {
 public:
  AreaBehaviour(const Definition& card, Cell& ownCell)
      : BehaviourOf<Definition>(card, ownCell),
        area_(this->template Attach<Collider>(Shape::Circle(0), Layer::kAreas, Collider::Kind::Area, Layer::kUnits)),
        ring_(this->template Add<Sprite>("fx/ring", kRingPerRadius)) {
    area_.OnTriggerEnter.Connect(*this, [this](Collider& body) { OnUnitEnter(WaveUnit::Of(body)); });
    area_.OnTriggerExit.Connect(*this, [this](Collider& body) { OnUnitExit(WaveUnit::Of(body)); });
    ring_.color = card.DamageSource.DamageColor.WithAlpha(0.5f);
    ring_.sortingOrder = Depth::kGround;
  }

 protected:
  virtual void OnUnitEnter(WaveUnit& unit) = 0;
  virtual void OnUnitExit(WaveUnit& unit) = 0;

 private:
  static constexpr float kRingPerRadius = 2.2f;

  void OnFieldUpdate(Cell&) override {
    if (!this->cell.Holds(this->definition.Type())) return;
    const float radius = this->Value(this->definition._aoeAttributeID);
    if (std::exchange(radius_, radius) != radius) area_.SetShape(Shape::Circle(radius));
    ring_.SetLocalScale(Vec2(radius));
  }

  Collider& area_;
  Sprite& ring_;
  float radius_ = 0;
};
