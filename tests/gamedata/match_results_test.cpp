/*
 * Plays matches to their end through Game and PlayerData and checks what the player earns or
 * loses. The fixture fixes the settings and empties the balances, a test prepares bonuses, skills
 * or the game's time, and Win() or Lose() sets the mode before reporting the result.
 * LastMatchReward then holds the parts of that one match, so it has to be read before the next
 * one, while balances, rank and statistics add up over the test.
 */
#include "battle/game.h"
#include "battle/player.h"
#include "battle/waves/wave_controller.h"
#include "gamedata/player/player_frequencies.h"
#include "gamedata/player/player_stats.h"
#include "gamedata/player/player_timing.h"
#include "gamedata/save/frequencies_data.h"
#include "gamedata/save/stats_data.h"
#include "progression/passes/season_pass_general_data.h"
#include "progression/rank/player_rank.h"
#include "support/player_test.h"

namespace {

using testing::ElementsAre;

class MatchResultsTest : public PlayerTest {
 protected:
  MatchResultsTest() {
    // This replaces the whole settings object, so settings not named here fall back to their
    // defaults.
    Values() = {
        .RogueLikeCoinsEarnInterval = 60, .RogueLikeCoinsBonusPercent = 50, .RogueLikeCoinsEarnPerInterval = 10};
    PlayerData::Coins = PlayerData::FriendshipPoints = 0;
  }

  static void Win() {
    Game::SetGameMode(GameModeType::PVP);
    PlayerData::OnGameWon();
  }
  static void Lose(GameModeType mode) {
    Game::SetGameMode(mode);
    PlayerData::OnGameLost();
  }

  std::array<int, 3> Coins() const { return {reward.BaseCoins, reward.WinStreakCoins, reward.BonusCoins}; }
  std::array<int, 3> Rating() const { return {reward.BaseRating, reward.WinStreakRating, reward.BonusRating}; }

  const MatchReward& reward = PlayerData::LastMatchReward;
  // Bound once, when the fixture is built. A test that makes PlayerData replace its Stats object
  // has to read the pointer again.
  PlayerStats& stats = *PlayerData::Stats;
};

TEST_F(MatchResultsTest, AStreakPaysMoreUpToItsCapAndOnlyAPvpLossEndsIt) {
  Win();
  EXPECT_THAT(Coins(), ElementsAre(200, 0, 0));
  EXPECT_THAT(Rating(), ElementsAre(50, 0, 0));
  Lose(GameModeType::PVE);
  Lose(GameModeType::ROGUE_LIKE);
  Win();
  Win();
  EXPECT_THAT(Coins(), ElementsAre(200, 40, 0));
  EXPECT_THAT(Rating(), ElementsAre(50, 10, 0));
  // A further win in a row adds 10% of the base: 200 + 220 + 240 coins and 50 + 55 + 60 points.
  EXPECT_EQ(PlayerData::Coins, 660);
  EXPECT_EQ(PlayerData::Rank->Points, 165);

  // At the largest streak the extra stops at 100% of the base, and counting one more win must not
  // overflow.
  stats.WinStreak = std::numeric_limits<int>::max();
  Win();
  EXPECT_THAT(Coins(), ElementsAre(200, 200, 0));
  EXPECT_THAT(Rating(), ElementsAre(50, 50, 0));

  Lose(GameModeType::PVP);
  EXPECT_THAT(Coins(), ElementsAre(0, 0, 0));
  // The rogue-like loss appears in none of these counts, and 4 wins in 5 PVP matches give the 80%.
  EXPECT_THAT((std::array{stats.WinStreak, stats.PVPPlayed, stats.PVPWon, stats.PVPLost, stats.PVEPlayed}),
              ElementsAre(0, 5, 4, 1, 1));
  EXPECT_EQ(stats.TotalWinRatePercent(), 80);
  const PlayerFrequencies& counts = *PlayerData::Frequencies;
  EXPECT_THAT((std::array{counts.PVPFreeChestCount, counts.PVPRandomPacksCount, counts.PVEFreeChestCount,
                          counts.PVERandomPacksCount}),
              ElementsAre(1, 5, 1, 1));
}

TEST_F(MatchResultsTest, TheAdBonusServesOneMatchAndSkillsAndDoubleGoldComeOnTop) {
  LearnGenerosity();
  PlayerData::Timings->OnX2GoldPromoBought();
  stats.ActivatePVPBouns();
  Win();
  EXPECT_THAT(Coins(), ElementsAre(300, 0, 450));
  EXPECT_THAT(Rating(), ElementsAre(50, 0, 50));
  EXPECT_EQ(reward.BonusStars, PlayerData::SeasonPassData->StarsForWatchingGameBonusesAds);
  // Double gold applies to the balance and not to the reward's parts: (300 + 0 + 450) * 2 = 1500.
  EXPECT_EQ(PlayerData::Coins, 1500);

  Win();
  EXPECT_THAT(Coins(), ElementsAre(300, 30, 0));
  EXPECT_FALSE(reward.BonusActive);
  EXPECT_EQ(reward.BonusStars, 0);
}

TEST_F(MatchResultsTest, ALossCostsRatingByTheOpponentsRank) {
  for (const auto& [opponentLevel, change] : {std::pair(4, -10), {3, -30}, {2, -40}}) {
    // Brings the rating back to 500 before each loss, for example by +10 after the first one left
    // 490.
    PlayerData::Rank->AddPoints(500 - PlayerData::Rank->Points);
    // RankLevel counts from zero, public levels from one.
    Game::Enemy->RankLevel = opponentLevel - 1;
    Lose(GameModeType::PVP);
    EXPECT_THAT(Rating(), ElementsAre(change, 0, 0));
    EXPECT_EQ(PlayerData::Rank->Points, 500 + change);
    EXPECT_EQ(PlayerData::Rank->PublicLevel(), 2);
    EXPECT_EQ(PlayerData::Rank->MaxEarnedPoints, 500);
  }
}

TEST_F(MatchResultsTest, PvePaysFriendshipPointsByTheWaveReached) {
  const auto pointsAt = [&](int publicWave) {
    WaveController::WaveNumber = publicWave - 1;
    Lose(GameModeType::PVE);
    return reward.FriendshipPoints;
  };
  EXPECT_EQ(pointsAt(70), 120);
  stats.ActivatePVEBouns();
  EXPECT_EQ(pointsAt(45), 78);
  LearnGenerosity();
  stats.OnNewPVEWave(45);
  EXPECT_EQ(pointsAt(45), 90);

  // A finished match is not paid again as an interrupted one.
  stats.CheckUnfinishedPVE();
  // The three matches paid 120 + 78 + 90, and the check adds nothing to that.
  EXPECT_EQ(PlayerData::FriendshipPoints, 288);
  EXPECT_EQ(PlayerData::Rank->Points, 0);
}

TEST_F(MatchResultsTest, ARogueLikeRunPaysCoinsForItsTime) {
  LearnGenerosity();
  stats.ActivateRogueLikeBouns();
  Game::GameTime = 130.9f;
  Lose(GameModeType::ROGUE_LIKE);
  // 130.9 seconds hold two full intervals of 60, so 2 * 10 = 20 coins, which the skill raises to
  // 30. The bonus adds 50% of that.
  EXPECT_THAT(Coins(), ElementsAre(30, 0, 15));
  EXPECT_EQ(PlayerData::Coins, 45);
  EXPECT_FALSE(stats.RogueLikeMatchBonusActive);

  // An interval of zero has to pay nothing instead of dividing by it.
  Values().RogueLikeCoinsEarnInterval = 0;
  Game::GameTime = 95;
  Lose(GameModeType::ROGUE_LIKE);
  EXPECT_EQ(reward.TotalCoins, 0);
  EXPECT_EQ(stats.RogueLikeMaxTime, 130);
}

TEST_F(MatchResultsTest, AnEqualityMatchLeavesOnlyItsTime) {
  Win();
  stats.ActivatePVPBouns();
  const auto state = [&] {
    return std::tuple(ToJson(stats.GetSaveSnapshot()), ToJson(PlayerData::Frequencies->GetSaveSnapshot()),
                      PlayerData::Rank->Points, PlayerData::Coins);
  };
  const auto before = state();
  Game::GameTime = 59.9f;
  Game::SuspicionCount = 2;
  Lose(GameModeType::EQUALITY);
  // The activated PVP bonus is part of the statistics snapshot, so it is still waiting for the
  // next PVP match.
  EXPECT_EQ(state(), before);
  EXPECT_EQ(reward.GameTime, 59);
  EXPECT_EQ(reward.SuspicionsCount, 2);
  EXPECT_FALSE(reward.BonusActive);
}

}  // namespace
