/*
 * Plays road cards in a running match and checks what they do to the units there: health lost,
 * places moved to, and objects left on the road. A test begins a match with its cards, then lays a
 * card in a cell or merges it with Merge, and lets game time pass through Wait, Frames, NextHit or
 * WaitUntil. Nothing happens between those calls, so the order of setup, waiting and checking is
 * part of each test. Expected figures are read through Number, which follows the card's current
 * GameLevel, so they must be read at the level that the hit will use. The fixture's dummy is
 * shared by the helpers and is killed first where a test needs an empty road.
 */
#include <gmock/gmock.h>

#include <ranges>

#include "battle/units/waypoints_movement.h"
#include "cards/shot_test.h"
#include "cards/traps/trap.h"
#include "cards/walkers/walker.h"
#include "core/time.h"
#include "engine/particles/particles.h"
#include "engine/render/sprite.h"

namespace {

// The cards that act on the road itself: with walkers, strikes, beams, traps and areas.
class RoadCards : public ShotTest {
 protected:
  // In seconds, and used as the limit for anything that travels the road. Several tests wait this
  // long and then take the walker's work as finished, so it has to exceed a full walk from end to
  // end.
  static constexpr float kLongestWalk = 15;
  // Right beside the middle of the road, where the dummy stands.
  static constexpr int kRoadsideCell = 12;

  // Counts from full health, so it adds up every hit since the unit appeared. A test that wants a
  // single hit takes NextHit or subtracts an earlier reading.
  static float Lost(Handle<WaveUnit> unit) { return unit->MaxHealth - unit->Health; }

  // The card is cleared away afterwards, so that nothing shoots.
  static void Merge(CardType kind, int fieldLevel = 1) {
    // Whatever the merge sends out is on the road as soon as this returns, so callers may look at
    // OnRoad without waiting. Cell 7 is emptied on the way, so a card already laid there does not
    // survive a call.
    MergeIntoItself(Lay(Mine(), 7, kind, fieldLevel));
    CellAt(Mine(), 7).ResetCell(false);
  }

  // Far beyond what a match allows, to make a chance certain or a slow total.
  static void PowerUpUntil(CardType kind, const std::string& name, float value) {
    while (Number(kind, name) < value) ++CardOf(Mine(), kind).GameLevel;
  }

  // The oldest first.
  template <class Object = FieldObject>
  static std::vector<Handle<Object>> OnRoad(const FieldSide& side = Mine()) {
    // Inactive children are passed over, as pooled objects may still hang under the same parent.
    // The result holds handles, which turn false once their object is gone, and it is a snapshot:
    // objects that appear later are not added.
    std::vector<Handle<Object>> objects;
    for (Node* child : side.UnitsParent().Children()) {
      if (auto* object = dynamic_cast<Object*>(child); object && object->IsActive()) objects.emplace_back(*object);
    }
    return objects;
  }

  // It stands there, wherever its own road runs.
  Handle<Monster> StandAt(FieldSide& side, Vec2 place) {
    // Stand picks a spot at 0.05 of this side's road, and then only the world position is
    // overwritten. The unit therefore still belongs to the given side, even when it is put on the
    // other side's road.
    const Handle<Monster> monster = Stand(side, 0.05f);
    monster->SetWorldPosition(place);
    return monster;
  }

  // The dummy dies, and its pool hands the same object out again near the portal.
  Handle<Monster> Respawn() {
    // The address is kept as a plain pointer because it must be compared after the unit's life has
    // ended. If the pool handed out another object, checks for leftovers from the last life would
    // pass without proving anything, hence the expectation below. The dummy handle is not renewed
    // here; a caller that goes on using it must assign a new unit.
    const Monster* const body = &*dummy;
    dummy->InstaKill();
    dummy->DestroyUnit();
    Frames();
    const Handle<Monster> reborn = Stand(Mine(), 0.05f);
    EXPECT_EQ(&*reborn, body);
    return reborn;
  }
};

TEST_F(RoadCards, TornadoHurtsEveryUnitOfItsRoadOnce) {
  Begin({TORNADO});
  const Handle<Monster> other = Stand(Mine(), 0.2f);
  const Handle<Monster> theirs = Stand(Theirs(), 0.5f);
  Merge(TORNADO);
  Wait(kLongestWalk);
  EXPECT_NEAR(Lost(dummy), Number(TORNADO, "Tornado_Damage"), kTolerance);
  EXPECT_NEAR(Lost(other), Number(TORNADO, "Tornado_Damage"), kTolerance);
  EXPECT_EQ(Lost(theirs), 0);
}

TEST_F(RoadCards, PoisonBallRollsOneBallAtATime) {
  Begin({POISON_BALL});
  Cell& cell = Lay(Mine(), 7, POISON_BALL);
  while (Number(POISON_BALL, "Ball_Chance") < 100 && cell.Card->GameLevel < 200) ++cell.Card->GameLevel;
  // All hundred calls fall in the same moment, while the cell's first ball is still under way, so
  // the total loss must be that of one ball.
  for (int shot = 0; shot < 100; ++shot) cell.CardBehaviour()->OnCardShoot(cell);
  Wait(kLongestWalk);
  EXPECT_NEAR(Lost(dummy), Number(POISON_BALL, "Ball_Damage"), 1);
}

TEST_F(RoadCards, BombeoSendsABombForEachLevelAndEachBlowsUpAtTheFirstUnit) {
  Begin({BOMBEO});
  const Handle<Monster> behind = Stand(Mine(), 0.1f);
  Merge(BOMBEO, 2);
  const float blast = NextHit(dummy, kLongestWalk);
  // Only a lower bound, because a merge at field level 2 may add to the plain damage. The exact
  // check is the one below: two bombs, each worth the measured blast, and nothing for the unit
  // behind.
  EXPECT_GE(blast, Number(BOMBEO, "Blast_Damage") - kTolerance);
  Wait(kLongestWalk);
  EXPECT_NEAR(Lost(dummy), 2 * blast, kTolerance);
  EXPECT_EQ(Lost(behind), 0);
}

TEST_F(RoadCards, MagicianStrikesEveryUnitAndThrowsThemBack) {
  Begin({MAGICIAN});
  const Handle<Monster> other = Stand(Mine(), 0.9f);
  const Vec2 before = other->WorldPosition();
  Merge(MAGICIAN);
  Wait(3);
  EXPECT_NEAR(Lost(dummy), Number(MAGICIAN, "Spell_Damage"), kTolerance);
  EXPECT_NEAR(Lost(other), Number(MAGICIAN, "Spell_Damage"), kTolerance);
  EXPECT_GT(glm::distance(before, other->WorldPosition()), 0.5f);
}

TEST_F(RoadCards, MeteorFallsOnTheFrontUnitAndThenBurnsForItsTime) {
  Begin({METEOR});
  const Handle<Monster> behind = Stand(Mine(), 0.1f);
  Merge(METEOR);
  // Each NextHit call waits for the following loss, so the first reads the impact and the second
  // the first tick of the fire. Once the burn time has passed, it finds no hit and returns 0.
  EXPECT_NEAR(NextHit(dummy), Number(METEOR, "Fall_Damage"), kTolerance);
  EXPECT_NEAR(NextHit(dummy), Number(METEOR, "Damage_Per_Second"), kTolerance);
  Wait(Number(METEOR, "Burn_Time"));
  EXPECT_EQ(NextHit(dummy), 0);
  EXPECT_EQ(Lost(behind), 0);
}

TEST_F(RoadCards, ThorHammerAnswersTheOtherSidesMergeAndNoUnitIsStruckTwiceAtOnce) {
  Begin({THOR_HAMMER});
  const Handle<WaveUnit> boss = StandBoss(Mine());
  // Three hammers answer within one instant, yet the loss must equal a single share. The share is
  // a percentage of full health: 20 on a unit with 500 health would take 100, not 300.
  for (const int index : {0, 1, 2}) {
    Cell& cell = Lay(Mine(), index, THOR_HAMMER);
    cell.CardBehaviour()->OnEnemyCardsMerged(cell);
  }
  EXPECT_NEAR(Lost(dummy), dummy->MaxHealth * Number(THOR_HAMMER, "Thunder_Share") / 100, 1);
  EXPECT_NEAR(Lost(boss), boss->MaxHealth * Number(THOR_HAMMER, "Boss_Thunder_Share") / 100, 1);
}

TEST_F(RoadCards, TeleportSendsAMonsterBackToThePortalButNeverABoss) {
  Begin({TELEPORT});
  Cell& cell = Lay(Mine(), 7, TELEPORT);
  // Teleporting is a matter of chance, so up to 150 shots are tried, stopping as soon as the
  // unit's teleport time changes. That time is the evidence, since a position alone could change
  // for other reasons.
  const auto isSentBack = [&](Handle<WaveUnit> unit) {
    const double before = unit->Movement.LastTeleportingTime;
    for (int shot = 0; shot < 150 && unit->Movement.LastTeleportingTime == before; ++shot) DamageOf(cell);
    return unit->Movement.LastTeleportingTime != before;
  };
  ASSERT_TRUE(isSentBack(dummy));
  Wait(1);
  EXPECT_LT(glm::distance(dummy->WorldPosition(), Mine().SpawnPoint()), 0.5f);

  // The dummy has to die first, or it could take the shots meant for the boss.
  dummy->GetDamage(WaveUnit::kLethalDamage, cell.Card->Definition().DamageSource, 100, 0, nullptr);
  const Handle<WaveUnit> boss = StandBoss(Mine());
  const double never = boss->Movement.LastTeleportingTime;
  for (int shot = 0; shot < 60; ++shot) {
    Launch(cell);
    NextHit(boss);
  }
  EXPECT_EQ(boss->Movement.LastTeleportingTime, never);
}

TEST_F(RoadCards, LaserBurnsHarderWithEachTickOnTheSameUnit) {
  Begin({LASER});
  Cell& cell = Lay(Mine(), 7, LASER);
  const float first = DamageOf(cell);
  // The ramp is the difference between two measured ticks, and the third tick must continue the
  // line: 10 and 12 give a ramp of 2, so 14 is expected. The wider tolerance allows for the error
  // of each reading carried into the sum.
  const float ramp = NextHit(dummy) - first;
  EXPECT_NEAR(first, Number(LASER), kTolerance);
  EXPECT_GT(ramp, 0);
  EXPECT_NEAR(NextHit(dummy), first + 2 * ramp, 3 * kTolerance);

  cell.ResetCell(false);
  EXPECT_EQ(NextHit(dummy), 0);
}

TEST_F(RoadCards, EyeKillsOneMonsterForEachLevelAndOnlyWoundsABoss) {
  Begin({EYE});
  // With the dummy this makes three monsters, so a stare at level 2 leaves exactly one. The second
  // stare then meets that one and the boss: the monster dies, and the boss is the single unit left
  // in the order.
  for (const float share : {0.2f, 0.8f}) Stand(Mine(), share);
  const auto stare = [&](int fieldLevel) {
    Merge(EYE, fieldLevel);
    Wait(4);
  };
  stare(2);
  EXPECT_EQ(Mine().GetUnitsOrder().size(), 1u);

  const Handle<WaveUnit> boss = StandBoss(Mine());
  stare(2);
  ASSERT_EQ(Mine().GetUnitsOrder().size(), 1u);
  EXPECT_GT(Lost(boss), 0);
}

TEST_F(RoadCards, AMineBlowsUpUnderAWalkingUnit) {
  Begin({GOBLIN_MINE});
  Put(Mine(), 7, GOBLIN_MINE);
  // Long enough for one mine and too short for a second. The cell is then cleared so that neither
  // shots nor further mines add to the damage.
  Wait(Number(GOBLIN_MINE, "Mine_Interval") + 0.2f);
  CellAt(Mine(), 7).ResetCell(false);
  const float damage = Number(GOBLIN_MINE, "Blast_Damage");
  const Handle<Monster> walker = Spawn(Mine());
  EXPECT_TRUE(WaitUntil([&] { return Lost(walker) + Lost(dummy) > 0; }, Number(GOBLIN_MINE, "Mine_Time")));
  // Either unit may be the one that sets the mine off, and the blast may reach both. The larger
  // loss is therefore compared with one blast, not the sum.
  EXPECT_NEAR(std::max(Lost(walker), Lost(dummy)), damage, kTolerance);
}

// Mines come back to a pool of their side, and one laid again must be as good as new: armed, seen, without the smoke
// of its last blast, and hurting by the card's damage of now.
TEST_F(RoadCards, AMineLaidAgainBlowsUpLikeANewOne) {
  Begin({GOBLIN_MINE});
  std::vector<Handle<Monster>> walkers;
  const auto totalLost = [&] {
    float lost = Lost(dummy);
    // A walker that has died or left the road has an empty handle and counts as 0, so it is never
    // read through.
    for (const Handle<Monster>& walker : walkers) lost += walker ? Lost(walker) : 0;
    return lost;
  };
  const auto layOneAndBlowItUp = [&]() -> const Trap* {
    Put(Mine(), 7, GOBLIN_MINE);
    Wait(Number(GOBLIN_MINE, "Mine_Interval") + 0.2f);
    CellAt(Mine(), 7).ResetCell(false);
    const std::vector<Handle<Trap>> laid = OnRoad<Trap>();
    EXPECT_EQ(laid.size(), 1u);
    if (laid.empty()) return nullptr;
    Trap& mine = *laid.front();
    EXPECT_TRUE(mine.FindInChildren<Sprite>()->visible);
    const auto* smoke = mine.FindInChildren<Particles>();
    EXPECT_TRUE(!smoke || !smoke->IsActive());

    // Walkers hurt in the first round still count in the total, so each round measures only what
    // is added after this point.
    const float before = totalLost();
    const float damage = Number(GOBLIN_MINE, "Blast_Damage");
    walkers.push_back(Spawn(Mine()));
    EXPECT_TRUE(WaitUntil([&] { return totalLost() > before; }, Number(GOBLIN_MINE, "Mine_Time")));
    EXPECT_NEAR(totalLost() - before, damage, kTolerance);
    // The smoke clears and the mine goes back.
    EXPECT_TRUE(WaitUntil([&] { return OnRoad<Trap>().empty(); }, 2));
    return &mine;
  };

  const Trap* const first = layOneAndBlowItUp();
  // Raising the level between the rounds makes the second blast differ from the first, so a reused
  // mine that kept its old damage would be noticed.
  CardOf(Mine(), GOBLIN_MINE).GameLevel += 3;
  const Trap* const second = layOneAndBlowItUp();
  // Equal addresses show that the second round really ran on the pooled mine and not on a fresh
  // one.
  EXPECT_EQ(first, second);
}

// A mine pushed off its side's full list fades, even when a unit has just lit its fuse.
TEST_F(RoadCards, AMineSetOffAsANewerOnePushesItOutFadesUnexploded) {
  Begin({GOBLIN_MINE});
  dummy->InstaKill();
  Put(Mine(), 7, GOBLIN_MINE, 6);
  const float interval = Number(GOBLIN_MINE, "Mine_Interval");
  const auto most = static_cast<size_t>(Number(GOBLIN_MINE, "Most_Mines"));
  // Two rounds fill the list. This wait and the next add up to three intervals less 0.1 seconds,
  // so the unit steps on the oldest mine a tenth of a second before the third round pushes that
  // mine out.
  Wait(2 * interval + 0.2f);
  const std::vector<Handle<Trap>> laid = OnRoad<Trap>();
  ASSERT_EQ(laid.size(), most);

  // The next round is due just after the oldest mine's fuse is lit.
  Wait(interval - 0.3f);
  const Handle<Trap> oldest = laid.front();
  StandAt(Mine(), oldest->WorldPosition());
  // The handle is tested first, because the mine may disappear while this is being polled.
  const auto blows = [&] {
    const auto* smoke = oldest ? oldest->FindInChildren<Particles>() : nullptr;
    return smoke && smoke->IsActive();
  };
  EXPECT_FALSE(WaitUntil(blows, 1));
  EXPECT_FALSE(oldest);
}

TEST_F(RoadCards, ARuneHoldsAUnitUntilItFades) {
  Begin({MAGIC_RUNES});
  Put(Mine(), 7, MAGIC_RUNES);
  Wait(Number(MAGIC_RUNES, "Rune_Interval") + 0.2f);
  CellAt(Mine(), 7).ResetCell(false);
  // Wherever the rune lies, one of these is about to step on it.
  std::vector<Handle<Monster>> walkers;
  // The units stand at every twentieth of the road from 0.05 to 0.9. Releasing them from casting
  // lets them walk, so one soon reaches the rune wherever it was laid.
  for (int i = 1; i < 19; ++i) walkers.push_back(Stand(Mine(), static_cast<float>(i) / 20));
  for (const Handle<Monster>& walker : walkers) walker->Movement.SetCasting(false);
  const auto isHurt = [](Handle<Monster> walker) { return Lost(walker) > 0; };
  ASSERT_TRUE(WaitUntil([&] { return std::ranges::any_of(walkers, isHurt); }, 1));

  const Handle<Monster> held = *std::ranges::find_if(walkers, isHurt);
  const Vec2 place = held->WorldPosition();
  EXPECT_NEAR(Lost(held), Number(MAGIC_RUNES, "Rune_Damage"), kTolerance);
  // Everyone but the held unit is stopped by casting. The held one is free to walk, so only the
  // rune can account for its standing still, and its moving on later shows that the rune has let
  // go.
  for (const Handle<Monster>& walker : walkers) walker->Movement.SetCasting(walker != held);
  Wait(0.2f);
  EXPECT_EQ(held->WorldPosition(), place);
  Wait(Number(MAGIC_RUNES, "Rune_Time"));
  EXPECT_NE(held->WorldPosition(), place);
}

TEST_F(RoadCards, BlackHoleSlowsOnlyThoseWhoWalkPastIt) {
  Begin({BLACK_HOLE});
  Lay(Mine(), kRoadsideCell, BLACK_HOLE);
  const Handle<Monster> walker = Spawn(Mine());
  // Measuring a step also advances the game, so each poll of walksAt moves the walker on.
  const auto step = [&] {
    const Vec2 from = walker->WorldPosition();
    Frames();
    return glm::distance(from, walker->WorldPosition());
  };
  Wait(0.2f);
  const float free = step();
  const float slowed = free * (1 - Number(BLACK_HOLE, "Slow") / 100);
  // A slow of 30 turns a free step of 0.10 into 0.07, matched to within a hundredth of the free
  // step. The length is captured by value because the returned lambda outlives this call's
  // parameter. The slowed step has to be seen before the free one is looked for again.
  const auto walksAt = [&](float length) { return [&, length] { return std::abs(step() - length) < free / 100; }; };
  EXPECT_TRUE(WaitUntil(walksAt(slowed), kLongestWalk));
  EXPECT_TRUE(WaitUntil(walksAt(free), kLongestWalk));
}

TEST_F(RoadCards, SwordsSlashTheUnitsWithinReachButNoOthers) {
  Begin({SWORDS});
  Stand(Mine(), 0.95f);  // It takes the shots.
  Put(Mine(), kRoadsideCell, SWORDS);
  const Handle<Monster> far = Stand(Mine(), 0.85f);
  // The unit at 0.95 leads and draws the shots, so the dummy's loss can only come from a slash.
  EXPECT_NEAR(NextHit(dummy, 5), Number(SWORDS), kTolerance);
  EXPECT_EQ(Lost(far), 0);
}

TEST_F(RoadCards, EachShootsTheStandardShot) {
  const std::vector kinds{POISON_BALL, TORNADO,     BOMBEO,      MAGICIAN, METEOR,    EYE,
                          TELEPORT,    MAGIC_RUNES, THOR_HAMMER, SWORDS,   BLACK_HOLE};
  Begin(kinds);
  for (const CardType kind : kinds) {
    Cell& cell = Lay(Mine(), 7, kind);
    // The shot is asked of the card's definition directly, so the check does not depend on
    // cooldowns or on the card's own road effect.
    cell.Card->Definition().OnCardShoot(cell, *cell.Card);
    EXPECT_NEAR(NextHit(dummy), Number(kind), kTolerance) << EnumName(kind);
  }
}

TEST_F(RoadCards, BallsKeepASecondApartAndACellWaitsUntilItsBallHasReachedThePortal) {
  Begin({POISON_BALL});
  PowerUpUntil(POISON_BALL, "Ball_Chance", 100);
  Cell& first = Lay(Mine(), 7, POISON_BALL);
  Cell& second = Lay(Mine(), 8, POISON_BALL);
  const auto roll = [](Cell& cell) { cell.CardBehaviour()->OnCardShoot(cell); };
  // Both cells roll at once, but the second ball is held back: one ball is on the road after 0.9
  // seconds and two after 1.1.
  roll(first);
  roll(second);
  Wait(0.9f);
  ASSERT_EQ(OnRoad<Walker>().size(), 1u);
  const Handle<Walker> ball = OnRoad<Walker>().front();
  Wait(0.2f);
  EXPECT_EQ(OnRoad<Walker>().size(), 2u);

  ASSERT_TRUE(ball->IsTravelling());
  // The first cell's ball is still travelling, so this roll must add nothing. The total further
  // down proves it, staying at two balls' damage and not three.
  roll(first);
  ASSERT_TRUE(WaitUntil([&] { return !ball->IsTravelling(); }, kLongestWalk));
  EXPECT_NEAR(glm::distance(ball->WorldPosition(), Mine().SpawnPoint()), 0.4f, 0.001f);
  Wait(kLongestWalk);
  EXPECT_NEAR(Lost(dummy), 2 * Number(POISON_BALL, "Ball_Damage"), kTolerance);

  roll(first);
  Frames(2);
  EXPECT_EQ(OnRoad<Walker>().size(), 1u);
}

TEST_F(RoadCards, AWalkerWaitsOutAPauseButNotTheBreakBetweenWavesAndHurtsNobodyTwice) {
  Begin({TORNADO});
  Merge(TORNADO);
  const Handle<Walker> tornado = OnRoad<Walker>().at(0);
  // Walkers set out from the last waypoint and move towards the portal, against the units'
  // direction.
  const Vec2 start = Mine().Waypoints().back();
  Game::FreezeTheGame();
  Game::FreezeObjects();
  Wait(1);
  EXPECT_EQ(tornado->WorldPosition(), start);
  // Only the objects are released. The game itself stays frozen, and the tornado must walk on and
  // hurt the dummy all the same.
  Game::UnfreezeObjects();
  ASSERT_GT(NextHit(dummy, kLongestWalk), 0);

  // Thrown back into its way.
  dummy->SetWorldPosition(Mine().Waypoints().front());
  EXPECT_EQ(NextHit(dummy, kLongestWalk), 0);
  EXPECT_FALSE(tornado);
}

TEST_F(RoadCards, BombsAndMagiciansHitHarderByTheLevelThatWasMerged) {
  // The entries are percentages added by field level, counted from 1: level 2 takes 50, and 200
  // plus half of it is 300.
  EXPECT_EQ((DamageByLevel{{0, 50, 100}}.Apply(200, 2)), 300);
  Begin({BOMBEO, MAGICIAN});
  for (const CardType kind : {BOMBEO, MAGICIAN}) {
    const auto hitAt = [&](int fieldLevel) {
      Merge(kind, fieldLevel);
      const float hit = NextHit(dummy, kLongestWalk);
      // A merge at level 3 sends more than one bomb. Waiting here lets the rest finish, so that
      // they are not mistaken for the next measurement's hit.
      Wait(4);
      return hit;
    };
    const float plain = hitAt(1);
    EXPECT_NEAR(plain, Number(kind, kind == BOMBEO ? "Blast_Damage" : "Spell_Damage"), kTolerance);
    EXPECT_GT(hitAt(3), plain) << EnumName(kind);
  }
}

// Runs the same test with the other side as a rival in PVP and as a partner in PVE.
class RoadCardsOfTwoSides : public RoadCards, public testing::WithParamInterface<GameModeType> {};
INSTANTIATE_TEST_SUITE_P(Modes, RoadCardsOfTwoSides, testing::Values(GameModeType::PVP, GameModeType::PVE));

TEST_P(RoadCardsOfTwoSides, BombsMinesAndSwordsTouchAPartnersUnitsButNotARivals) {
  Begin({BOMBEO, GOBLIN_MINE, SWORDS}, {.mode = GetParam()});
  const bool isPartners = GetParam() == GameModeType::PVE;
  dummy->InstaKill();
  // The unit belongs to the other side but stands on our road, halfway between our portal and the
  // first waypoint, where the bomb will pass.
  const Handle<Monster> theirs = StandAt(Theirs(), Lerp(Mine().SpawnPoint(), Mine().Waypoints().front(), 0.5f));
  Merge(BOMBEO);
  EXPECT_EQ(NextHit(theirs, kLongestWalk) > 0, isPartners);

  // Moved out of the way while the mine is laid, as a partner's unit could otherwise set it off
  // too early.
  theirs->SetWorldPosition(Theirs().SpawnPoint());
  Lay(Mine(), 7, GOBLIN_MINE);
  ASSERT_TRUE(WaitUntil([] { return !OnRoad<Trap>().empty(); }, kLongestWalk));
  const Vec2 mine = OnRoad<Trap>().front()->WorldPosition();
  theirs->SetWorldPosition(mine);
  EXPECT_EQ(NextHit(theirs) > 0, isPartners);
  // Their unit is still in the blast when one of ours sets the mine off.
  if (!isPartners) {
    EXPECT_GT(NextHit(StandAt(Mine(), mine)), 0);
  }

  // Shots pass it by from here on, which leaves the slash as the only possible hit.
  theirs->IsTargetable = false;
  theirs->SetWorldPosition(Put(Mine(), 7, SWORDS).WorldPosition());
  EXPECT_EQ(NextHit(theirs) > 0, isPartners);
  // Looks back over the whole test: a rival's unit must have lost nothing at all, not even to the
  // mine that our own unit set off beside it.
  EXPECT_EQ(Lost(theirs) > 0, isPartners);
}

TEST_F(RoadCards, WithAnEmptyRoadOnlyTheMeteorComesAndItKeepsClearOfThePortal) {
  Begin({MAGICIAN, EYE, METEOR});
  dummy->InstaKill();
  for (const CardType kind : {MAGICIAN, EYE, METEOR}) Merge(kind);
  // The one object is the meteor; the merges of the other two leave nothing behind when there is
  // no unit to strike.
  ASSERT_EQ(OnRoad().size(), 1u);
  const Vec2 start = Mine().SpawnPoint();
  const Vec2 forward = Normalized(Mine().Waypoints().front() - start);
  EXPECT_LT(glm::distance(OnRoad().back()->WorldPosition(), start + forward * 1.1f), 0.001f);

  StandAt(Mine(), start + forward * 0.5f);
  Merge(METEOR);
  // The meteor lands 1.1 beyond the leading unit, here 0.5 + 1.1 = 1.6 from the portal. With no
  // unit, the same 1.1 is counted from the portal itself.
  EXPECT_LT(glm::distance(OnRoad().back()->WorldPosition(), start + forward * 1.6f), 0.001f);
}

TEST_F(RoadCards, AFreezeHoldsTheMeteorsFireWithoutUsingItUp) {
  Begin({METEOR});
  Merge(METEOR);
  Game::FreezeTheGame();
  // Twice the burn time passes while frozen. If the fire's clock kept running, none of the ticks
  // counted below would be left.
  EXPECT_EQ(NextHit(dummy, 2 * Number(METEOR, "Burn_Time")), 0);
  Game::UnfreezeTheGame();
  Wait(Number(METEOR, "Burn_Time") + 1);
  // A tick that would fall right at the end does not count: a burn time of 5 gives floor(4.9) = 4
  // ticks, one of 5.5 gives 5.
  const float ticks = std::floor(Number(METEOR, "Burn_Time") - 0.1f);
  EXPECT_NEAR(Lost(dummy), Number(METEOR, "Fall_Damage") + ticks * Number(METEOR, "Damage_Per_Second"), 1);
  EXPECT_TRUE(OnRoad().empty());
}

TEST_F(RoadCards, AMonsterThatComesBackFromThePoolIsFreeOfWhatHeldItsLastLife) {
  Begin({METEOR, EYE, LASER, SWORDS});
  const std::pair<CardType, std::function<void()>> holds[] = {
      {METEOR, [] { Merge(METEOR); }},
      {EYE, [] { Merge(EYE); }},
      {LASER, [] { Launch(Lay(Mine(), 7, LASER)); }},
      {SWORDS, [] { Put(Mine(), 12, SWORDS); }},
  };
  for (const auto& [kind, hold] : holds) {
    hold();
    Wait(1.2f);
    const Handle<Monster> reborn = Respawn();
    // The cards may still be in their cells, and a normal shot at the new unit would be no
    // leftover. With shots ruled out, any loss must come from something that still clings to the
    // old life.
    reborn->IsTargetable = false;
    Wait(4);
    ASSERT_TRUE(reborn && reborn->IsAlive) << EnumName(kind);
    EXPECT_EQ(Lost(reborn), 0) << EnumName(kind);
    // Respawn ended the old dummy, so the next card needs a new one in its place.
    dummy = Stand(Mine(), 0.5f);
  }
}

TEST_F(RoadCards, LaserHoldsABeamForEachDiamondAndAFreezeStartsThemAnew) {
  Begin({LASER});
  Cell& cell = Lay(Mine(), 7, LASER, 3);
  for (int shot = 0; shot < 5; ++shot) Launch(cell);
  // Five launches, but field level 3 allows three beams, so the tick is three times the base
  // damage.
  EXPECT_NEAR(NextHit(dummy), 3 * Number(LASER), 3 * kTolerance);

  // They stay on their unit when another takes the lead.
  const Handle<Monster> front = Stand(Mine(), 0.8f);
  Launch(cell);
  EXPECT_GT(NextHit(dummy), 3 * Number(LASER) + 3 * kTolerance);
  EXPECT_EQ(Lost(front), 0);

  Game::FreezeTheGame();
  Frames(2);
  Game::UnfreezeTheGame();
  EXPECT_EQ(NextHit(dummy), 0);
  Launch(cell);
  // A single launch after the freeze gives a single beam at its starting strength and on the unit
  // now leading, so neither the number of beams, the ramp nor the old target was kept.
  EXPECT_NEAR(NextHit(front), Number(LASER), kTolerance);
}

TEST_F(RoadCards, EyeReplacesATargetLostWhileItAimsAndWoundsABossOnceForEachLevel) {
  Begin({EYE});
  Merge(EYE);
  // Dies after the merge has chosen it, and the boss that arrives next has to be picked in its
  // stead.
  dummy->InstaKill();
  const Handle<WaveUnit> boss = StandBoss(Mine());
  const float wound = NextHit(boss, 4);
  EXPECT_GT(wound, 0);

  const Handle<Monster> shielded = Stand(Mine(), 0.5f);
  shielded->IsInvulnerable = true;
  Merge(EYE, 5);
  // The shielded monster cannot take any of the five strikes, so all of them fall on the boss,
  // each worth the wound measured at level 1.
  EXPECT_NEAR(NextHit(boss, 4), 5 * wound, 1);
  EXPECT_EQ(Lost(shielded), 0);
}

TEST_F(RoadCards, RunesComeInWholeBatchesButOnlyOnceOneOfTheLastHasFaded) {
  Begin({MAGIC_RUNES});
  dummy->InstaKill();
  // Now they outlast their interval.
  while (Number(MAGIC_RUNES, "Rune_Time") < Number(MAGIC_RUNES, "Rune_Interval") + 2) {
    ++CardOf(Mine(), MAGIC_RUNES).GameLevel;
  }
  const auto count = static_cast<std::size_t>(Number(MAGIC_RUNES, "Runes"));
  ASSERT_GT(count, 1u);
  Lay(Mine(), 7, MAGIC_RUNES);
  Wait(2 * Number(MAGIC_RUNES, "Rune_Interval") + 0.5f);
  // Two rounds have come due, but no rune of the first batch has faded, so the second must not
  // have been laid.
  ASSERT_EQ(OnRoad<Trap>().size(), count);

  OnRoad<Trap>().front()->Hide();
  Wait(0.8f);
  // One rune gone lets a whole batch in, not just a replacement: with batches of 3, the 2 that
  // remain and 3 new ones make 5.
  EXPECT_EQ(OnRoad<Trap>().size(), 2 * count - 1);
}

TEST_F(RoadCards, ASidesMinesShareOneLimitAndTheOldestMakeRoom) {
  Begin({GOBLIN_MINE});
  dummy->InstaKill();
  const auto most = static_cast<std::size_t>(Number(GOBLIN_MINE, "Most_Mines"));
  Lay(Mine(), 0, GOBLIN_MINE, 2);
  Lay(Theirs(), 0, GOBLIN_MINE);
  Wait(Number(GOBLIN_MINE, "Mine_Interval") + 0.1f);
  const auto oldest = OnRoad<Trap>();
  ASSERT_EQ(oldest.size(), 2u);

  // Four cells of the highest level bring more mines in one round than are needed to push out the
  // two old ones.
  for (const int index : {0, 1, 2, 3}) Lay(Mine(), index, GOBLIN_MINE, Cell::MaxFieldLevel);
  Wait(Number(GOBLIN_MINE, "Mine_Interval") + 1);
  EXPECT_EQ(OnRoad<Trap>().size(), most);
  EXPECT_FALSE(oldest[0] || oldest[1]);
  // The other side's single card has laid one mine in each of two rounds, and our full list has
  // not cost it any.
  EXPECT_EQ(OnRoad<Trap>(Theirs()).size(), 2u);
}

TEST_F(RoadCards, TrapsKeepTheirDistanceAndAMineFollowsPowerUpsUntilItBlows) {
  Begin({GOBLIN_MINE});
  dummy->InstaKill();
  Lay(Mine(), 7, GOBLIN_MINE);
  Wait(Number(GOBLIN_MINE, "Mine_Interval") + 0.1f);
  CellAt(Mine(), 7).ResetCell(false);
  const Trap::List mines = OnRoad<Trap>();
  const Vec2 place = mines.at(0)->WorldPosition();
  // Places are random, so 200 draws are tried, and each must lie at least 0.5 from the mine
  // already there.
  const auto isApart = [&](int) { return glm::distance(Trap::GetRandomPosition(Mine(), mines, 0.5f), place) >= 0.5f; };
  EXPECT_TRUE(std::ranges::all_of(std::views::iota(0, 200), isApart));

  // The level changes after the mine was laid and its cell emptied, and the blast must still use
  // the new figure.
  CardOf(Mine(), GOBLIN_MINE).GameLevel = 3;
  EXPECT_NEAR(NextHit(StandAt(Mine(), place)), Number(GOBLIN_MINE, "Blast_Damage"), kTolerance);
}

TEST_F(RoadCards, TeleportTakesOneMonsterASecondAndNoneThatWasJustSentBack) {
  Begin({TELEPORT});
  Cell& cell = Lay(Mine(), 7, TELEPORT);
  // The chance is rolled at the launch, and the immunity is that of the card at the hit.
  const auto launchSurely = [&](Cell& from) {
    PowerUpUntil(TELEPORT, "Teleport_Chance", 100);
    Launch(from);
    cell.Card->GameLevel = 0;
  };
  launchSurely(cell);
  const Handle<Monster> second = Stand(Mine(), 0.6f);
  // The second monster now leads and takes this shot, which lands within a second of the first. It
  // is hurt but must not be sent back.
  launchSurely(cell);
  Wait(kLongestFlight);
  EXPECT_EQ(dummy->WorldPosition(), Mine().SpawnPoint());
  EXPECT_GT(Lost(second), 0);
  EXPECT_NE(second->WorldPosition(), Mine().SpawnPoint());

  launchSurely(cell);
  Wait(kLongestFlight);
  ASSERT_EQ(second->WorldPosition(), Mine().SpawnPoint());
  // With the dummy gone, the last shot can only go to the monster that was just sent back. It
  // loses health, but its teleport time stays as it was.
  dummy->InstaKill();
  const double sentBack = second->Movement.LastTeleportingTime;
  launchSurely(cell);
  EXPECT_GT(NextHit(second), 0);
  EXPECT_EQ(second->Movement.LastTeleportingTime, sentBack);
}

TEST_F(RoadCards, ThorHammerHearsARealMergeOfTheOtherSideAndMayStrikeAgainLater) {
  Begin({THOR_HAMMER});
  Lay(Mine(), 7, THOR_HAMMER);
  // Returns what one merge on the given side costs the dummy. The target cell is emptied
  // afterwards, so the next call starts from the same state.
  const auto strikeAfterMergeOn = [&](const FieldSide& side) {
    const float before = dummy->Health;
    Cell& target = Lay(side, 1, THOR_HAMMER);
    Lay(side, 0, THOR_HAMMER).MergeWithCell(target, false);
    target.ResetCell(false);
    return before - dummy->Health;
  };
  EXPECT_EQ(strikeAfterMergeOn(Mine()), 0);
  const float strike = strikeAfterMergeOn(Theirs());
  EXPECT_GT(strike, 0);
  // This merge follows the last strike with no time in between, so the dummy is still spared.
  // After 1.3 seconds it can be struck again.
  EXPECT_EQ(strikeAfterMergeOn(Theirs()), 0);
  Wait(1.3f);
  EXPECT_NEAR(strikeAfterMergeOn(Theirs()), strike, 1);
}

TEST_F(RoadCards, BlackHolesAddUpToALimitAndLetGoWhenTheyLeave) {
  Begin({BLACK_HOLE, WIND});
  const float slow = Number(BLACK_HOLE, "Slow");
  // A reference, so each check reads the current value. It stays good across the Respawn below,
  // which checks that the same object comes back.
  const float& decrease = dummy->Movement.BlackHoleDecrease;
  const Vec2 dummyPlace = dummy->WorldPosition();
  Cell& first = Lay(Mine(), 11, BLACK_HOLE);
  Cell& second = Lay(Mine(), 12, BLACK_HOLE);
  Frames(2);
  EXPECT_FLOAT_EQ(decrease, 2 * slow);
  // The swap carries the black hole to cell 4, away from the dummy, and its share must be dropped
  // at once, without a frame passing.
  first.SwapWithCard(Lay(Mine(), 4, WIND));
  EXPECT_FLOAT_EQ(decrease, slow);
  second.ResetCell(false);
  EXPECT_EQ(decrease, 0);

  // A cell's area slows one walk once: the same cells laid again leave this unit be, until it starts anew.
  PowerUpUntil(BLACK_HOLE, "Slow", 60);
  for (const int index : {11, 12}) Lay(Mine(), index, BLACK_HOLE);
  Frames(2);
  EXPECT_EQ(decrease, 0);
  Respawn()->SetWorldPosition(dummyPlace);
  Frames(2);
  // Two areas of at least 60 would add up to 120 or more, but the sum stops at 95, so a unit never
  // comes to a full halt.
  EXPECT_EQ(decrease, 95);
  for (Cell* cell : Mine().GetCellsWithCards()) cell->ResetCell(false);
  EXPECT_EQ(decrease, 0);
}

TEST_F(RoadCards, ABlackHoleSlowsAWalkOnceThoughItLapsOrIsPushedBack) {
  Begin({BLACK_HOLE}, {.mode = GameModeType::EQUALITY});
  dummy->InstaKill();
  Lay(Mine(), kRoadsideCell, BLACK_HOLE);
  const Handle<Monster> walker = Spawn(Mine());
  const float& decrease = walker->Movement.BlackHoleDecrease;
  ASSERT_TRUE(WaitUntil([&] { return decrease > 0; }, kLongestWalk));
  ASSERT_TRUE(WaitUntil([&] { return decrease == 0; }, kLongestWalk));
  // Neither being pushed back a waypoint nor being sent to the start begins a new walk, so the
  // cell that has slowed this unit once must leave it alone for the 30 seconds that follow.
  walker->Movement.ShiftToPreviousWaypoint();
  Wait(1.5f);
  walker->Movement.TeleportToStart(0.1f);
  // Round the loop past the same cell again.
  EXPECT_FALSE(WaitUntil([&] { return decrease > 0; }, 2 * kLongestWalk));
}

TEST_F(RoadCards, SwordsQuickenWithTheirLevelAloneAndWaitOutAStun) {
  Begin({SWORDS});
  dummy->IsTargetable = false;  // No shots.
  Cell& cell = Lay(Mine(), 12, SWORDS, 3);
  // A Chronos buff changes the card's cooldown, but the slashes must not follow it. Until the stun
  // is lifted below there are none at all.
  cell.SetChronosBuff(-50, 0);
  EXPECT_EQ(NextHit(dummy, 3), 0);
  cell.IsStunned = false;
  ASSERT_GT(NextHit(dummy, 0.05f), 0);

  const double slashed = Time::Now();
  ASSERT_GT(NextHit(dummy), 0);
  // The time between slashes is the card's cooldown divided by its field level: 0.9 seconds at
  // level 3 gives 0.3.
  EXPECT_NEAR(Time::Now() - slashed, cell.Card->GetGameCooldown() / 3, 0.05);

  // The next Swords on this cell know nothing of a unit that has walked on in between.
  cell.ResetCell(false);
  dummy->SetWorldPosition(Mine().SpawnPoint());
  Put(Mine(), 12, SWORDS);
  EXPECT_EQ(NextHit(dummy, 3), 0);
}

TEST_F(RoadCards, NothingOutlastsTheMatch) {
  Begin({TORNADO, BOMBEO, MAGICIAN, METEOR, EYE, GOBLIN_MINE});
  Lay(Mine(), 0, GOBLIN_MINE, 3);
  Wait(Number(GOBLIN_MINE, "Mine_Interval") + 0.1f);
  for (const CardType kind : {TORNADO, BOMBEO, MAGICIAN, METEOR, EYE}) Merge(kind, 5);
  // Makes sure there is something to clear away, as the empty road at the end would otherwise
  // prove nothing.
  ASSERT_GE(OnRoad().size(), 8u);
  Game::Loss();
  ASSERT_TRUE(WaitUntil([] { return !Game::GameStarted; }, kLongestWalk));
  // The objects get a short moment to fade after the match has ended.
  Wait(0.7f);
  EXPECT_TRUE(OnRoad().empty());
}

}  // namespace
