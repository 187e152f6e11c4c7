/*
 * Keeps one participant's energy, cards and rank during a match, and makes up the identity of a
 * generated one. Energy changes pass through SetEnergy, which also tracks the peak and refreshes
 * the UI for the local player. Whether a participant is local decides its field side and whether
 * the quests and the HUD hear of it.
 */
#include "battle/player.h"

#include "battle/field/field.h"
#include "battle/field/field_side.h"
#include "battle/game.h"
#include "battle/opponents/matchmaking_balance.h"
#include "battle/opponents/names.h"
#include "battle/ui/hud.h"
#include "core/random.h"
#include "gamedata/balance_data.h"
#include "gamedata/player_data.h"
#include "modifiers/skills/in_game_skills.h"
#include "progression/quests/player_quests.h"
#include "progression/rank/player_rank.h"

namespace {

// How far from the player's own rank a generated participant's may lie.
constexpr int kRanksBelow = 2;
constexpr int kOpponentRanksAbove = 2;
constexpr int kPartnerRanksAbove = 4;

}  // namespace

void Player::OnGameStart(const Deck::CardList& cards) {
  // Cleared before SetEnergy, which then raises it to the starting energy.
  MaxManaEarned = 0;
  CastedCardsCount = 0;
  Cards = std::vector<GameCardData>(cards.begin(), cards.end());
  SetEnergy(Skills().GetInitialManaAmount(Game::GameBalance().StartEnergy));
}

void Player::SetLevel(int level) { RankLevel = std::clamp(level, 0, kMaxRankLevel); }

void Player::GenerateRandomEnemy() {
  if (!Game::NoEnemyMode()) {
    const int playerLevel = PlayerData::Rank->PublicLevel() - 1;
    const int ranksAbove = Game::IsPVPMode() ? kOpponentRanksAbove : kPartnerRanksAbove;
    // For a public level of 5, playerLevel is 4: an opponent gets 2 to 6 and a partner 2 to 8, as
    // the upper bound is excluded. Near the lowest rank the draw can be negative, and SetLevel
    // raises it to 0.
    SetLevel(Random::Rules().Range(playerLevel - kRanksBelow, playerLevel + ranksAbove + 1));
  }
  SeasonPassActive = Random::Rules().Value() < Game::MatchmakingBalance->SeasonPassActivenessChance();
  Name = Names::GetRandomName();
}

bool Player::IsLocal() const { return this == Game::Player; }

// Whoever is not the local player belongs to EnemySide, a PVE partner included.
FieldSide* Player::Side() const { return IsLocal() ? Game::GameField->PlayerSide : Game::GameField->EnemySide; }

SkillSystem::InGameSkills& Player::Skills() const { return SkillSystem::InGameSkills::Of(*this); }

int Player::GetCardManaCost() const {
  const BalanceData& balance = Game::GameBalance();
  // With a first cost of 10 and 10 more per cast, the fourth card costs 40 before skills change
  // it.
  return Skills().GetCardManaCost(balance.FirstCardCost + CastedCardsCount * balance.NextCardAdditionalCost);
}

void Player::OnCardCast(bool payCost) {
  // Read before the count rises, or this card would be charged the next one's price. A free cast
  // still makes later cards dearer.
  const int cost = GetCardManaCost();
  ++CastedCardsCount;
  if (payCost) AddEnergy(-cost);
}

void Player::OnCardGlobalUpgrade(GameCardData& card) {
  if (Energy < card.GameLevelUpCost()) return;
  // Paid before the level rises, so the price charged is the one just checked.
  AddEnergy(-card.GameLevelUpCost());
  card.IncreaseGlobalLevel();
  Side()->OnCardGlobalLevelUp(card);
}

GameCardData& Player::GetRandomCard() { return Random::Rules().Pick(Cards); }

void Player::AddEnergy(int value) {
  if (value < 0 && IsLocal() && !Game::IsTestGame) PlayerData::Quests->OnManaSpent(value);
  // Added in 64 bits and limited to the int range, so a large gain cannot wrap around.
  SetEnergy(Saturate(std::int64_t{Energy} + value));
  if (value > 0 && IsLocal()) Game::Hud->OnPlayerPlusMana();
}

void Player::SetEnergy(int value) {
  Energy = value;
  // This is the highest balance reached, not a total: from 0, gaining 50, spending 30 and gaining
  // 20 leaves it at 50.
  MaxManaEarned = std::max(MaxManaEarned, value);
  if (IsLocal()) Game::UpdateUI();
}
