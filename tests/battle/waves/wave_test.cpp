/*
 * Drives whole matches through WaveController and checks what waves are made of, when they end,
 * what kills and leaks are worth, and what is left after the match. Most tests set the balance
 * first, because StartMatch builds the first wave from it, then kill or leak units and let time
 * pass. The player's and the other side's waves share one wave number and one boss template, so a
 * wave ends only when both sides are clear.
 */
#include <set>

#include "battle/ui/in_game_ui_controller.h"
#include "support/units_test.h"

namespace {

using enum GameModeType;
using testing::ElementsAre;
using testing::Pair;

class WaveTest : public UnitsTest {
 protected:
  static Wave& MyWave() { return WaveController::Instance->PlayerWave; }

  static void KillAll(const Wave& wave) {
    // Walks a copy of the list, so that a kill may change wave.Units without breaking the loop.
    for (const Handle<WaveUnit> unit : std::vector(wave.Units)) unit->InstaKill();
  }
  // Kills every unit as it comes.
  [[nodiscard]] bool SlaughterUntil(const std::function<bool()>& condition) {
    return WaitUntil(
        [&] {
          // The condition is tested before the kills, so units present when it comes true are
          // spared.
          if (condition()) return true;
          KillAll(MyWave());
          KillAll(WaveController::Instance->EnemyWave);
          return false;
        },
        90);
  }

  void Leak(WaveUnit& unit) {
    // At this speed a unit runs the whole road within a few frames and costs its side health.
    unit.Movement.Speed = 1000;
    Frames(20);
  }

  Owner listener;
};

TEST_F(WaveTest, BossWavesAndFriendshipPointsFollowTheWaveNumber) {
  std::vector<int> bossWaves;
  for (int id = -2; id < 45; ++id) {
    // The id counts from zero, so id 9 is wave 10. Up to wave 30 each tenth wave has a boss, after
    // that each fifth, and ids below zero must give none.
    if (WaveController::IsItBossWaveCondition(id)) bossWaves.push_back(id + 1);
  }
  EXPECT_THAT(bossWaves, ElementsAre(10, 20, 30, 35, 40, 45));
  // A wave is worth one point up to 30, two up to 60 and three beyond: wave 61 gives 30 + 60 + 3 =
  // 93.
  for (const auto& [wave, points] : {std::pair(0, 0), {30, 30}, {31, 32}, {60, 90}, {61, 93}}) {
    EXPECT_EQ(WaveController::EarnedFriendshipPoints(wave), points);
  }
}

TEST_F(WaveTest, AWaveHasItsCountAndMixAndEndsWhenBothSidesAreClear) {
  BalanceData& balance = Balance(PVP);
  balance.StartGameFromWave = 5;
  balance.FirstWaveUnitsCount = 20;
  balance.UnitsIncreasePerWavePercent = 15;
  balance.SmallMonstersInWavePercent = 15;
  balance.BigMonstersInWavePercent = 25;
  std::map<int, int> sizes;
  // The key is -1 for a small monster, 0 for a normal one and 1 for a big one. The handler is
  // connected before the start so that the first spawn is counted too.
  MyWave().OnUnitSpawned.Connect(listener,
                                 [&](WaveUnit& unit) { ++sizes[AsMonster(unit)->IsBig - AsMonster(unit)->IsSmall]; });
  StartMatch({.hasWaves = true});
  const int mana = Game::Player->Energy;
  const Handle<Monster> last = Stand(Theirs(), 0.5f);
  // The sweeps leave this unit alive, which keeps the wave open after both sides have lost their
  // 32 units.
  last->IsInvulnerable = true;

  ASSERT_TRUE(SlaughterUntil([] { return MyWave().IsCompleted; }));
  // Wave 5 is four steps past the first: 20 * (1 + 4 * 0.15) = 32 units. 15 percent of 32 is 4.8,
  // cut to 4 small ones, 25 percent is 8 big ones, and the remaining 20 are normal.
  EXPECT_THAT(sizes, ElementsAre(Pair(-1, 4), Pair(0, 20), Pair(1, 8)));
  EXPECT_EQ(Game::Player->Energy, mana + 32 * balance.MonsterKillEnergyBounty);
  ASSERT_TRUE(SlaughterUntil([] { return Theirs().GetWave().UnitsKilled == 32; }));
  EXPECT_EQ(WaveController::PublicWaveNumber(), 5);

  last->IsInvulnerable = false;
  last->InstaKill();
  EXPECT_EQ(WaveController::PublicWaveNumber(), 6);
  EXPECT_TRUE(Game::IsFrozen);
  Wait(2.1f);
  EXPECT_TRUE(Game::IsPlaying());
}

TEST_F(WaveTest, ABossWaveRaisesTheBountyAndEveryKindComesBeforeAnyRepeats) {
  Balance(PVP).StartGameFromWave = 10;
  StartMatch({.hasWaves = true});
  ASSERT_EQ(MyWave().Units.size(), 1);
  EXPECT_TRUE(WaveController::BothBossesAlive());
  std::set kinds{WaveController::Boss};
  const int mana = Game::Player->Energy;
  ASSERT_TRUE(SlaughterUntil([] { return WaveController::PublicWaveNumber() == 11 && Game::IsPlaying(); }));
  Spawn(Mine())->InstaKill();
  EXPECT_EQ(Game::Player->Energy, mana + 110 + 20);

  for (int i = 0; i < 3; ++i) {
    // The insertion fails on a repeat, so with the boss of wave 10 this asks for four different
    // kinds in a row.
    EXPECT_TRUE(kinds.insert(WaveController::Boss).second);
    WaveController::Instance->SilentBossGeneration();
  }
}

TEST_F(WaveTest, InADuelAMonsterCostsOneHeartAndABossTwo) {
  StartMatch();
  const int health = Mine().Hero->Health, mana = Game::Player->Energy;
  Leak(*Spawn(Theirs()));
  Leak(*SpawnBoss(Mine(), BossTemplate::Kind::Poison));
  EXPECT_EQ(Theirs().Hero->Health, health - 1);
  EXPECT_EQ(Mine().Hero->Health, health - 2);
  EXPECT_EQ(Game::Player->Energy, mana);
  EXPECT_TRUE(Game::GameStarted);
}

TEST_F(WaveTest, PartnersShareEveryBountyAndOneLeakLosesOnce) {
  StartMatch({.mode = PVE});
  const int mine = Game::Player->Energy, theirs = Game::Enemy->Energy;
  const Handle<Monster> monster = Spawn(Theirs());
  monster->SetManaBountyMultiplier(1.55f);
  monster->InstaKill();
  EXPECT_EQ(Game::Player->Energy - mine, 15);
  EXPECT_EQ(Game::Enemy->Energy - theirs, 15);

  // Each end of the game adds an entry, so a loss reported twice would fail the check as surely as
  // a win.
  std::vector<bool> ends;
  Game::OnGameEnded.Connect(listener, [&](bool isWin) { ends.push_back(isWin); });
  Theirs().Hero->Health = 1;
  Leak(*Spawn(Theirs()));
  EXPECT_THAT(ends, ElementsAre(false));
}

TEST_F(WaveTest, NothingOfTheWavesOutlivesTheMatch) {
  Balance(PVE).StartGameFromWave = 10;
  StartMatch({.mode = PVE, .hasWaves = true});
  KillAll(MyWave());
  KillAll(Theirs().GetWave());
  ASSERT_FALSE(Game::InputsEnabled);
  // Both waves are dead and the inputs are off, so this monster is queued in the pause before the
  // next wave.
  MyWave().SpawnAdditionalMonster(Monster::kNormal, true, true);
  const Handle<WaveUnit> waiting = MyWave().Units.back();
  Wait(1.2f);
  Game::Loss();

  // Runs its full 10 s only if the lost match neither gives the inputs back nor brings the queued
  // monster to life.
  EXPECT_FALSE(WaitUntil([&] { return Game::InputsEnabled || (waiting && waiting->IsAlive); }, 10));
  EXPECT_FALSE(waiting);
  EXPECT_EQ(WaveController::PublicWaveNumber(), 10);
}

TEST_F(WaveTest, AMonsterRaisedBetweenTwoWavesGoesWithTheMatch) {
  StartMatch({.hasWaves = true});
  ASSERT_TRUE(SlaughterUntil([] { return WaveController::PublicWaveNumber() == 2; }));
  MyWave().SpawnAdditionalMonster(Monster::kNormal, false, false);
  const Handle<WaveUnit> straggler = MyWave().Units.back();
  EXPECT_FALSE(straggler->IsAlive);
  Wait(2.5f);
  EXPECT_TRUE(straggler->IsAlive);
  Game::Loss();
  Wait(1);
  EXPECT_FALSE(straggler);
}

TEST_F(WaveTest, TheNextConstantWaveWaitsForThePauseToEnd) {
  BalanceData& balance = Balance(EQUALITY);
  balance.FirstWaveUnitsCount = 1;
  balance.ConstantWavesDelay = 3;
  StartMatch({.mode = EQUALITY, .hasWaves = true});
  Wait(2);
  InGameUIController::Instance->PauseTheGame();
  EXPECT_FALSE(WaitUntil([] { return !Game::IsFrozen || WaveController::PublicWaveNumber() != 1; }, 6));
  InGameUIController::Instance->UnpauseTheGame();
  Wait(1);
  // 2 s before the pause and 1 s after it make up the delay of 3; the 6 s of pause do not count.
  EXPECT_EQ(WaveController::PublicWaveNumber(), 2);
}

TEST_F(WaveTest, AForcedBossThatDiesInAPauseIsFollowedByAnotherOnce) {
  Balance(EQUALITY).ForceBossSpawnCooldown = 3;
  StartMatch({.mode = EQUALITY, .hasWaves = true});
  ASSERT_TRUE(WaitUntil([] { return MyWave().BossesSpawned == 1 && Game::IsPlaying(); }, 10));
  const BossTemplate* first = WaveController::Boss;
  InGameUIController::Instance->PauseTheGame();
  KillAll(MyWave());
  // Longer than the cooldown of 3, yet no new boss may be chosen while the game is paused.
  Wait(5);
  EXPECT_EQ(WaveController::Boss, first);

  InGameUIController::Instance->UnpauseTheGame();
  Frames();
  const BossTemplate* second = WaveController::Boss;
  EXPECT_NE(second, first);
  // A further request while the second boss is already due must not replace it.
  WaveController::Instance->TryGenerateForceBoss();
  ASSERT_TRUE(WaitUntil([] { return MyWave().BossesSpawned == 2; }, 20));
  EXPECT_EQ(WaveController::Boss, second);
}

TEST_F(WaveTest, UnitsAheadAreDrawnInFrontAndBossesOverAll) {
  StartMatch();
  const Handle<Boss> boss = SpawnBoss(Mine(), BossTemplate::Kind::Poison);
  const Handle<Monster> zombie = Stand(Mine(), 0.3f), ahead = Stand(Mine(), 0.6f), behind = Stand(Mine(), 0.4f);
  zombie->TransformToZombie(0, 10, DamageSource::Default);
  for (const Handle<Monster> monster : {ahead, behind}) monster->Movement.SetCasting(false);
  Wait(0.3f);
  // The zombie stands furthest back but is drawn over both monsters, so its state outweighs its
  // place on the road.
  EXPECT_THAT((std::vector{behind->sortingOrder, ahead->sortingOrder, zombie->sortingOrder, boss->sortingOrder}),
              ElementsAre(15, 35, 55, 75));
}

}  // namespace
