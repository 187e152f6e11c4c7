/*
 * Draws random opponents many times over and checks the limits that each draw must respect: rank,
 * deck, critical damage, skills and nickname. Where the full range matters, the drawn values go
 * into a set, which must come out exactly as expected, so a value outside it and one that never
 * turns up both fail. Game mode, win streak and player level are shared state that the generator
 * reads, so they are set before drawing.
 */
#include "battle/opponents/opponent_generator.h"

#include <set>

#include "battle/deck_manager.h"
#include "battle/opponents/names.h"
#include "core/json.h"
#include "gamedata/hero_data.h"
#include "gamedata/player/player_stats.h"
#include "gamedata/player_data.h"
#include "modifiers/skills/skill.h"
#include "modifiers/skills/skill_progress.h"
#include "progression/rank/player_rank.h"
#include "support/match_test.h"

namespace {

using testing::ElementsAre;
using OpponentGeneratorTest = MatchTest;

TEST_F(OpponentGeneratorTest, RanksLieNearThePlayers) {
  PlayerData::Rank->AddPoints(PlayerRank::GetLevelPoints(2));
  const auto ranksIn = [](GameModeType mode) {
    // Setting the mode is enough for drawing an opponent; no match has to be started.
    Game::SetGameMode(mode);
    std::set<int> ranks;
    for (int draws = 0; draws < 200; ++draws) {
      Game::Enemy->GenerateRandomEnemy();
      ranks.insert(Game::Enemy->PublicRankLevel());
    }
    return ranks;
  };
  EXPECT_THAT(ranksIn(GameModeType::PVP), ElementsAre(1, 2, 3, 4));
  EXPECT_THAT(ranksIn(GameModeType::PVE), ElementsAre(1, 2, 3, 4, 5, 6));
}

TEST_F(OpponentGeneratorTest, APartnerHasFiveDifferentCardsAndNothingExcluded) {
  StartMatch({.mode = GameModeType::PVE, .player = {.level = 9}});
  for (int draws = 0; draws < 200; ++draws) {
    // The opponent's level runs from 0 to 19 while the deck is still expected near 9, so the
    // partner's deck follows the player's level and not this one.
    Game::Enemy->SetLevel(draws % 20);
    const Deck& deck = DeckManager::Instance->GenerateEnemyDeck();
    std::set<CardType> kinds;
    for (const auto& card : deck.Cards) kinds.insert(card->CardInfo.Type());
    ASSERT_EQ(kinds.size(), 5u);
    ASSERT_FALSE(kinds.contains(CardType::POISONOUS) || kinds.contains(CardType::MUMMY) ||
                 kinds.contains(CardType::FENG_SHUI));
    ASSERT_NE(deck.Hero->Hero.Type(), HeroType::DRUID);
    ASSERT_EQ(deck.Hero->Level, 9);
    ASSERT_NEAR(deck.Cards.front()->Level, 9, 1);
  }
}

TEST_F(OpponentGeneratorTest, AWinningStreakRaisesTheOpponentsCriticalDamage) {
  // Both ends of the range are equal, which takes the chance out of the draw and leaves the win
  // streak as the one thing that can raise it.
  const MatchmakingBalance::RankData rank{.CritRange = {1500, 1500}};
  EXPECT_EQ(rank.GetRandomGlobalLevel(), 10);
  EXPECT_EQ(OpponentGenerator(rank).DrawCrit(), 1500);
  PlayerData::Stats->WinStreak = 2;
  EXPECT_GT(OpponentGenerator(rank).DrawCrit(), 1500);
  Game::SetGameMode(GameModeType::PVE);
  // The streak is still 2, but it has no effect in PVE.
  EXPECT_EQ(OpponentGenerator(rank).DrawCrit(), 1500);
}

TEST(OpponentLevelsTest, TheLastCardTakesWhatIsLeft) {
  // 13 over 5 cards is 2.6, rounded to 3: four cards take 12 and the last gets 1. For 7 the share
  // is 1, which leaves 3 for the last. For 3 the share of 0.6 becomes 1, and the points run out
  // after three cards.
  EXPECT_THAT(OpponentGenerator::SpreadLevels(13, 5), ElementsAre(3, 3, 3, 3, 1));
  EXPECT_THAT(OpponentGenerator::SpreadLevels(7, 5), ElementsAre(1, 1, 1, 1, 3));
  EXPECT_THAT(OpponentGenerator::SpreadLevels(3, 5), ElementsAre(1, 1, 1, 0, 0));
}

// Each level costs ten points.
struct TestSkill : SkillSystem::ISkill {
  // The children are plain pointers that the skill does not own, so they have to outlive it. The
  // test below therefore declares the leaves before their parents.
  TestSkill(int levels, std::vector<const ISkill*> below = {}) : maxLevel(levels), children(std::move(below)) {}
  int MaxLevel() const override { return maxLevel; }
  std::span<const ISkill* const> Children() const override { return children; }
  int GetLevelUpPrice(int) const override { return 10; }
  SkillSystem::IEffectData& GetEffect(int) const override { return effect; }

  SkillSystem::EffectData effect;
  int maxLevel;
  std::vector<const ISkill*> children;
};

TEST(OpponentSkillsTest, ThePointsGoDownTheFirstChildrenOfTwoBranches) {
  const TestSkill leftLeaf(99), ignored(99), right(99);
  const TestSkill left(1, {&leftLeaf, &ignored});
  const TestSkill root(1, {&left, &right});
  const MatchmakingBalance::RankData rank{.SkillPoints = 100};
  std::set<int> rightLevels;
  for (int draws = 0; draws < 200; ++draws) {
    std::vector<int> levels;
    for (const auto& progress : OpponentGenerator(rank).DrawSkills(root)) levels.push_back(progress->Level);
    // 100 points buy 10 levels. The root and the left skill take one each, and the other 8 are
    // split between the left leaf and the right branch. The second child of the left skill gets
    // nothing. The list goes depth first, so the right branch comes last.
    ASSERT_THAT(levels, ElementsAre(1, 1, 8 - levels.back(), 0, levels.back()));
    rightLevels.insert(levels.back());
  }
  // The right branch gets at least 2 of the 8 levels and sometimes all of them, leaving the left
  // leaf 0 to 6.
  EXPECT_THAT(rightLevels, ElementsAre(2, 3, 4, 5, 6, 7, 8));
}

TEST(MatchmakingBalanceTest, AMissingRankIsRefusedAsTheTableLoads) {
  // Ranks 1 and 3 are given, so the gap at 2 has to be reported while loading and not when
  // somebody first plays at that rank.
  EXPECT_THAT([] { FromJson<MatchmakingBalance>(R"({"_ranks": [{"Rank": 1}, {"Rank": 3}]})", JsonRules::Asset); },
              testing::ThrowsMessage<std::exception>(testing::HasSubstr("No rank info for rank 2!")));
}

TEST_F(OpponentGeneratorTest, NicknamesAreNeverBlankAndRepeatOnlyWhenThereIsNoOther) {
  // The list mixes line endings and has an empty line and one of spaces. Two names remain, Ann and
  // Bo, and neither may keep a carriage return.
  Names::LoadNames("Ann\r\n\n  \nBo\n");
  const std::string first = Names::GetRandomName();
  for (int draws = 1; draws < 10; ++draws) {
    const std::string name = Names::GetRandomName();
    EXPECT_THAT(name, testing::AnyOf("Ann", "Bo"));
    // With two names and no immediate repeats the draws must alternate, so the first name returns
    // on each even draw.
    EXPECT_EQ(name == first, draws % 2 == 0);
  }
  Names::LoadNames("Solo\n");
  EXPECT_EQ(Names::GetRandomName() + Names::GetRandomName(), "SoloSolo");
}

}  // namespace
