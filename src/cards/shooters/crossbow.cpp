#include "cards/kind.h"

namespace {

// Crossbow hits hard, but at any unit on the road.
class CrossbowCard final : public ShooterCard {
  Handle<WaveUnit> ChooseTarget(FieldSide& side) const override { return side.GetRandomUnit(); }
};

const Kind<CrossbowCard> kind(CardType::CROSSBOW);

}  // namespace
