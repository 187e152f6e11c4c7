/*
 * Drags cards across the board through the input, or calls the cells directly where a drag could
 * not get there, and checks whether the card merged, swapped, was destroyed or stayed put. Cells,
 * spy cards and drags come from the CellTest fixture. The spy's list of hooks shows the order in
 * which a merge or swap talks to a card's behaviour. Several tests set static switches of the
 * game, the windows or the tutorial, which outlive a single drag.
 */
#include "battle/cells/destroy/card_destroy_controller.h"
#include "battle/ui/in_game_ui_controller.h"
#include "cell_test.h"
#include "engine/input/input.h"
#include "menus/tutorial/tutorial_controller.h"

using testing::ElementsAre;

using CellDragTest = CellTest;

TEST_F(CellDragTest, ADropMergesSwapsOrDoesNothing) {
  enum Outcome { kNothing, kMerge, kSwap };
  const auto nothing = [](Cell&) {};
  // A duration of 0 makes the web endless, so it cannot run out during the drag.
  const auto web = [](Cell& target) { target.SetWeb(nullptr, true, 0, 0, true); };
  // The dragged card is FIRE in cell 0, which is green: target 2 is on the same colour and target
  // 1 on the other. Equal kind and level merge on either colour, and a swap needs two colours and
  // equal levels.
  const struct {
    const char* what;
    int target;
    CardType kind;
    int ownLevel;
    int level;
    std::function<void(Cell& target)> prepare;
    Outcome outcome;
  } cases[] = {
      {"a pair on one colour", 2, CardType::FIRE, 2, 2, nothing, kMerge},
      {"a pair on two colours", 1, CardType::FIRE, 5, 5, nothing, kMerge},
      {"two kinds on two colours", 1, CardType::WIND, 2, 2, nothing, kSwap},
      {"two kinds on one colour", 2, CardType::WIND, 2, 2, nothing, kNothing},
      {"two levels", 1, CardType::FIRE, 2, 3, nothing, kNothing},
      {"the top level on one colour", 2, CardType::FIRE, 6, 6, nothing, kNothing},
      {"the top level on two colours", 1, CardType::WIND, 6, 6, nothing, kSwap},
      {"a webbed pair", 2, CardType::FIRE, 1, 1, web, kNothing},
      {"a web on another colour", 1, CardType::WIND, 1, 1, web, kSwap},
      {"a frozen match", 2, CardType::FIRE, 1, 1, [](Cell&) { Game::FreezeTheGame(); }, kNothing},
      {"an open window", 2, CardType::FIRE, 1, 1, [](Cell&) { InGameUIController::WindowOpened = true; }, kNothing},
      {"the tutorial's freeze", 2, CardType::FIRE, 1, 1,
       [](Cell&) { Game::FreezeTheGame(), TutorialController::IsActive = true; }, kMerge},
      {"a swap that the tutorial forbids", 1, CardType::WIND, 1, 1,
       [](Cell&) { TutorialController::IsActive = true, TutorialController::CanSwapCards = false; }, kNothing},
  };
  for (const auto& each : cases) {
    Cell& own = Put(Mine(), 0, CardType::FIRE, each.ownLevel);
    Cell& target = Put(Mine(), each.target, each.kind, each.level);
    each.prepare(target);
    DragCard(own, target);
    // The outcome is read from the cell the drag started in: emptied by a merge, still FIRE if
    // nothing happened, another kind after a swap. This holds only while the rows that swap use a
    // target other than FIRE.
    EXPECT_EQ(own.IsEmpty() ? kMerge : own.Holds(CardType::FIRE) ? kNothing : kSwap, each.outcome) << each.what;
    // The comparison adds 1 for a merge, so 5 becomes 6. A swap leaves the number alone because
    // both cards in those rows have the same level.
    EXPECT_EQ(target.FieldLevel, each.level + (each.outcome == kMerge)) << each.what;
    EXPECT_FALSE(own.DraggingCardTransf().IsActive()) << each.what;
    // The freeze and these flags would otherwise carry over into the next row.
    Game::UnfreezeTheGame();
    InGameUIController::WindowOpened = TutorialController::IsActive = false;
  }
}

TEST_F(CellDragTest, TheOtherSidesCardsAreOutOfReach) {
  Cell& own = Put(Mine(), 0, CardType::FIRE);
  Cell& first = Put(Theirs(), 1, CardType::FIRE);
  Cell& second = Put(Theirs(), 2, CardType::FIRE);
  // The cards share kind and level, so either of the first two drags would merge if it were
  // accepted. The third aims at an empty cell of the player's own board, which takes no card
  // either.
  DragCard(own, first);
  DragCard(first, second);
  DragCard(own, CellAt(Mine(), 1));
  // The extra brackets keep the macro from splitting its arguments at the commas inside the
  // braces.
  EXPECT_THAT((std::array{own.FieldLevel, first.FieldLevel, second.FieldLevel}), ElementsAre(1, 1, 1));
  EXPECT_EQ(own.Card, &CardOf(Mine(), CardType::FIRE));
}

TEST_F(CellDragTest, AMergeKeepsPoisonAndIceDropsTheBuffsAndShowsItsResultAtTheClimax) {
  Cell& giver = PutSpy(0, 2);
  Cell& taker = PutSpy(2, 2);
  taker.SetPoison(9, true);
  taker.SetFrozen(true, true);
  taker.SetChronosBuff(10, 9);
  taker.SetWeb(nullptr, false, 9, 10, true);
  taker.MutationDamageAmplifyBuff = 10;
  // Gives the enemy side a listener for the merge. PutSpy also empties the list of hooks, so what
  // the setup above caused is forgotten.
  PutSpy(0, 1, Theirs());

  giver.MergeWithCell(taker, /*flyAnimation=*/true);
  EXPECT_THAT(spy->Heard(), testing::IsSupersetOf({"before merge", "enemy merged"}));
  // The result is drawn anew and cannot be the spy, whose kind is not in the deck.
  EXPECT_NE(taker.Card, &spy->inMatch);
  EXPECT_TRUE(taker.IsPoisoned() && taker.IsStunned);
  EXPECT_FALSE(taker.HasChronosBuff() || taker.HasWeb() || taker.HasAnyMutationBuff());
  // The old picture must still be there after 0.5 s and the new one by 0.7 s, although the cell's
  // card has already changed.
  Wait(0.5f);
  EXPECT_EQ(taker.CardSprite().picture, spy->Sprite());
  Wait(0.2f);
  EXPECT_EQ(taker.CardSprite().picture, taker.Card->Definition().Sprite());
}

TEST_F(CellDragTest, ALevelGainedByTheSameKindKeepsItsBehaviourAndAUsableCardDoesNotMerge) {
  Cell& cell = PutSpy(0, 4);
  // 4 + 5 would pass the top level, so the gain is cut off there. No "reset" is heard, which shows
  // that the behaviour was kept.
  cell.IncreaseFieldLevel(/*setRandomCard=*/false, 5);
  EXPECT_EQ(cell.FieldLevel, Cell::MaxFieldLevel);
  EXPECT_THAT(spy->Heard(), ElementsAre("before merge", "after merge", "level up"));

  spy->isUsable = true;
  Cell& target = Put(Mine(), 2, CardType::FIRE);
  DragCard(cell, target);
  EXPECT_THAT(spy->Heard(), ElementsAre("used"));
  EXPECT_EQ(target.FieldLevel, 1);
}

TEST_F(CellDragTest, ASwapCarriesEverythingButIceAndRestartsTheCooldownAtLevelOne) {
  // Gives the spy something to shoot at once the swap has moved it to the other board.
  Stand(Theirs(), 0.5f);
  Cell& there = Put(Theirs(), 3, CardType::OGRE_AXE, 2);
  Cell& here = PutSpy(0, 4);
  here.SetFrozen(true, true);
  here.SetPoison(9, true);
  here.SetWitchBuff(30, 8);
  here.MutationDamageAmplifyBuff = 15;
  there.SetWeb(nullptr, true, 7, 0, true);
  spy->Heard();

  here.SwapWithCard(there);
  // Poison does not simply move along: it is lifted, the behaviour is reset, and the poison is set
  // again in the new cell.
  EXPECT_THAT(spy->Heard(), ElementsAre("before swap", "cured", "reset", "poisoned", "after swap"));
  EXPECT_TRUE(here.Holds(CardType::OGRE_AXE) && here.FieldLevel == 2 && here.IsStunned && !here.IsPoisoned());
  EXPECT_TRUE(here.BlackWidowDebuffActive && here.BlackWidowDuration == 7 && !here.HasWitchBuff());
  EXPECT_TRUE(there.Card == &spy->inMatch && there.FieldLevel == 4 && !there.IsStunned && there.IsPoisoned());
  EXPECT_TRUE(there.WitchBuffDuration == 8 && there.MutationDamageAmplifyBuff == 15 && !there.HasWeb());
  EXPECT_FALSE(ShowsCard(here) || ShowsCard(there));

  // At level 4 the spy would shoot every 0.5 s, but the first shot after a swap waits the full 2 s
  // of level one. So there is none at 1.9 s, and by 2.7 s there are two, from about 2.0 and 2.5 s.
  Wait(SpyCard::kCooldown - 0.1f);
  EXPECT_THAT(spy->Heard(), ElementsAre("landed"));
  EXPECT_TRUE(ShowsCard(here) && ShowsCard(there));
  EXPECT_EQ(spy->shotsFrom.size(), 0u);
  Wait(0.8f);
  EXPECT_EQ(spy->shotsFrom.size(), 2u);
}

TEST_F(CellDragTest, ACardDroppedOnTheRoadBlastsTheOwnUnitsInReach) {
  const Handle<Monster> near = Stand(Mine(), 0.5f, 1000);
  const Handle<Monster> far = Stand(Mine(), 0.05f, 1000);
  const Handle<Monster> theirs = Stand(Theirs(), 0.5f, 1000);
  const auto& blast = CardDestroyController::Instance->balance.LevelsData(5);
  const Vec2 theirPlace = theirs->WorldPosition();
  // Brings the other side's unit within half the blast's range, so that only its side can spare
  // it, not its distance.
  theirs->SetWorldPosition(near->WorldPosition() - Vec2(0, blast.Range / 2));
  Cell& cell = PutSpy(7, 5);

  DragCard(cell, *near);
  EXPECT_TRUE(cell.IsEmpty());
  // The damage is a share of health: a share of 0.3 would leave 700 of 1000.
  EXPECT_NEAR(near->Health, 1000 * (1 - blast.MonsterHealthDamage), 0.01f);
  EXPECT_EQ(far->Health, 1000);
  EXPECT_EQ(theirs->Health, 1000);

  // Back on its own road, the same unit must be hurt by a card of its own side. That card is
  // destroyed by a direct call, as the player cannot drag it.
  theirs->SetWorldPosition(theirPlace);
  Frames();
  CardDestroyController::Instance->DestroyCard(PutSpy(7, 5, Theirs()));
  EXPECT_TRUE(CellAt(Theirs(), 7).IsEmpty());
  EXPECT_LT(theirs->Health, 1000);
}

TEST_F(CellDragTest, ACardSurvivesTheRoadUnlessItIsLetGoThere) {
  Cell& cell = PutSpy(7);
  const Vec2 road = WorldLayer::ToCanvas((Mine().Waypoints()[0] + Mine().Waypoints()[1]) / 2.0f);
  const auto send = [this](InputEvent::Kind kind, Vec2 at) {
    Input::Instance->Queue({.kind = kind, .position = at});
    Frames();
  };
  // Leaves the gesture open, with the card held over the road, for the caller to end in its own
  // way. The distance check proves that the card really followed the pointer there; without it the
  // checks below could pass with no drag at all.
  const auto holdOverRoad = [&] {
    send(InputEvent::Kind::Press, OnScreen(cell));
    send(InputEvent::Kind::Move, road);
    EXPECT_LT(glm::distance(OnScreen(cell.DraggingCardTransf()), road), 1);
  };

  holdOverRoad();
  // Where the finger lifts is what counts, not where the card has been. Cell 2 is empty, so
  // nothing else happens to the card either.
  send(InputEvent::Kind::Release, OnScreen(CellAt(Mine(), 2)));
  EXPECT_FALSE(cell.IsEmpty()) << "flicked back";

  holdOverRoad();
  Input::Instance->CancelGesture();
  Frames(2);
  EXPECT_FALSE(cell.IsEmpty()) << "interrupted";
  EXPECT_FALSE(cell.DraggingCardTransf().IsActive());

  CardDestroyController::Instance->balance._systemEnabled = false;
  // The same gesture, released on the road, destroys a card while the system is enabled.
  Drag(OnScreen(cell), road);
  EXPECT_FALSE(cell.IsEmpty()) << "switched off";
}
