/*
 * Draws the hero, cards, critical damage and skills of a generated participant from one rank's
 * table. DrawCards takes the hero because a shaman steers which cards are chosen. In PVE, levels
 * derive from the player's own hero and deck, so those must be set first; in the other modes each
 * level is drawn from the rank. Each record is created with unlock off.
 */
#include "battle/opponents/opponent_generator.h"

#include "battle/deck_manager.h"
#include "battle/field/field_side.h"
#include "battle/game.h"
#include "battle/heroes/game_hero.h"
#include "battle/player.h"
#include "core/random.h"
#include "gamedata/definitions.h"
#include "gamedata/hero_data.h"
#include "gamedata/hero_kinds.h"
#include "modifiers/skills/skill.h"
#include "modifiers/skills/skill_progress.h"

namespace {

using SkillSystem::ISkill;
using SkillSystem::SkillProgress;

constexpr int kMostHeroRedraws = 10;
constexpr std::array kTutorialKinds{CardType::WIND, CardType::LIGHTNING, CardType::ICE, CardType::FIRE,
                                    CardType::POISON};
constexpr float kSmallestBranchShare = 0.2f;
constexpr float kLargestBranchShare = 0.8f;
constexpr int kSkillPointsStep = 10;

// The kinds that the AI cannot play, or that would be of no use to a partner.
bool IsExcluded(CardType kind) {
  if (kind == CardType::POISONOUS) return !Game::IsPVPMode();
  if (kind == CardType::MUMMY) return Game::IsPVEMode();
  return kind == CardType::FENG_SHUI && !Game::NoEnemyMode();
}

bool IsExcluded(HeroType kind) { return kind == HeroType::DRUID && Game::IsPVEMode(); }

// The result points into `all`, which keeps ownership and must outlive it.
template <class Definition, class Condition>
std::vector<const Definition*> Select(const std::vector<std::unique_ptr<const Definition>>& all, Condition holds) {
  std::vector<const Definition*> selected;
  for (const auto& definition : all) {
    if (holds(*definition)) selected.push_back(definition.get());
  }
  return selected;
}

// Halves go to the even neighbour.
int Round(double value) { return Truncate(std::nearbyint(value)); }

// Tells whether the skill is now fully learnt.
bool Learn(SkillProgress& progress, int& points) {
  // Buys levels while the points last and leaves the remainder in `points`. With 25 points and
  // prices of 10 and 20, one level is bought, 15 points remain and the answer is false.
  while (progress.Level < progress.Skill.MaxLevel()) {
    const int price = progress.Skill.GetLevelUpPrice(progress.Level);
    if (price > points) return false;
    points -= price;
    progress.LevelUp();
  }
  return true;
}

// Goes down through first children only, and moves on only when a skill is fully learnt. The
// points are a copy, so the caller's count stays as it was.
void LearnBranch(SkillProgress& progress, int points) {
  if (Learn(progress, points) && !progress.Children.empty()) LearnBranch(*progress.Children.front(), points);
}

}  // namespace

std::shared_ptr<HeroData> OpponentGenerator::DrawHero() const {
  const HeroData& playerHero = *Game::Player->Side()->Hero->CurrentHero;
  const CardRarity rarity = rank_.GetRandomCardRarity();
  const auto candidates =
      Select(DeckManager::AllHeroes(), [&](const Hero& hero) { return hero.CardRarity() == rarity; });

  // A rarity without heroes falls back on the player's own hero.
  const Hero* hero = candidates.empty() ? &playerHero.Hero : Random::Rules().Pick(candidates);
  // Redraws ignore the rarity and take from all heroes. The limit keeps the loop finite even if
  // each draw is an excluded kind.
  for (int redraws = 0; IsExcluded(hero->Type()) && redraws < kMostHeroRedraws; ++redraws) {
    hero = Random::Rules().Pick(DeckManager::AllHeroes()).get();
  }
  const int level = Game::IsPVEMode() ? playerHero.Level : rank_.GetRandomGlobalLevel();
  return std::make_shared<HeroData>(*hero, level, /*unlock=*/false);
}

Deck::CardList OpponentGenerator::DrawCards(const Hero& hero) const {
  // The offset is added once to the deck's total, not to each card.
  int levelSum = Game::MatchmakingBalance->GetOpponentCardsLevelOffset();
  for (const GameCardData& card : Game::Player->Cards) levelSum += card.CardData->Level;

  Deck::CardList cards;
  // Five cards with 15 levels and an offset of 2 share out 17, as 3, 3, 3, 3 and 5. Outside PVE
  // the shares are ignored, and the loop only sets the number of cards.
  for (const int partnerLevel : SpreadLevels(levelSum, static_cast<int>(Game::Player->Cards.size()))) {
    const Card& card = DrawCard(hero, cards);
    const int level = Game::IsPVEMode() ? partnerLevel : rank_.GetRandomGlobalLevel();
    cards.push_back(std::make_shared<CardData>(card, level, /*unlock=*/false));
  }
  return cards;
}

// Tries three pools in turn: cards the shaman affects, cards of the drawn rarity, then any card
// that is not excluded. Each pool leaves out cards already drawn, so a deck has no duplicates.
const Card& OpponentGenerator::DrawCard(const Hero& hero, const Deck::CardList& drawn) const {
  const auto selectNew = [&drawn](auto holds) {
    return Select(DeckManager::AllCards(), [&](const Card& card) {
      // Cards are compared by address, which works because CardInfo refers to the shared
      // definition and not to a copy.
      const auto isSame = [&card](const auto& record) { return &record->CardInfo == &card; };
      return std::ranges::none_of(drawn, isSame) && holds(card);
    });
  };
  const CardRarity rarity = rank_.GetRandomCardRarity();
  const auto* const shaman = dynamic_cast<const ShamanHero*>(&hero);

  // For any other hero this pool is empty and the rarity decides. For a shaman, neither rarity nor
  // IsExcluded is consulted here.
  auto candidates = selectNew([&](const Card& card) { return shaman && shaman->Affects(card.Type()); });
  if (candidates.empty()) {
    candidates = selectNew([&](const Card& card) { return card.Rarity() == rarity && !IsExcluded(card.Type()); });
  }
  if (candidates.empty()) candidates = selectNew([](const Card& card) { return !IsExcluded(card.Type()); });
  // The last pool must not be empty, so there have to be more permitted cards than a deck holds.
  return *Random::Rules().Pick(candidates);
}

float OpponentGenerator::DrawCrit() const {
  // Only PVP opponents gain from the player's winning streak; a partner does not.
  const int forWinStreak = Game::IsPVPMode() ? Game::MatchmakingBalance->GetEnemyCritAmplifyForWinstreak() : 0;
  return rank_.GetRandomCrit() + static_cast<float>(forWinStreak);
}

std::vector<std::shared_ptr<SkillProgress>> OpponentGenerator::DrawSkills(const ISkill& root) const {
  const float share = Random::Rules().Range(kSmallestBranchShare, kLargestBranchShare);
  const double unrounded = Truncate(share * static_cast<float>(rank_.SkillPoints));
  // The first share is rounded to a multiple of 10. With 100 points and a share of 0.375, 37
  // becomes 40 and leaves 60 for the second branch.
  int first = Round(unrounded / kSkillPointsStep) * kSkillPointsStep;
  const int second = rank_.SkillPoints - first;

  auto all = SkillProgress::BuildTree(root, SkillProgress::Learner::Opponent);
  SkillProgress& entry = *all.front();
  // The root is paid from the first share. Learn lowers `first`, so the first branch gets only
  // what is left, while the second keeps its full share.
  Learn(entry, first);
  if (!entry.Children.empty()) LearnBranch(*entry.Children[0], first);
  if (entry.Children.size() > 1) LearnBranch(*entry.Children[1], second);
  return all;
}

Deck::CardList OpponentGenerator::TutorialCards() {
  Deck::CardList cards;
  for (const CardType kind : kTutorialKinds) {
    cards.push_back(std::make_shared<CardData>(Definitions::Instance->CardOf(kind), 1, /*unlock=*/false));
  }
  return cards;
}

std::vector<int> OpponentGenerator::SpreadLevels(int sum, int count) {
  // Halves round to even, so 5 levels on 2 cards average 2 and give 2 and 3.
  const int average = Round(static_cast<double>(sum) / count);
  std::vector<int> levels;
  for (int remaining = sum; std::ssize(levels) < count;) {
    // The last card takes the remainder, which can be above or below the average: 18 levels on 5
    // cards give 4, 4, 4, 4 and 2.
    const bool takesTheRest = std::ssize(levels) == count - 1 || remaining < average;
    levels.push_back(takesTheRest ? remaining : average);
    if (!takesTheRest) remaining -= average;
  }
  return levels;
}
