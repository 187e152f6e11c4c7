/*
 * Puts poison, drain, slows, nets, fear and the zombie state on units that stand or walk in a
 * running match, then checks health, speed, colour and icon at chosen moments. Each test starts
 * its own match first, since the units are placed in it. Waits are picked to end just before or
 * just after an effect runs out.
 */
#include "battle/units/look/unit_graphic.h"
#include "battle/units/look/unit_status.h"
#include "support/units_test.h"

namespace {

using UnitEffectsTest = UnitsTest;

const DamageSource& kPlain = DamageSource::Default;

TEST_F(UnitEffectsTest, PoisonAndDrainTickAtOnceAndRunThroughAFreeze) {
  StartMatch();
  const Handle<Monster> poisoned = Stand(Mine(), 0.3f, 1000), drained = Stand(Mine(), 0.6f, 1000);
  Game::FreezeTheGame();
  poisoned->DebuffHandler().SetPoison(10, 1, kPlain);
  // The stronger poison takes over from the first: 1000 - 1 - 100 = 899 at once, then exactly 200
  // more, which leaves no room for a further tick of 1.
  poisoned->DebuffHandler().SetPoison(2.5f, 100, kPlain);
  drained->DebuffHandler().SetLifeDrain(2, 5, kPlain);
  EXPECT_EQ(poisoned->Health, 899);
  EXPECT_EQ(drained->Health, 990);
  Wait(7);
  EXPECT_EQ(poisoned->Health, 699);
  EXPECT_EQ(drained->Health, 910);
  EXPECT_EQ(poisoned->Graphic().color, Color::White());
}

TEST_F(UnitEffectsTest, ASlowThatReplacesAnotherUndoesItFirst) {
  StartMatch();
  const Handle<Monster> monster = Stand(Mine(), 0.3f);
  UnitDebuffHandler& debuffs = monster->DebuffHandler();
  debuffs.SetSlow(10, 50, true);
  EXPECT_FLOAT_EQ(monster->Movement.SpeedDecrease, monster->Movement.Speed / 2);
  // The half speed taken by the first slow has to be given back here, or the monster would stay
  // slow for good.
  debuffs.SetSlow(1, UnitDebuffHandler::kFreezeLookOnly, true);
  EXPECT_EQ(monster->Movement.SpeedDecrease, 0);
  Wait(0.3f);
  EXPECT_NE(monster->Graphic().color, Color::White());
  debuffs.SetSlow(1, 20, false);
  EXPECT_EQ(monster->Graphic().color, Color::White());
  Wait(1.1f);
  EXPECT_EQ(monster->Movement.SpeedDecrease, 0);
}

TEST_F(UnitEffectsTest, ANetHoldsAScytheKillsAndBossesKnowNoFear) {
  StartMatch();
  const Handle<Monster> monster = Spawn(Mine());
  monster->DebuffHandler().SetNet(1);
  EXPECT_EQ(DistanceCovered(*monster, 0.9f), 0);
  // The net has 0.1 s left, so about 0.4 s of this half second is walked.
  EXPECT_GT(DistanceCovered(*monster, 0.5f), 0.3f);
  monster->DebuffHandler().WarDeamonInstaKill(false);
  Wait(0.4f);
  EXPECT_TRUE(monster->IsAlive);
  Wait(0.2f);
  EXPECT_FALSE(monster->IsAlive);

  const Handle<Boss> boss = SpawnBoss(Mine(), BossTemplate::Kind::Poison);
  boss->DebuffHandler().SetScare(100, 5, false);
  EXPECT_EQ(boss->Movement.SpeedScareMultiplier, 0);
  EXPECT_LT(boss->DebuffHandler().LastFearDebuff, 0);
}

TEST_F(UnitEffectsTest, AZombieBitesEachPasserByOfItsSideOnceAndCountsOnlyMatchTime) {
  StartMatch();
  const Handle<Monster> zombie = Stand(Mine(), 0.1f);
  zombie->Movement.SetCasting(false);
  zombie->TransformToZombie(30, 4, kPlain);
  const Handle<Monster> neighbour = Spawn(Mine(), 100), stranger = Stand(Theirs(), 0.1f, 100);
  stranger->SetLocalPosition(zombie->LocalPosition());
  EXPECT_EQ(DistanceCovered(*zombie, 3), 0);
  EXPECT_EQ(neighbour->Health, 70);
  EXPECT_EQ(stranger->Health, 100);

  // Three of the zombie's four seconds are used up. The frozen three must not count, so one second
  // remains and the last half second of the next wait is walked.
  Game::FreezeTheGame();
  Wait(3);
  Game::UnfreezeTheGame();
  EXPECT_TRUE(zombie->IsZombie);
  EXPECT_GT(DistanceCovered(*zombie, 1.5f), 0.3f);
  EXPECT_TRUE(zombie->IsTargetable && !zombie->IsInvulnerable);
}

TEST_F(UnitEffectsTest, AUnitIsInvulnerableWhileEitherTheBuffOrTheZombieStateRuns) {
  StartMatch();
  // Each order is tried: at 1.5 s one of the two has ended, at 2.1 s both have.
  for (const auto& [buff, zombie] : {std::pair(1.0f, 2.0f), std::pair(2.0f, 1.0f)}) {
    const Handle<Monster> monster = Stand(Mine(), 0.3f);
    monster->DebuffHandler().SetInvulnerable(buff);
    monster->TransformToZombie(0, zombie, kPlain);
    Wait(1.5f);
    EXPECT_TRUE(monster->IsInvulnerable) << buff;
    Wait(0.6f);
    EXPECT_FALSE(monster->IsInvulnerable) << buff;
  }
}

TEST_F(UnitEffectsTest, TheIconShowsTheNewestStatusAndFireHoldsTheOthers) {
  StartMatch();
  UnitStatus& status = Stand(Mine(), 0.3f)->Status();
  const Owner fire;
  status.SetNetStatus(3);
  status.SetFearStatus(1);
  status.SetMeteorStatus(fire, true);
  // Longer than the net's 3 s and the fear's 1 s, yet both still show in turn once the fire is
  // gone.
  Wait(4);
  EXPECT_EQ(status.Icon().ToText(), "units/status_fire");
  status.SetMeteorStatus(fire, false);
  EXPECT_EQ(status.Icon().ToText(), "units/status_fear");
  Wait(1.5f);
  EXPECT_EQ(status.Icon().ToText(), "units/status_teleport");
  Wait(2);
  EXPECT_FALSE(status.IsActive());
}

}  // namespace
