#include "cards/counters/counting_card.h"

namespace {

// Helm of Vengeance counts the level losses of its own side, and forgets them when its own level rises.
class HelmOfVengeanceCard final : public CountingCard {
  DERIVED_RECORD(HelmOfVengeanceCard, CountingCard)
};

class HelmOfVengeanceBehaviour final : public CountingBehaviour<HelmOfVengeanceCard> {
 public:
  HelmOfVengeanceBehaviour(const HelmOfVengeanceCard& card, Cell& ownCell)
      : CountingBehaviour(card, ownCell, "counter_cards/helm_of_vengeance_wrath") {}

 private:
  void OnAnySelfCardLevelDecreased() override {
    ++BuffsCount;
    if (!buffEffect.IsPlaying()) buffEffect.Play();
  }

  // A merge is a rise too.
  void OnCardLevelIncreased(Cell&) override { ResetData(); }
};

const Kind<HelmOfVengeanceCard, CountingProjectile<HelmOfVengeanceCard>, HelmOfVengeanceBehaviour> kind(
    CardType::HELM_OF_VENGEANCE);

}  // namespace
