/*
 * Calls the popup's hint methods straight on a board that each test lays out, and reads back what
 * the bubble and the hand do. A hint looks at the cards and monsters at the moment of the call, so
 * the board has to be set first; placing something later needs a second call. The tests follow its
 * choice of cells, slots or monsters, and what it does when there is nothing to choose. Step flags
 * are static and outlive a single hint.
 */
#include "battle/cells/hand_card.h"
#include "menus/tutorial/tutorial_controller.h"
#include "menus/tutorial/tutorial_pointer.h"
#include "menus/tutorial/tutorial_popup.h"
#include "support/match_test.h"

namespace {

using enum CardType;
using Tutorial = TutorialController;

// The hints of the first match over a match that the test sets up.
class TutorialHintsTest : public MatchTest {
 protected:
  void SetUp() override {
    StartMatch();
    popup = dynamic_cast<TutorialPopup*>(FindUnclipped("tutorial"));
    ASSERT_NE(popup, nullptr);
    Tutorial::IsActive = true;
  }

  TutorialPointer& Hand() const { return popup->Pointer(); }
  // A hand shown and turned, then hidden by the step, ends up fully faded.
  void LetFade() { Wait(TutorialPopup::kFadeTime + 0.1f); }

  TutorialPopup* popup = nullptr;
};

TEST_F(TutorialHintsTest, TheMergeHintSlidesBetweenTheFirstTwoCellsOfOneCardWhateverTheirLevels) {
  Put(Mine(), 1, FIRE);
  // Three winds lie at cells 4, 9 and 12 with differing levels. The slide from 4 to 9 shows that
  // cell order picks the pair, and that the third wind is left out.
  Put(Mine(), 4, WIND, 1);
  Put(Mine(), 6, LIGHTNING);
  Put(Mine(), 9, WIND, 3);
  Put(Mine(), 12, WIND);
  popup->MergeCards();
  EXPECT_TRUE(popup->BubbleShown());
  ASSERT_TRUE(Hand().IsSliding());
  EXPECT_EQ(Hand().Target(), &CellAt(Mine(), 4));
  EXPECT_EQ(Hand().SlideEnd(), &CellAt(Mine(), 9));
  EXPECT_TRUE(Hand().IsShown());
}

TEST_F(TutorialHintsTest, WithoutAPairTheMergeHintShowsNoHand) {
  Put(Mine(), 1, FIRE);
  Put(Mine(), 4, WIND);
  Put(Theirs(), 5, WIND);
  popup->MergeCards();
  EXPECT_TRUE(popup->BubbleShown()) << "the advice still says what merging is";
  EXPECT_FALSE(Hand().IsShown());
  EXPECT_FALSE(Hand().IsSliding()) << "a card of the other side is no partner";
}

TEST_F(TutorialHintsTest, ThePowerUpHintPointsAtTheFirstSlotWhoseCardIsOnTheBoardElseTheFirst) {
  const auto hand = Mine().Hand();
  ASSERT_GE(hand.size(), 3u);
  popup->PowerUpCard();
  EXPECT_EQ(Hand().CanvasPosition(), TutorialPointer::AimAt(*hand[0])) << "an empty board: the first slot";

  // The later slot's card goes to the earlier cell: slot 2 to cell 7, slot 1 to cell 8. The hand
  // still picks slot 1, so slots are searched in order, not cells. This needs slot 0 to hold a
  // type different from both.
  Put(Mine(), 7, hand[2]->Card->Type());
  Put(Mine(), 8, hand[1]->Card->Type());
  popup->PowerUpCard();
  EXPECT_EQ(Hand().CanvasPosition(), TutorialPointer::AimAt(*hand[1]));
  EXPECT_TRUE(Hand().IsShown());
  EXPECT_EQ(Hand().Target(), nullptr) << "it is put there once, it does not follow";
}

TEST_F(TutorialHintsTest, TheDestroyHintHealsTheFrontUnitAndSlidesFromTheFirstCardToIt) {
  Put(Mine(), 3, ICE);
  Put(Mine(), 11, FIRE);
  const Handle<Monster> front = Stand(Mine(), 0.6f, 500);
  Stand(Mine(), 0.2f, 500);
  // At full health the check below would pass without any healing.
  front->SetHealth(120, true);
  popup->DestroyCard();
  EXPECT_EQ(front->Health, front->MaxHealth);
  ASSERT_TRUE(Hand().IsSliding());
  EXPECT_EQ(Hand().Target(), &CellAt(Mine(), 3));
  EXPECT_EQ(Hand().SlideEnd(), front.Get());
  EXPECT_FALSE(Tutorial::Steps.cardDestroyed);
}

TEST_F(TutorialHintsTest, TheDestroyHintWithNothingToPointAtCompletesItsStepAndHides) {
  ASSERT_EQ(Mine().GetFrontUnit(), nullptr);
  Put(Mine(), 3, ICE);
  popup->DestroyCard();
  EXPECT_TRUE(Tutorial::Steps.cardDestroyed) << "no monster on the road";
  LetFade();
  EXPECT_FALSE(popup->BubbleShown());
  EXPECT_FALSE(Hand().IsShown());

  // The first half left the flag set, so without this reset the second half would pass even if the
  // hint did nothing.
  Tutorial::Steps.cardDestroyed = false;
  CellAt(Mine(), 3).ResetCell(true);
  Stand(Mine(), 0.5f);
  popup->DestroyCard();
  EXPECT_TRUE(Tutorial::Steps.cardDestroyed) << "no card on the board";
  EXPECT_FALSE(Hand().IsShown());
}

}  // namespace
