/*
 * Adds one to a card's count when the enemy casts a legendary card, and leaves the capped damage
 * bonus to the counting base and its projectile.
 */
#include "cards/counters/counting_card.h"
#include "shell/sounds_manager.h"

namespace {

// Battle Banner counts the legendary cards that the other side casts.
class BattleBannerCard final : public CountingCard {
  DERIVED_RECORD(BattleBannerCard, CountingCard)
};

class BattleBannerBehaviour final : public CountingBehaviour<BattleBannerCard> {
 public:
  BattleBannerBehaviour(const BattleBannerCard& card, Cell& ownCell)
      : CountingBehaviour(card, ownCell, "counter_cards/battle_banner_count") {}

 private:
  void OnEnemyCardCasted(Cell& enemyCell) override {
    // The test for an empty cell must come first, as the rarity is read through the card.
    if (enemyCell.IsEmpty() || enemyCell.Card->Definition().Rarity() != Card::RarityType::LEGENDARY) return;
    ++BuffsCount;
    buffEffect.Play();
    if (IsLocalPlayers()) SoundsManager::PlayBattleBannerSound();
  }
};

const Kind<BattleBannerCard, CountingProjectile<BattleBannerCard>, BattleBannerBehaviour> kind(CardType::BATTLE_BANNER);

}  // namespace
