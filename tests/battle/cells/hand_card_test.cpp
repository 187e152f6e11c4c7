/*
 * Taps hand cards to buy power-ups and checks level and mana at each limit: before the first cast,
 * one mana short, the exact price, the top level, and the other side's hand.
 */
#include "battle/cells/hand_card.h"

#include "support/match_test.h"

using HandCardTest = MatchTest;

TEST_F(HandCardTest, ATapBuysAPowerUpAfterTheFirstCastWhileThereIsManaAndALevelLeft) {
  using enum CardType;
  StartMatch({.player = {.cards = {FIRE, LIGHTNING, WIND, ARROW, CROSSBOW}}});
  Player& player = *Game::Player;
  const GameCardData& card = *Mine().Hand()[1]->Card;
  player.SetEnergy(5000);
  Tap("hand_1");
  EXPECT_EQ(card.GameLevel, 0);

  Tap("cast");
  player.SetEnergy(card.GameLevelUpCost() - 1);
  Tap("hand_1");
  EXPECT_EQ(card.GameLevel, 0);
  // Exactly the price is enough, and it is spent to the last point.
  player.AddEnergy(1);
  Tap("hand_1");
  EXPECT_EQ(card.GameLevel, 1);
  EXPECT_EQ(player.Energy, 0);

  player.SetEnergy(50000);
  // From level 1, three more taps reach the top; a further tap must cost nothing.
  for (int tap = 0; tap < 3; ++tap) Tap("hand_1");
  const int manaAtTheTop = player.Energy;
  Tap("hand_1");
  EXPECT_EQ(card.GameLevel, GameCardData::MaxGameLevel);
  EXPECT_EQ(player.Energy, manaAtTheTop);

  Tap(Theirs().Hand()[0]->CanvasPosition());
  EXPECT_EQ(Theirs().Hand()[0]->Card->GameLevel, 0);
}
