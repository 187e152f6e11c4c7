/*
 * Checks what the bosses' spells do to the cells of a side. The helpers fill a side with cards and
 * put a boss there that stays where it is; LetCast also waits for its first spell, while Summon
 * leaves the timing to the test. The tests then move or kill the boss, or remove a card, and count
 * the cells affected.
 */
#include "support/units_test.h"

namespace {

using Kind = BossTemplate::Kind;
using testing::ElementsAre;

class BossTest : public UnitsTest {
 protected:
  // Runs frames until just after its first spell has taken effect. It stays at the portal, too tough to be shot down.
  Handle<Boss> LetCast(FieldSide& side, Kind kind) {
    const Handle<Boss> boss = Summon(side, kind);
    // The boss has to be summoned first, since the delays are read from WaveController::Boss. The
    // extra 0.1 seconds carries the wait past the moment of effect.
    Wait(WaveController::Boss->_initCastDelay + WaveController::Boss->CastEffectDuration + 0.1f);
    return boss;
  }
  Handle<Boss> Summon(FieldSide& side, Kind kind) {
    const Handle<Boss> boss = SpawnBoss(side, kind);
    boss->IsTargetable = false;
    boss->Movement.SetBlock(true);
    return boss;
  }

  // Fills cells 0 to count - 1 with cards of level 2.
  static void Fill(const FieldSide& side, int count, CardType kind = CardType::WIND) {
    for (int i = 0; i < count; ++i) Put(side, i, kind, 2);
  }
  template <class Predicate>
  static auto Count(const FieldSide& side, Predicate predicate) {
    // Counting goes through std::invoke, so a pointer to a member of Cell works here as well as a
    // lambda.
    return std::ranges::count_if(side.Cells(), predicate);
  }
};

TEST_F(BossTest, TheIcyBossFreezesWhatItsRingTouchesOnItsOwnSideUntilItDies) {
  StartMatch({.mode = GameModeType::PVE});
  const Handle<Boss> boss = Summon(Mine(), Kind::Icy);
  Frames(2);
  EXPECT_TRUE(CellAt(Mine(), 0).IsStunned);
  EXPECT_FALSE(CellAt(Mine(), 1).IsStunned);
  // At the other side's portal the boss freezes nothing, as it still belongs to this side. The sum
  // is 0 only if both counts are.
  boss->SetLocalPosition(Theirs().SpawnPoint());
  Frames(2);
  EXPECT_EQ(Count(Mine(), &Cell::IsStunned) + Count(Theirs(), &Cell::IsStunned), 0);

  // Brings the boss back to its own portal for two frames, so that its death has a freeze to lift.
  boss->SetLocalPosition(Mine().SpawnPoint());
  Frames(2);
  boss->InstaKill();
  EXPECT_EQ(Count(Mine(), &Cell::IsStunned), 0);
}

TEST_F(BossTest, TheHighestAndTheLowestLevelsChangePlaces) {
  StartMatch();
  int index = 0;
  for (const int level : {1, 1, 3, 6}) Put(Mine(), index++, CardType::WIND, level);
  LetCast(Mine(), Kind::MoreLess);
  std::vector<int> levels;
  for (const Cell* cell : Mine().GetCellsWithCards()) levels.push_back(cell->FieldLevel);
  // Both 1s become 6 and the 6 becomes 1, while the 3 in between stays.
  EXPECT_THAT(levels, ElementsAre(6, 6, 3, 1));
}

TEST_F(BossTest, ThePoisonBossPoisonsThreeCardsUntilItDiesAndSkipsThoseThatAreGone) {
  StartMatch();
  Fill(Mine(), 5);
  const Handle<Boss> boss = LetCast(Mine(), Kind::Poison);
  EXPECT_EQ(Count(Mine(), &Cell::IsPoisoned), 3);
  boss->InstaKill();
  EXPECT_EQ(Count(Mine(), &Cell::IsPoisoned), 0);

  Fill(Theirs(), 2);
  // Cast by hand, so that a card can be removed between the cast and its effect. With just two
  // cards for three targets, both are sure to be chosen.
  Summon(Theirs(), Kind::Poison)->CastSpell();
  CellAt(Theirs(), 0).ResetCell(true);
  Wait(WaveController::Boss->CastEffectDuration);
  EXPECT_FALSE(CellAt(Theirs(), 0).IsPoisoned());
  EXPECT_TRUE(CellAt(Theirs(), 1).IsPoisoned());
}

TEST_F(BossTest, TheJesterSwapsWhileBothBossesLiveAndStealsAfterwards) {
  StartMatch();
  WaveController::WaveNumber = 9;
  Fill(Mine(), 5, CardType::WIND);
  Fill(Theirs(), 5, CardType::FIRE);
  const Handle<Boss> boss = LetCast(Mine(), Kind::Swaper);
  EXPECT_EQ(Count(Mine(), [](const Cell* cell) { return cell->Holds(CardType::FIRE); }), 2);
  EXPECT_EQ(Count(Theirs(), [](const Cell* cell) { return cell->Holds(CardType::WIND); }), 2);

  // Tells the spell that the other side's boss is gone. The next cast takes two of the five cards
  // without giving any back, which leaves three.
  Theirs().GetWave().IsCompleted = true;
  Wait(WaveController::Boss->_cooldown + 0.1f);
  EXPECT_EQ(Mine().GetCellsWithCards().size(), 3);

  boss->CastSpell();
  // Killed between the cast and its effect, so nothing more is stolen and the count stays at 3.
  boss->InstaKill();
  Wait(2);
  EXPECT_EQ(Mine().GetCellsWithCards().size(), 3);
  EXPECT_FALSE(boss);
}

}  // namespace
