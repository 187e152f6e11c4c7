#include "cards/kind.h"

namespace {

// Hypnosis changes the hits of the other side's cards of its own field level: a rival's weaken, a partner's grow.
// Each cell finds its hypnotist for itself.
class HypnosisCard final : public ShooterCard {
 public:
  Hypnosis GetHypnosis(const GameCardData& card) const override {
    return {.damageDecrease = card.GetAttributeGameValue(_damageDecreaseAttributeID),
            .damageIncrease = card.GetAttributeGameValue(_damageIncreaseAttributeID)};
  }

  int _damageIncreaseAttributeID = -1;
  int _damageDecreaseAttributeID = -1;

  DERIVED_RECORD(HypnosisCard, ShooterCard, _damageIncreaseAttributeID, _damageDecreaseAttributeID)
};

const Kind<HypnosisCard> kind(CardType::HYPNOSIS);

}  // namespace
