#include "cards/kind.h"

namespace {

// Arrow hunts the healthiest unit in place of the nearest threat.
class ArrowCard final : public ShooterCard {
  Handle<WaveUnit> ChooseTarget(FieldSide& side) const override { return side.GetMaxHPUnit(); }
};

const Kind<ArrowCard> kind(CardType::ARROW);

}  // namespace
