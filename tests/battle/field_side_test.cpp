/*
 * Places cards and units by hand on the two sides of the field and checks what the sides derive
 * from them: neighbours, the order of targets, and formation bonuses. The later tests turn to the
 * opponent, first by letting the AI play and watching its mana, cards and hero spell, then by
 * calling the CardPlacement moves directly. Cells are addressed by index, row by row with five to
 * a row, so the fifteen run from 0 to 14.
 */
#include "battle/field/card_placement.h"
#include "battle/heroes/game_hero.h"
#include "battle/waves/wave.h"
#include "support/match_test.h"

namespace {

using enum CardType;
using testing::ElementsAre;

// Keeps the order of the cells, so the matchers check the sequence as well as the members.
std::vector<int> IndicesOf(const FieldSide& side, const FieldSide::CellList& cells) {
  std::vector<int> indices;
  for (const Cell* cell : cells) indices.push_back(side.IndexOf(*cell));
  return indices;
}

using FieldSideTest = MatchTest;

TEST_F(FieldSideTest, NeighboursComeInOrderAndStopAtTheEdges) {
  StartMatch();
  const auto neighbours = [](int index, bool allowDiagonal) {
    return IndicesOf(Mine(), Mine().GetNeighbours(CellAt(Mine(), index), allowDiagonal));
  };
  EXPECT_THAT(neighbours(0, false), ElementsAre(1, 5));
  // Cell 7 is the centre: 6 and 8 in its own row, 2 and 12 in its column, and then the diagonals
  // 1, 3, 11 and 13. Straight neighbours come before diagonal ones.
  EXPECT_THAT(neighbours(7, true), ElementsAre(6, 8, 2, 12, 1, 3, 11, 13));
  EXPECT_THAT(neighbours(14, true), ElementsAre(13, 9, 8));
  // A cell of the other side has no neighbours here, although its index is valid on both sides.
  EXPECT_TRUE(Mine().GetNeighbours(CellAt(Theirs(), 7), true).empty());
}

class RoadTest : public MatchTest, public testing::WithParamInterface<GameModeType> {};

// The rogue-like road crosses the lines of its own earlier stretches, and the equality road is a loop.
TEST_P(RoadTest, UnitsAreListedOnceEachFromTheEndOfTheRoadBackwards) {
  StartMatch({.mode = GetParam()});
  EXPECT_EQ(Mine().GetFrontUnit(), nullptr);
  FieldSide::UnitList frontFirst;
  // Units stand from 0.95 of the road down to 0.05, one every twentieth, so the list is built in
  // the expected order.
  for (int step = 19; step > 0; --step) frontFirst.push_back(Stand(Mine(), static_cast<float>(step) / 20));
  EXPECT_EQ(Mine().GetUnitsOrder(), frontFirst);
}

INSTANTIATE_TEST_SUITE_P(EveryMode, RoadTest,
                         testing::Values(GameModeType::PVP, GameModeType::PVE, GameModeType::ROGUE_LIKE,
                                         GameModeType::EQUALITY));

TEST_F(FieldSideTest, TargetsFollowDeathsAndSpawnsWithinOneFrame) {
  StartMatch();
  const Handle<Monster> front = Stand(Mine(), 0.8f, 10);
  const Handle<Monster> strongest = Stand(Mine(), 0.5f, 30);
  Stand(Theirs(), 0.9f, 50);
  EXPECT_EQ(Mine().GetFrontUnit(), front.Get());
  EXPECT_EQ(Mine().GetMaxHPUnit(), strongest.Get());

  front->InstaKill();
  // No frame passes between the kill and these calls, so the side must drop the dead unit at once
  // rather than on its next update.
  EXPECT_EQ(Mine().GetFrontUnit(), strongest.Get());
  EXPECT_EQ(Mine().GetRandomUnit(), strongest.Get());
  const Handle<Monster> newcomer = Spawn(Mine(), 40);
  EXPECT_EQ(Mine().GetMaxHPUnit(), newcomer.Get());
}

TEST_F(FieldSideTest, PartnersShareTheTargetsOnTheirCommonStretch) {
  StartMatch({.mode = GameModeType::PVE});
  const Handle<Monster> partners = Stand(Theirs(), 0.8f);
  Stand(Theirs(), 0.1f);
  const Handle<Monster> own = Stand(Mine(), 0.1f);
  // The partner's unit at 0.8 is on the shared stretch and leads the list. The partner's other
  // unit, at 0.1, is still on its own stretch and stays out.
  EXPECT_EQ(Mine().GetUnitsOrder(), (FieldSide::UnitList{partners, own}));
}

class FormationTest : public MatchTest {
 protected:
  void StartWith(CardType kind) {
    StartMatch({.player = {.cards = {kind, WIND}}});
    const GameCardData& card = CardOf(Mine(), kind);
    bonus = card.Definition().GetFormationBonus(*card.CardData);
    // A bonus of 0 would let the comparisons below pass without any buff, so the card data must
    // supply real values first.
    ASSERT_NE(bonus.attackSpeed, 0);
    ASSERT_NE(bonus.critChance + bonus.damageAmplify, 0);
  }

  Card::FormationBonus bonus;
};

TEST_F(FormationTest, DwarvesBuffTheSideOnlyInPairs) {
  StartWith(DWARF);
  for (const int corner : {0, 10, 14}) Put(Mine(), corner, DWARF);
  EXPECT_EQ(Mine().DwarfCritChanceBuff, 0);
  // Three dwarves earn two shares of the bonus, not three, as one of them has no partner.
  EXPECT_EQ(Mine().DwarfAttackSpeedBuff, 2 * bonus.attackSpeed);

  Put(Mine(), 4, DWARF, 3);
  // With corner 4 filled and 14 emptied there are again three dwarves, but the pair they form now
  // gives critical chance, and the attack speed of the old pair has to be taken back.
  CellAt(Mine(), 14).ResetCell(true);
  EXPECT_EQ(Mine().DwarfCritChanceBuff, 2 * bonus.critChance);
  EXPECT_EQ(Mine().DwarfAttackSpeedBuff, 0);
  EXPECT_EQ(Mine().MaxCardLevel, 3);
}

TEST_F(FormationTest, FengShuiNeedsAWholeLineAndLeavesNothingToItsSuccessor) {
  StartWith(FENG_SHUI);
  // Column 2, 7, 12 is complete and gives damage. Row 5 to 9 still lacks cell 9, so its attack
  // speed waits for the next card.
  for (const int index : {2, 7, 12, 5, 6, 8}) Put(Mine(), index, FENG_SHUI);
  Cell& center = CellAt(Mine(), 7);
  EXPECT_EQ(center.FengShuiDamageAmplifyBuff, bonus.damageAmplify);
  EXPECT_EQ(center.FengShuiAttackSpeedBuff, 0);
  Put(Mine(), 9, FENG_SHUI);
  EXPECT_EQ(center.FengShuiAttackSpeedBuff, bonus.attackSpeed);

  // The new card takes over the same cell, so buffs left on the cell would pass to it. Cell 2
  // loses its share too, because the column is now broken.
  center.SetCard(CardOf(Mine(), WIND), false, false, 1);
  EXPECT_EQ(center.FengShuiDamageAmplifyBuff, 0);
  EXPECT_EQ(center.FengShuiAttackSpeedBuff, 0);
  EXPECT_EQ(CellAt(Mine(), 2).FengShuiDamageAmplifyBuff, 0);
}

using OpponentAITest = MatchTest;

TEST_F(OpponentAITest, ItCastsMergesAndPowersUpButNotWhileTheMatchIsFrozen) {
  StartMatch({.hasAI = true});
  Game::Enemy->SetEnergy(100000);
  Game::FreezeTheGame();
  Wait(10);
  EXPECT_EQ(Game::Enemy->Energy, 100000);

  Game::UnfreezeTheGame();
  Wait(90);
  EXPECT_GT(Game::Enemy->CastedCardsCount, 10);
  EXPECT_GT(Theirs().MaxCardLevel, 1);
  // The member serves as the predicate, so a card passes when its GameLevel is not zero.
  EXPECT_TRUE(std::ranges::any_of(Game::Enemy->Cards, &GameCardData::GameLevel));
  EXPECT_TRUE(Mine().GetCellsWithCards().empty());
}

TEST_F(OpponentAITest, ADruidWaitsForAWound) {
  StartMatch({.enemy = {.hero = HeroType::DRUID}, .hasAI = true});
  GameHero& druid = *Theirs().Hero;
  ASSERT_TRUE(WaitUntil([&] { return druid.AbilityReady(); }, 300));
  // Two more seconds give the AI time to cast if it were going to, while the druid is still
  // unhurt.
  Wait(2);
  EXPECT_TRUE(druid.AbilityReady());
  // Brings the health to 2 from whatever it was, so a value above 2 afterwards can come only from
  // healing.
  druid.MinusHealth(druid.Health - 2);
  Wait(0.3f);
  EXPECT_GT(druid.Health, 2);
}

TEST_F(OpponentAITest, AGenieHoldsItsWishForACrowd) {
  StartMatch({.enemy = {.hero = HeroType::GENIE}, .hasAI = true});
  GameHero& genie = *Theirs().Hero;
  ASSERT_TRUE(WaitUntil([&] { return genie.AbilityReady(); }, 300));
  // Four units are one too few: the wish is kept for 20 seconds and then spent within 0.3 seconds
  // of the fifth.
  for (int count = 0; count < 4; ++count) Stand(Theirs(), 0.1f);
  Wait(20);
  EXPECT_TRUE(genie.AbilityReady());
  Stand(Theirs(), 0.1f);
  Wait(0.3f);
  EXPECT_FALSE(genie.AbilityReady());
}

TEST_F(OpponentAITest, ItSwapsOnlyWhatThePlayerCouldAndSparesCardsThatNeedTheirPlace) {
  StartMatch({.enemy = {.cards = {SWORDS, DWARF, SWARM, WIND}}});
  FieldSide& side = Theirs();
  // The swaps below depend on the cell colours, so the layout is checked first: cell 1 must differ
  // from 0 and match 5.
  ASSERT_NE(CellAt(side, 1).ColorType(), CellAt(side, 0).ColorType());
  ASSERT_EQ(CellAt(side, 1).ColorType(), CellAt(side, 5).ColorType());

  Cell& swords = Put(side, 1, SWORDS);
  Put(side, 0, DWARF);
  Put(side, 4, WIND, 2);
  Put(side, 5, WIND);
  Put(side, 7, WIND);
  // Cell 1 lies in the first row and still counts as off the border.
  EXPECT_EQ(CardPlacement::FindOffTheBorder(side, SWORDS), &swords);
  // No swap is possible yet: 0 holds a dwarf, 4 has a higher level, 5 shares the colour of cell 1,
  // and 7 is in the middle. The WIND put on 10 afterwards meets every condition.
  EXPECT_FALSE(CardPlacement::MoveToTheBorder(side, swords));
  Put(side, 10, WIND);
  EXPECT_TRUE(CardPlacement::MoveToTheBorder(side, swords));
  EXPECT_TRUE(CellAt(side, 10).Holds(SWORDS));

  Put(side, 3, DWARF, 2);
  // The dwarf on 3 and the WIND on 4 are both level 2, so they can change places. The dwarf on 0
  // is in a corner already.
  EXPECT_TRUE(CardPlacement::MoveDwarfToCorner(side));
  EXPECT_TRUE(CellAt(side, 4).Holds(DWARF));

  Put(side, 13, SWARM);
  Put(side, 6, SWARM, 4);
  // The swarm on 13 trades places with the WIND on 7 and so ends up beside the level 4 swarm on 6.
  EXPECT_TRUE(CardPlacement::GatherSwarm(side));
  EXPECT_TRUE(CellAt(side, 7).Holds(SWARM));
}

}  // namespace
