/*
 * Overwrites the player's own data with what one matchmaking entry gives: rank points, streak,
 * deck, levels and skills. The deck is settled first, because the levels are then written to the
 * very records that it points to. Cards and heroes are picked with Random::Rules(), so a change in
 * the order of the draws changes what a seed yields.
 */
#include "soak/contestant.h"

#include "battle/deck_manager.h"
#include "battle/game.h"
#include "battle/opponents/matchmaking_balance.h"
#include "battle/opponents/opponent_generator.h"
#include "core/random.h"
#include "gamedata/card_data.h"
#include "gamedata/hero_data.h"
#include "gamedata/player/player_stats.h"
#include "gamedata/player_data.h"
#include "modifiers/skills/player_skills.h"
#include "modifiers/skills/skill_progress.h"
#include "modifiers/skills/skills_database.h"
#include "progression/rank/player_rank.h"

namespace {

using RankEntry = MatchmakingBalance::RankData;

// Nobody would play a deck with fewer cards that attack.
constexpr std::size_t kFewestAttackers = 3;

// Of the wanted rarity if there is such a one among those that qualify.
template <class Record, class Qualifies, class RarityOf>
std::shared_ptr<Record> Draw(const RankEntry& rank, const std::vector<std::shared_ptr<Record>>& all,
                             Qualifies qualifies, RarityOf rarityOf) {
  // If no candidate has the drawn rarity, all that qualify stay in the pick, so a missing rarity
  // does not empty the pool.
  const CardRarity rarity = rank.GetRandomCardRarity();
  std::vector<std::shared_ptr<Record>> candidates;
  std::ranges::copy_if(all, std::back_inserter(candidates), qualifies);
  if (std::ranges::count(candidates, rarity, rarityOf) > 0) {
    std::erase_if(candidates, [&](const auto& record) { return rarityOf(record) != rarity; });
  }
  return Random::Rules().Pick(candidates);
}

Deck::CardList DrawCards(const RankEntry& rank) {
  Deck::CardList cards;
  // Holds the growing list by reference, so each draw sees the cards before it and takes none
  // twice. With two cards chosen, one without an attack is still refused; with three it is let in.
  const auto qualifies = [&cards](const std::shared_ptr<CardData>& card) {
    return std::ranges::count(cards, card) == 0 && (card->CardInfo.HasAttack() || cards.size() >= kFewestAttackers);
  };
  while (cards.size() < PlayerData::CardsInDeck) {
    cards.push_back(
        Draw(rank, PlayerData::AllCards, qualifies, [](const auto& card) { return card->CardInfo.Rarity(); }));
  }
  return cards;
}

void Own(CollectibleData& record, const RankEntry& rank, int upgrades) {
  record.IsUnlocked = true;
  // The upgrades are added before the clamp, so they cannot lift a record past MaxLevel - 1.
  // std::clamp needs startLevel() to be no higher than that.
  record.Level = std::clamp(rank.GetRandomGlobalLevel() + upgrades, record.startLevel(), CollectibleData::MaxLevel - 1);
}

// The same spread of points as an opponent of that rank has.
void LearnSkills(const RankEntry& rank) {
  using SkillSystem::SkillsDatabase;
  for (const auto& drawn : OpponentGenerator(rank).DrawSkills(*SkillsDatabase::SkillTreeEntry())) {
    PlayerData::Skills->ProgressOf(drawn->Skill).SetLevel(drawn->Level);
  }
}

}  // namespace

void BecomeContestant(int rank, const std::vector<CardType>& kinds, int upgrades) {
  // AddPoints takes a difference, negative for a player who stands above the wanted rank: from 500
  // points to a rank that begins at 300 it is given -200.
  PlayerData::Rank->AddPoints(PlayerRank::GetLevelPoints(rank) - PlayerData::Rank->Points);
  PlayerData::Stats->WinStreak = 0;

  const RankEntry& entry = Game::MatchmakingBalance->RankOf(rank);
  Deck& deck = PlayerData::CurrentDeck();
  deck.Hero = Draw(
      entry, PlayerData::AllHeroes, [](const auto&) { return true; },
      [](const auto& hero) { return hero->Hero.CardRarity(); });
  // Given kinds start from an empty list and are appended in their order; without kinds the
  // transform below adds nothing to the drawn cards.
  deck.Cards = kinds.empty() ? DrawCards(entry) : Deck::CardList();
  std::ranges::transform(kinds, std::back_inserter(deck.Cards), DeckManager::GetRewardCard);

  Own(*deck.Hero, entry, upgrades);
  for (const auto& card : deck.Cards) Own(*card, entry, upgrades);
  deck.SetConstantCrit(entry.GetRandomCrit());
  LearnSkills(entry);
}
