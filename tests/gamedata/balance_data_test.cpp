/*
 * Checks the health formulas against numbers worked by hand: growth by wave, bonuses for size and
 * side, and a table that changes the growth with game time. The formulas depend on the static game
 * mode and time, so a test sets these before it asks.
 */
#include "gamedata/balance_data.h"

#include <gmock/gmock.h>

#include "battle/game.h"
#include "core/json.h"

namespace {

class Balance : public testing::Test {
 protected:
  // Mode and time are static and would otherwise carry over into the next test.
  ~Balance() override {
    Game::GameMode = GameModeType::PVP;
    Game::GameTime = 0;
  }
};

TEST_F(Balance, HealthGrowsByWaveThenBySizeThenBySide) {
  BalanceData balance;
  for (const int wave : {-3, 0, 1}) EXPECT_FLOAT_EQ(balance.GetMonsterHealth(wave, 0, true), 1000);
  // Four steps of 50 on 1000 give 1200; a tenth for size makes 1320, and a tenth for side 1452.
  EXPECT_FLOAT_EQ(balance.GetMonsterHealth(5, 5, true), 1200);
  EXPECT_FLOAT_EQ(balance.GetMonsterHealth(5, 1, true), 1320);
  EXPECT_FLOAT_EQ(balance.GetMonsterHealth(5, 1, false), 1452);

  balance.SmallMonstersHealthBonusPercent = -50;
  EXPECT_FLOAT_EQ(balance.GetMonsterHealth(5, -1, true), 600);

  balance.MonstersHealthIncreaseType = BalanceData::HealthIncreaseType::CURRENT_HEALTH;
  balance.OpponentBossHealthAmplifyPercent = 50;
  // Growth now compounds: 1000 * 1.05^4.
  EXPECT_FLOAT_EQ(balance.GetMonsterHealth(5, 0, true), 1215.50625f);
  EXPECT_FLOAT_EQ(balance.GetBossHealth(5, false), 7800);
}

TEST_F(Balance, ABossWavesGrowthShowsTwoWavesLaterAndNeverInASoloMode) {
  EXPECT_FLOAT_EQ(BalanceData::GetHealth_Min(100, 10, 50, 10), 190);
  // Steady growth alone gives 200 here; the boss wave's 100 joins it and stays, as 210 + 100 at
  // wave 12.
  EXPECT_FLOAT_EQ(BalanceData::GetHealth_Min(100, 10, 50, 11), 300);
  EXPECT_FLOAT_EQ(BalanceData::GetHealth_Min(100, 10, 50, 12), 310);
  EXPECT_FLOAT_EQ(BalanceData::GetHealth_Current(1, 100, 50, 11), 512 * 2.5f);

  Game::GameMode = GameModeType::ROGUE_LIKE;
  EXPECT_FLOAT_EQ(BalanceData::GetHealth_Min(100, 10, 50, 11), 200);
}

TEST_F(Balance, TheTimeTableGivesTheLatestRowThatHasBegun) {
  const auto balance = FromJson<BalanceData>(R"({"_useHealthTimeAmplifySystem": true, "_healthTimeAmplifies": [
      {"Seconds": 120, "MonsterAmplifyPerWave": 100, "BossAmplifyPerWave": 50, "BossesHealthType": "CURRENT_HEALTH"},
      {"Seconds": 60, "MonsterAmplifyPerWave": 10}]})",
                                             JsonRules::Asset);
  // Before any row has begun the earliest one counts, though it is listed second, and a row begins
  // just after its second: 120 still gives 1000 + 2 * 100.
  for (const auto& [time, health] : {std::pair(0.0f, 1200.0f), {120, 1200}, {120.01f, 3000}}) {
    Game::GameTime = time;
    EXPECT_FLOAT_EQ(balance.GetMonsterHealth(3, 0, true), health) << time;
  }
  // The time is still 120.01, so the boss compounds by half: 5000 * 1.5^2.
  EXPECT_FLOAT_EQ(balance.GetBossHealth(3, true), 11250);

  EXPECT_THROW(FromJson<BalanceData>(R"({"_useHealthTimeAmplifySystem": true})", JsonRules::Asset),
               std::invalid_argument);
}

}  // namespace
