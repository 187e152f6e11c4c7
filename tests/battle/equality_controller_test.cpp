/*
 * Compares the score of the equality mode with the units in the player's wave: each adds a fixed
 * weight as it appears and takes it away as it dies, and a score at the maximum loses the match.
 * Real waves run here and bring units on their own, so the tests read the score right before the
 * change they measure.
 */
#include "battle/equality_controller.h"

#include "battle/waves/wave.h"
#include "gamedata/balance_data.h"
#include "support/match_test.h"

namespace {

using EqualityTest = MatchTest;

TEST_F(EqualityTest, CountsTheLivingAndLosesExactlyAtTheMaximum) {
  StartMatch({.mode = GameModeType::EQUALITY, .hasWaves = true});
  int losses = 0;
  Game::OnGameEnded.Connect(Mine(), [&losses](bool isWin) { losses += isWin ? 0 : 1; });
  const int weight = Game::GameBalance().EqualityMonsterPlusScore;

  ASSERT_TRUE(WaitUntil([] { return Mine().GetUnitsOrder().size() >= 3; }, 30));
  const int before = EqualityController::Score;
  EXPECT_EQ(before, weight * std::ssize(Mine().GetWave().Units));
  Mine().GetFrontUnit()->InstaKill();
  EXPECT_EQ(EqualityController::Score, before - weight);

  // The kill left the score at before - weight, so two more units reach the new limit exactly.
  EqualityController::MaxScore = before + weight;
  ASSERT_TRUE(WaitUntil([&losses] { return losses > 0; }, 60));
  Wait(2);
  EXPECT_EQ(EqualityController::Score, EqualityController::MaxScore);
  EXPECT_EQ(losses, 1);
}

TEST_F(EqualityTest, AMonsterRaisedFromTheDeadCountsAsItComesAndGoes) {
  StartMatch({.mode = GameModeType::EQUALITY, .hasWaves = true});
  const int weight = Game::GameBalance().EqualityMonsterPlusScore;
  ASSERT_TRUE(WaitUntil([] { return !Mine().GetWave().Units.empty(); }, 30));
  const int before = EqualityController::Score;
  Mine().GetWave().SpawnAdditionalMonster(Monster::kNormal, false, false);
  const Handle<WaveUnit> raised = Mine().GetWave().Units.back();
  EXPECT_EQ(EqualityController::Score, before + weight);

  ASSERT_TRUE(WaitUntil([&] { return raised->IsAlive; }, 5));
  // The score is read again because the wave may have brought more units while this one was
  // rising.
  const int alive = EqualityController::Score;
  raised->InstaKill();
  EXPECT_EQ(EqualityController::Score, alive - weight);
}

TEST_F(EqualityTest, CountsNothingInAnotherMode) {
  StartMatch({.mode = GameModeType::ROGUE_LIKE, .hasWaves = true});
  Wait(5);
  EXPECT_EQ(EqualityController::Score, 0);
}

}  // namespace
