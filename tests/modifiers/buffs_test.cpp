/*
 * Plays a rogue-like match and checks how the player's buffs change coins, mana, card damage and
 * the offers that follow a boss. Where a test needs exact results, it first writes its own numbers
 * into the shared BuffsData, then gives the buffs and reads the outcome through the controller's
 * static getters. Kills are reported to the controller by hand where only its counters matter,
 * while offers come from bosses that really die.
 */
#include <set>

#include "battle/units/boss.h"
#include "battle/waves/wave.h"
#include "modifiers/buffs/buffs_controller.h"
#include "shell/widgets/custom_ui_button.h"
#include "support/match_test.h"

namespace {

using BuffSystem::BuffsController;
using BuffSystem::BuffType;
using enum BuffType;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class Buffs : public MatchTest {
 protected:
  Buffs() { StartMatch({.mode = GameModeType::ROGUE_LIKE, .player = {.cards = {CardType::WIND}}}); }

  void Give(std::initializer_list<BuffType> kinds) {
    for (const BuffType kind : kinds) buffs.AddBuffToPlayer(me, kind);
  }
  void KillBoss() {
    const Handle<Boss> boss = Mine().SpawnBoss();
    ASSERT_TRUE(WaitUntil([&] { return boss->IsAlive; }, 5));
    boss->InstaKill();
  }
  // Reports one and the same monster again and again, since the controller counts calls and not
  // distinct monsters.
  void CountKills(int count) {
    const Handle<Monster> monster = Spawn(Mine());
    for (int i = 0; i < count; ++i) BuffsController::OnMonsterKilled(me, *monster);
  }

  // These references are bound before the constructor's body calls StartMatch, so the controller
  // and the player must exist once MatchTest is built and must stay the same objects when the
  // match starts.
  BuffsController& buffs = *BuffsController::Instance;
  BuffSystem::BuffsData& data = buffs.buffsData;
  Player& me = *Game::Player;
};

TEST_F(Buffs, WholeNumbersFoldByPriorityAndAreCutAfterEveryStep) {
  data.MoreGoldGoldAmplify = 0.5f;
  data.CollectorMonstersKillToAmplify = 5;
  data.CollectorCoinsAmplify = 3;
  data.NeedForManaMonstersKillToAmplify = 12;
  data.NeedForManaManaAmplifyPercent = 0.5f;
  Give({MORE_GOLD, COLLECTOR, NEED_FOR_MANA});
  CountKills(12);
  // Twelve kills make 12 / 5 = 2 full steps of 3 coins, and 160.5 is cut to 160, although
  // MORE_GOLD was given before COLLECTOR.
  EXPECT_EQ(BuffsController::GetMatchCoinsReward(me, 101), 160) << "(101 + 6) * 1.5, not 151 + 6";
  // The twelfth kill readies one raised payment, 7 * 1.5 = 10.5 cut to 10. Asking for it uses it
  // up, so the same call then returns 7.
  EXPECT_EQ(BuffsController::GetManaForUnit(me, 7), 10);
  EXPECT_EQ(BuffsController::GetManaForUnit(me, 7), 7);
  EXPECT_EQ(BuffsController::GetMatchCoinsReward(*Game::Enemy, 101), 101);
}

TEST_F(Buffs, DamageBuffsCompoundAndEachKeepsItsOwnCount) {
  data.HeavyDutyCardsDamageAmplify = 0.5f;
  data.AccumulationAmplifyPercent = 0.25f;
  data.AccumulationMonstersKillToAmplify = 10;
  data.WellAimedDamageAmplifyPercent = 1;
  data.WellAimedAmplifyShotsInterval = 2;
  Give({HEAVY_DUTY, ACCUMULATION, WELL_AIMED});
  CountKills(25);
  Cell& shooter = Put(Mine(), 0, CardType::WIND);
  Cell& other = Put(Mine(), 1, CardType::WIND);
  std::vector<float> hits;
  for (Cell* cell : {&shooter, &other, &shooter, &shooter}) {
    BuffsController::OnCardPreShoot(*cell);
    hits.push_back(BuffsController::GetCardShotDamage(me, *cell, 100));
  }
  // 25 kills hold two full tens, so the factor is 1.5 * (1 + 2 * 0.25) = 2.25. Only the shooter's
  // own second shot is doubled; with a count shared by both cells, the other card's shot would
  // have been.
  EXPECT_THAT(hits, ElementsAre(225, 225, 450, 225));
}

TEST_F(Buffs, TimedBuffsCountOnlyWhileTheMatchRuns) {
  data.WinnerDuration = data.ReinforcementCooldown = 2;
  data.WinnerCardsDamageAmplifyPercent = 1;
  data.ReinforcementCardsSpawnCount = 20;
  data.ReinforcementCardsLevel = 3;
  Give({WINNER, REINFORCEMENT});
  const auto damage = [&] { return BuffsController::GetCardShotDamage(me, CellAt(Mine(), 0), 100); };
  EXPECT_EQ(damage(), 100);

  Game::FreezeTheGame();
  BuffsController::OnBossKilled(me, Mine().SpawnBoss());
  // Longer than both two-second timers, so either would have run out if frozen time counted.
  Wait(3);
  EXPECT_EQ(damage(), 200);
  EXPECT_TRUE(Mine().GetCellsWithCards().empty());

  Mine().UnitsParent().DestroyChildren();
  buffs.OnBuffPicked(buffs.Offer().back());
  ASSERT_TRUE(WaitUntil(Game::IsPlaying, 10));
  // The buff just picked may change the damage too, so the baseline is half of what is dealt while
  // WINNER still doubles it.
  const float withoutWinner = damage() / 2;
  Wait(2.2f);
  EXPECT_EQ(damage(), withoutWinner);
  EXPECT_TRUE(Mine().GetEmptyCells().empty());
  EXPECT_EQ(Mine().MaxCardLevel, 3) << "the field buffs were refreshed at the real level";
}

TEST_F(Buffs, OffersAvoidRepeatsHoldGreedBackAndRunThePoolDry) {
  std::set<BuffType> owned;
  std::vector<BuffType> passedOver;
  for (int boss = 0; boss < data.BuffsPickForDoublePickUnlock; ++boss) {
    KillBoss();
    ASSERT_EQ(std::set(buffs.Offer().begin(), buffs.Offer().end()).size(), 3u);
    for (const BuffType kind : buffs.Offer()) {
      EXPECT_TRUE(kind != GREED && !owned.contains(kind));
      EXPECT_THAT(passedOver, Not(Contains(kind)));
    }
    owned.insert(buffs.Offer().front());
    buffs.OnBuffPicked(buffs.Offer().front());
    // Taken after the pick: whatever the offer still holds now must be absent from the next one.
    passedOver = buffs.Offer();
  }

  KillBoss();
  ASSERT_EQ(buffs.Offer().front(), GREED);
  buffs.OnBuffPicked(GREED);
  KillBoss();
  buffs.OnBuffPicked(buffs.Offer().front());
  EXPECT_TRUE(BuffsController::IsChooseWindowOpen()) << "Greed allows a second pick";
  buffs.OnBuffPicked(buffs.Offer().front());
  EXPECT_FALSE(BuffsController::IsChooseWindowOpen());

  // Owning every kind listed in BuffInfos empties the pool, so the next boss opens no window at
  // all.
  for (const auto& info : data.BuffInfos) Give({info.Type});
  KillBoss();
  EXPECT_FALSE(BuffsController::IsChooseWindowOpen()) << "nothing is left to offer";
}

TEST_F(Buffs, AChoiceLeftOpenByTheEndOfTheMatchDoesNothingMore) {
  KillBoss();
  buffs.RefreshBuffs();
  buffs.RefreshBuffs();
  Wait(1);
  EXPECT_FALSE(FindVisible("buffs/reroll"));

  Game::Loss();
  Wait(1);
  // Read after the loss, because the late pick and reroll below must leave the buttons as the end
  // of the match left them.
  const bool buttonsWork = CustomUIButton::GlobalInteractable;
  buffs.OnBuffPicked(buffs.Offer().front());
  buffs.RefreshBuffs();
  EXPECT_FALSE(FindVisible("buffs") || Game::InputsEnabled);
  EXPECT_EQ(CustomUIButton::GlobalInteractable, buttonsWork);
  EXPECT_TRUE(buffs.CurrentBuffs(me).empty());
}

}  // namespace
