/*
 * Looks up cards, heroes and the player's records of them, and keeps the decks of both sides of a
 * match. An opponent's deck and skills come from a generator built afresh for each request from
 * the enemy's public rank, so Game::Enemy and Game::MatchmakingBalance must be set first.
 */
#include "battle/deck_manager.h"

#include "battle/cells/cell.h"
#include "battle/game.h"
#include "battle/opponents/opponent_generator.h"
#include "battle/player.h"
#include "gamedata/definitions.h"
#include "gamedata/hero_data.h"
#include "gamedata/player_data.h"
#include "menus/tutorial/tutorial_controller.h"
#include "modifiers/skills/skills_database.h"

namespace {

// Critical damage in percent, so a side without a deck hits for exactly its normal damage.
constexpr float kPlainDamage = 100;

OpponentGenerator GeneratorForEnemy() {
  return OpponentGenerator(Game::MatchmakingBalance->RankOf(Game::Enemy->PublicRankLevel()));
}

}  // namespace

const std::vector<std::unique_ptr<const Card>>& DeckManager::AllCards() { return Definitions::Instance->AllCards(); }

const std::vector<std::unique_ptr<const Hero>>& DeckManager::AllHeroes() { return Definitions::Instance->AllHeroes(); }

std::shared_ptr<CardData> DeckManager::GetRewardCard(CardType type) {
  const auto found = std::ranges::find(PlayerData::AllCards, type, [](auto& card) { return card->CardInfo.Type(); });
  return found == PlayerData::AllCards.end() ? nullptr : *found;
}

std::shared_ptr<HeroData> DeckManager::GetRewardHero(HeroType type) {
  const auto found = std::ranges::find(PlayerData::AllHeroes, type, [](auto& hero) { return hero->Hero.Type(); });
  return found == PlayerData::AllHeroes.end() ? nullptr : *found;
}

float DeckManager::GetCrit(const Cell& cell) {
  // A cell that isn't the player's counts as the enemy's.
  const auto& deck = cell.Player == Game::Player ? Instance->CurrentPlayerDeck : Instance->CurrentEnemyDeck;
  return deck ? deck->GetTotalCriticalDamage() : kPlainDamage;
}

void DeckManager::SetPlayerDeck(const Deck& deck) { CurrentPlayerDeck = deck; }

const Deck& DeckManager::GenerateEnemyDeck(std::shared_ptr<HeroData> selectedHero) {
  const OpponentGenerator generator = GeneratorForEnemy();
  // Replaces the previous enemy deck in place, so the reference returned by an earlier call must
  // not be relied on for the old contents.
  Deck& deck = CurrentEnemyDeck.emplace();
  // The hero has to be set before the cards, as DrawCards is given the deck's hero.
  deck.SetHero(selectedHero ? std::move(selectedHero) : generator.DrawHero());
  if (TutorialController::IsActive) {
    // The tutorial uses fixed cards and sets no constant crit.
    deck.SetCards(OpponentGenerator::TutorialCards());
  } else {
    deck.SetCards(generator.DrawCards(deck.Hero->Hero));
    deck.SetConstantCrit(generator.DrawCrit());
  }
  return deck;
}

std::vector<std::shared_ptr<SkillSystem::SkillProgress>> DeckManager::GenerateSkills() {
  return GeneratorForEnemy().DrawSkills(*SkillSystem::SkillsDatabase::SkillTreeEntry());
}
