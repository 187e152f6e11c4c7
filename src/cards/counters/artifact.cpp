/*
 * Adds one to a card's count for each enemy cast, which the counting projectile turns into capped
 * extra damage as it hits.
 */
#include "cards/counters/counting_card.h"
#include "shell/sounds_manager.h"

namespace {

// Artifact counts every card that the other side casts.
class ArtifactCard final : public CountingCard {
  DERIVED_RECORD(ArtifactCard, CountingCard)
};

class ArtifactBehaviour final : public CountingBehaviour<ArtifactCard> {
 public:
  ArtifactBehaviour(const ArtifactCard& card, Cell& ownCell)
      : CountingBehaviour(card, ownCell, "counter_cards/artifact_count") {}

 private:
  // The cell is not looked at, so neither the kind nor the rarity of the cast card matters.
  void OnEnemyCardCasted(Cell&) override {
    ++BuffsCount;
    buffEffect.Play();
    if (IsLocalPlayers()) SoundsManager::PlayBattleBannerSound();
  }
};

const Kind<ArtifactCard, CountingProjectile<ArtifactCard>, ArtifactBehaviour> kind(CardType::ARTIFACT);

}  // namespace
