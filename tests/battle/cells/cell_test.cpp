/*
 * Checks how a cell's card shoots, ages and reacts over time, mostly with the spy card from the
 * fixture in place of a real one. A test puts cards down, sets effects on the cells, lets time
 * pass with Wait or Frames, then reads the shots, the hooks heard or the cell's own state. The
 * spy's list of hooks is shared by both boards, and PutSpy empties it, so cards are placed before
 * the events that a test wants to hear.
 */
#include "cell_test.h"

#include "battle/cells/animations/animations_controller.h"
#include "battle/cells/look/cell_marks.h"
#include "battle/cells/look/cell_web_handler.h"
#include "battle/heroes/game_hero.h"
#include "core/time.h"

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(CellTest, ShootsFromItsDiamondsInTurnOnceItHasATargetAndIsFree) {
  Cell& cell = PutSpy(7, 4);
  Wait(1);
  EXPECT_THAT(spy->shotsFrom, IsEmpty());

  cell.SetFrozen(true, true);
  Stand(Mine(), 0.5f);
  Wait(1);
  // The web goes on before the ice comes off, so there is no frame in which the card is free to
  // shoot.
  cell.SetWeb(nullptr, /*isDebuff=*/true, 0, 0, true);
  cell.SetFrozen(false, true);
  Wait(1);
  EXPECT_THAT(spy->shotsFrom, IsEmpty());

  // The time spent waiting buys one shot, not a volley.
  cell.ClearBuffs();
  Frames(3);
  EXPECT_THAT(spy->shotsFrom, ElementsAre(1));
  // At level 4 the cooldown is 2 / 4 = 0.5 s, so 2.2 s hold four more shots. The diamonds go
  // round, 3 being followed by 0.
  Wait(2.2f);
  EXPECT_THAT(spy->shotsFrom, ElementsAre(1, 2, 3, 0, 1));
}

TEST_F(CellTest, CooldownAndCritChanceFollowEverythingThatActsOnTheCard) {
  // An aura counts once per level of its card: with 10, the neighbours at levels 1 and 2 give 10 +
  // 20 = 30. Cell 9 would add 60 if it were in reach.
  const auto neighbours = [this](float aura) {
    spy->aura = aura;
    PutSpy(1, 1);
    PutSpy(8, 2);
    PutSpy(9, 6);  // Two columns away.
  };
  // Starting from 2 s: auras of 30 give 2 * 0.7 = 1.4, and with 20 from the dwarves 2 * 0.5 = 1.
  // Feng shui adds seconds before the level divides, so (2 - 1) / 2 = 0.5, and 2 - 3 stops at 0.1.
  // Mutation is capped at 99 percent, leaving 0.02. Web and genie multiply, 2 * 0.5 * 0.5 = 0.5,
  // where adding them would leave nothing.
  const struct {
    const char* what;
    std::function<void(Cell&)> apply;
    float cooldown;
  } cases[] = {
      {"field level", [](Cell& cell) { cell.SetFieldLevel(4, false); }, 0.5f},
      {"auras", [&](Cell&) { neighbours(10); }, 1.4f},
      {"auras beyond 100", [&](Cell&) { neighbours(40); }, 0},
      {"auras and dwarves add up", [&](Cell&) { neighbours(10), Mine().DwarfAttackSpeedBuff = 20; }, 1},
      {"feng shui's floor", [](Cell& cell) { cell.FengShuiAttackSpeedBuff = -3; }, 0.1f},
      {"feng shui before the level", [](Cell& cell) { cell.FengShuiAttackSpeedBuff = -1, cell.FieldLevel = 2; }, 0.5f},
      {"its own kind", [this](Cell&) { spy->ownCooldownFactor = 0.25f; }, 0.5f},
      {"chronos", [](Cell& cell) { cell.SetChronosBuff(-50, 0); }, 3},
      {"mutation's cap", [](Cell& cell) { cell.MutationAttackSpeedBuff = 150; }, 0.02f},
      {"web and genie multiply",
       [](Cell& cell) { cell.SetWeb(nullptr, false, 0, 50, true), Mine().Hero->GenieCardsAttackSpeedAmplify = 50; },
       0.5f},
  };
  for (const auto& each : cases) {
    // Clears the neighbours and effects of the row before. The spy's aura value stays, but without
    // neighbours it does not reach cell 7.
    for (Cell* cell : Mine().Cells()) cell->ResetCell(false);
    spy->ownCooldownFactor = 1;
    Cell& cell = PutSpy(7);
    each.apply(cell);
    EXPECT_NEAR(cell.GetCardCooldown(), each.cooldown, 1e-5f) << each.what;
  }

  neighbours(10);
  Mine().DwarfCritChanceBuff = 7;
  // 30 from the auras and 7 from the dwarves, on top of the base chance.
  EXPECT_FLOAT_EQ(CellAt(Mine(), 7).GetCardCritChance(), CardData::CriticalChance() + 37);
}

TEST_F(CellTest, ACastCardCountsAtOnceAndShowsWhenItsFlightLands) {
  PutSpy(0, 1, Theirs());
  Cell& cell = CellAt(Mine(), 7);
  cell.SetCard(spy->inMatch, /*casted=*/true, /*summoned=*/false, 1);
  AnimationsController::Instance->CastCardAnimation(spy->inMatch, cell, true);
  Frames(2);
  // Both notes come from different cells: the new card's behaviour is reset, and the enemy's spy
  // learns of the cast at once. The card's own "casted" waits for the landing.
  EXPECT_THAT(spy->Heard(), ElementsAre("reset", "enemy casted"));
  EXPECT_FALSE(ShowsCard(cell));

  Wait(0.5f);
  EXPECT_THAT(spy->Heard(), ElementsAre("casted"));
  EXPECT_TRUE(ShowsCard(cell));
}

TEST_F(CellTest, PoisonCostsOneLevelAndWaitsOutAFreeze) {
  Cell& strong = PutSpy(0, 3);
  Cell& weak = Put(Mine(), 4, CardType::FIRE);
  // The different durations fix the order of the hooks below. Both are shorter than the 3 s
  // freeze, so a timer that ran on through it would show.
  strong.SetPoison(1, false);
  weak.SetPoison(2, false);
  Game::FreezeTheGame();
  Wait(3);
  EXPECT_EQ(strong.FieldLevel, 3);

  Game::UnfreezeTheGame();
  Wait(5);
  EXPECT_EQ(strong.FieldLevel, 2);
  EXPECT_TRUE(weak.IsEmpty());
  EXPECT_FALSE(ShowsCard(weak));
  // The second "level down" is the loss of the weak card, which the spy hears as a card of the
  // same side. FIRE has no spy behaviour, so its own poisoning is not in the list.
  EXPECT_THAT(spy->Heard(), ElementsAre("poisoned", "level down", "cured", "level down"));
}

TEST_F(CellTest, AnEffectEndsWhenItsTimerLandsOnZeroButOneSetToZeroIsEndless) {
  Cell& timed = PutSpy(0);
  Cell& endless = PutSpy(4);
  // A duration of one frame brings the timer to exactly 0, the value that also stands for endless.
  // The two must not be confused.
  for (const auto& [cell, duration] : {std::pair(&timed, Time::Delta()), std::pair(&endless, 0.0f)}) {
    cell->SetChronosBuff(30, duration);
    cell->SetWitchBuff(-20, duration);
    cell->SetWeb(nullptr, true, duration, 0, true);
  }
  Wait(1);
  EXPECT_FALSE(timed.HasChronosBuff() || timed.HasWitchBuff() || timed.HasWeb());
  EXPECT_FALSE(timed.Marks().Shows(CellMarks::kChronosEffect) || timed.FindInChildren<CellWebHandler>()->IsWebShown());
  EXPECT_TRUE(endless.HasChronosBuff() && endless.HasWitchBuff() && endless.HasWeb());
}

TEST_F(CellTest, AWebShowsOnArrivalUnlessItWasRemovedMeanwhile) {
  Cell& spider = PutSpy(0, 1, Theirs());
  Cell& caught = PutSpy(0);
  Cell& freed = PutSpy(4);
  // With false as the last argument the web first has to travel. It is shown on arrival, and by
  // then the cell may have been cleared, as the next lines do with the second one.
  caught.SetWeb(&spider, true, 10, 0, false);
  freed.SetWeb(&spider, true, 10, 0, false);
  freed.ClearBuffs();
  EXPECT_FALSE(caught.FindInChildren<CellWebHandler>()->IsWebShown());
  Wait(1);
  EXPECT_TRUE(caught.FindInChildren<CellWebHandler>()->IsWebShown());
  EXPECT_FALSE(freed.FindInChildren<CellWebHandler>()->IsWebShown());
}

TEST_F(CellTest, ACardMayBeLostInItsOwnUpdateOrDuringAnyAnimation) {
  Stand(Mine(), 0.5f);
  Cell& cell = PutSpy(7);
  cell.SetFrozen(true, true);
  Wait(SpyCard::kCooldown + 1);
  // The spy has level 1, so losing two levels empties the cell in the middle of its own update.
  // The hook runs although the card is frozen.
  spy->onUpdate = [](Cell& own) { own.ChangeCardLevel(-2, false, true); };
  Frames();
  EXPECT_TRUE(cell.IsEmpty());
  EXPECT_THAT(spy->shotsFrom, IsEmpty());
  // Otherwise the spies placed next would lose their levels too.
  spy->onUpdate = nullptr;

  AnimationsController& animations = *AnimationsController::Instance;
  Cell& other = PutSpy(3);
  PutSpy(7);
  animations.CastCardAnimation(spy->inMatch, other, cell);
  animations.CallCardAnimation(cell);
  animations.CardsMergeAnimaiton(other, cell, other.WorldPosition());
  animations.CardsSwapAnimation(other, cell);
  animations.CardExplosion(cell);
  animations.CardLevelUp(cell, 1);
  animations.OnslaughtExplosion(cell);
  animations.MonsterResurrectionAnimation(Mine().SpawnPoint());
  other.FlyToBoss(cell);
  // Empties the cell while everything started above is still running. Whatever those animations do
  // when they finish, and the two level gains below, must not bring a card back.
  cell.ResetCell(false);
  cell.InstantFieldLevelUp(0);
  cell.IncreaseFieldLevel(true, 0);
  Wait(3);
  EXPECT_TRUE(cell.IsEmpty());
  EXPECT_EQ(cell.FieldLevel, Cell::kEmptyLevel);
  EXPECT_FALSE(ShowsCard(cell));
  // Each animation must also have put its nodes away, even though its card was gone.
  EXPECT_TRUE(std::ranges::none_of(animations.Children(), &Node::IsActive));
}

TEST_F(CellTest, HypnosisHoldsTheOtherSidesCardsOfItsLevel) {
  Cell& cell = Put(Mine(), 7, CardType::FIRE, 2);
  // Replacing the spy is possible here because no cell holds its card yet: cells point to inMatch
  // and behaviours refer to the spy.
  spy.emplace(CardType::HYPNOSIS);
  // Level 1 does not match the card's level 2, so it stays free until the spy of level 2 arrives.
  PutSpy(0, 1, Theirs());
  EXPECT_FALSE(cell.IsHypnotised());
  Cell& origin = PutSpy(4, 2, Theirs());
  EXPECT_EQ(cell.HypnoseOrigin, &origin);

  // An emptied cell keeps its origin for the shots that are still in the air, until that is emptied too.
  cell.ResetCell(true);
  EXPECT_TRUE(cell.IsHypnotised());
  origin.ResetCell(true);
  EXPECT_FALSE(cell.IsHypnotised());
}

TEST_F(CellTest, MarksShowWhatActsOnTheCard) {
  // Lists marks in the order of their enum, so the expected lists must follow that order too.
  const auto marksOf = [](const Cell& cell) {
    std::vector<int> shown;
    for (int mark = 0; mark < CellMarks::kMarkCount; ++mark) {
      if (cell.Marks().Shows(static_cast<CellMarks::Mark>(mark))) shown.push_back(mark);
    }
    return shown;
  };
  Cell& fire = Put(Mine(), 7, CardType::FIRE);
  Cell& axe = Put(Mine(), 6, CardType::OGRE_AXE);
  Cell& haste = Put(Mine(), 3, CardType::ATTACK_SPEED);
  EXPECT_THAT(marksOf(fire), ElementsAre(CellMarks::kBuffedByOgreAxe, CellMarks::kBuffedByAttackSpeed));
  EXPECT_THAT(marksOf(axe), ElementsAre(CellMarks::kOgreAxeBuff));

  fire.MutationAttackSpeedBuff = fire.MutationDamageAmplifyBuff = 10;
  axe.ResetCell(true);
  EXPECT_THAT(marksOf(axe), IsEmpty());
  // Two mutation buffs share one mark of their own instead of showing one each; with one of them
  // gone, the single mark returns.
  EXPECT_THAT(marksOf(fire), ElementsAre(CellMarks::kBuffedByAttackSpeed, CellMarks::kBuffedByMutationDoubleBuff));
  fire.MutationAttackSpeedBuff = 0;
  haste.ResetCell(true);
  EXPECT_THAT(marksOf(fire), ElementsAre(CellMarks::kBuffedByMutationDamage));
}
