/*
 * Plays the card collection as a finger would: tests tap, hold and drag nodes found by path, then
 * check both what is on screen and what the current deck holds. The fixture brings the game to the
 * cards page first, and waits after each gesture let windows and pages settle before the next
 * lookup. Deck, coins, tutorial flags and the paging switch are shared static state, so a test
 * sets what it depends on. Numbers in paths such as card#6 count from 1, while decks and card
 * lists count from 0.
 */
#include <algorithm>

#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "gamedata/card_data.h"
#include "gamedata/deck.h"
#include "gamedata/hero_data.h"
#include "gamedata/player_data.h"
#include "harness/inspection.h"
#include "menus/collection/cards_menu.h"
#include "menus/collection/tiles/menu_card.h"
#include "menus/scrolling_menu.h"
#include "menus/tutorial/tutorial_controller.h"
#include "modifiers/skills/player_skills.h"
#include "shell/localization_manager.h"
#include "shell/popup_manager.h"
#include "shell/screen_manager.h"
#include "shell/theme.h"
#include "shell/ui_controller.h"
#include "shell/widgets/icon_text.h"
#include "support/game_test.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using Kind = InputEvent::Kind;
using Language = LocalizationManager::LanguageType;

// Seconds a finger rests on a tile before the tile is picked up. The drag test shows that 0.2 is
// too short.
constexpr float kLongPress = 0.5f;

class CollectionTest : public GameTest {
 protected:
  // Start-up may leave windows open over the menu, so they are closed before the cards page is
  // opened. The check is an EXPECT because the fatal ASSERT macros return from the function and
  // cannot be used in a constructor.
  CollectionTest() : GameTest("collector") {
    EXPECT_TRUE(WaitUntil([] { return ScreenManager::Instance->IsCurrent(ScreenManager::Screen::menu); }, 30));
    PopupManager::Instance->CloseAllWindows();
    ScrollingMenu::Instance->OpenCardsMenu();
    Wait(1);
  }

  void TapAndWait(std::string_view path) {
    Tap(path);
    Wait(0.6f);
  }
  // Sends a single pointer event, so a test can stop halfway through a gesture and look at the
  // screen, or never release at all.
  void Point(Kind kind, Vec2 where, float thenWait = 0.05f) {
    Input::Instance->Queue({.kind = kind, .position = where});
    Wait(thenWait);
  }
  // The hold comes before the movement. Without it the gesture would not pick up the tile.
  void Carry(std::string_view from, Vec2 to) { Drag(Middle(from), to, kLongPress); }
  void ShowCard(const std::shared_ptr<CardData>& card) {
    PopupManager::Instance->ShowMenuCardWindow(card, true);
    Wait(0.6f);
  }

  static Vec2 Middle(std::string_view path) { return RequireVisible(path).rect.Center(); }
  static bool Shows(std::string_view path) { return FindVisible(path).has_value(); }
  static std::vector<std::string> Texts(std::string_view path) { return TextsOf(*RequireVisible(path).node); }
  static ScrollView& List() { return dynamic_cast<ScrollView&>(*RequireVisible("cards_page/list").node); }
  // This is the live deck and not a copy. To compare before and after, store it in a
  // Deck::CardList first, or both sides would change together.
  static Deck::CardList& Cards() { return PlayerData::CurrentDeck().Cards; }

  // The cards of a grid, in the order in which they stand.
  static Deck::CardList CardsIn(std::string_view grid) {
    Deck::CardList cards;
    // The unclipped lookup also reaches tiles that are scrolled out of view. Each child must be a
    // MenuCard, since the reference cast throws on anything else, so this does not suit the hero
    // grid.
    for (Node* tile : FindUnclipped(grid)->Children()) cards.push_back(dynamic_cast<MenuCard&>(*tile).CardData);
    return cards;
  }

  // Whole, translated and at least at the body text's size.
  static void ExpectAllTextsFit() { EXPECT_THAT(TextFaults(), IsEmpty()); }
};

TEST_F(CollectionTest, TilesStandByRarityHoweverTheCollectionChanges) {
  const auto rarity = [](const auto& card) { return card->CardInfo.Rarity(); };
  // A save from the cloud can also take cards away.
  for (const std::size_t unlocked : {std::size_t{40}, std::size_t{7}, PlayerData::AllCards.size()}) {
    // The first cards in the list are unlocked and the rest locked. The three rounds go to 40,
    // down to 7 and up to all, so tiles have to move between the grids in both directions.
    for (std::size_t i = 0; i < PlayerData::AllCards.size(); ++i) PlayerData::AllCards[i]->IsUnlocked = i < unlocked;
    UIController::Instance->UpdateCardsMenu();
    const Deck::CardList collected = CardsIn("collected"), missing = CardsIn("not_collected");
    EXPECT_EQ(collected.size(), unlocked);
    EXPECT_EQ(missing.size(), PlayerData::AllCards.size() - unlocked);
    EXPECT_TRUE(std::ranges::all_of(collected, [](const auto& card) { return card->IsUnlocked; }));
    EXPECT_TRUE(std::ranges::is_sorted(collected, {}, rarity));
    EXPECT_TRUE(std::ranges::is_sorted(missing, {}, rarity));
    // With every card unlocked the missing grid is still there but empty, and only the separator
    // goes.
    EXPECT_EQ(FindUnclipped("separator") != nullptr, !missing.empty());
    EXPECT_THAT(Texts("collected_count").at(0), HasSubstr(std::to_string(unlocked) + " / "));
  }
}

TEST_F(CollectionTest, BadgesCountWhatCanBeUpgradedAndThePageReopensOnItsCards) {
  for (const auto& card : PlayerData::AllCards) card->Points = 0;
  for (const auto& hero : PlayerData::AllHeroes) hero->Points = 0;
  // Two cards and one hero can now be upgraded, and the 20 skill points give 2 more, so the tab of
  // the whole page shows 2 + 1 + 2 = 5.
  PlayerData::AllCards[2]->Points = PlayerData::AllCards[3]->Points = PlayerData::AllHeroes[0]->Points = 2;
  PlayerData::Skills->Points = 20;
  UIController::Instance->UpdateCardsUI();
  EXPECT_THAT(Texts("cards_tab/badge"), ElementsAre("2"));
  EXPECT_THAT(Texts("heroes_tab/badge"), ElementsAre("1"));
  EXPECT_THAT(Texts("skills_tab/badge"), ElementsAre("2"));
  EXPECT_THAT(Texts("tab_cards"), Contains("5"));
  // Cards 2 and 3 both qualify, and the first in the list is the one returned.
  EXPECT_EQ(CardsMenu::Instance->GetUpgradableCard()->CardData, PlayerData::AllCards[2]);

  TapAndWait("heroes_tab");
  EXPECT_EQ(CardsMenu::Instance->GetUpgradableCard(), nullptr);
  TapAndWait("tab_fight");
  TapAndWait("tab_cards");
  // The heroes tab was open when the page was left. Card slots showing again means that the page
  // came back on its cards.
  EXPECT_TRUE(Shows("deck/slot_0"));
}

TEST_F(CollectionTest, ADragStartsOnlyWhereThePressRests) {
  const Vec2 tile = Middle("collected/card#6");
  // The limits of a pick-up: a finger may slip 10 units during the hold but not 11, and a still
  // finger that leaves after 0.2 seconds has not held long enough.
  for (const auto& [slip, seconds, drags] :
       {std::tuple(10.0f, kLongPress, true), {11.0f, kLongPress, false}, {0.0f, 0.2f, false}}) {
    Point(Kind::Press, tile);
    Point(Kind::Move, tile + Vec2(slip, 0), seconds);
    EXPECT_EQ(Shows("dragged"), drags) << slip;
    // Paging is locked while a tile is carried, or the same movement would also turn the page.
    EXPECT_EQ(ScrollingMenu::CanScroll, !drags);
    Point(Kind::Release, tile + Vec2(slip, 0), 0.6f);
    EXPECT_FALSE(Shows("dragged"));
    EXPECT_EQ(PopupManager::AnyWindowIsActive, !drags) << "Only a press that picked nothing up is a tap";
    // The window from a tap would cover the tile that the next round presses.
    PopupManager::Instance->CloseAllWindows();
    Wait(0.6f);
  }
}

TEST_F(CollectionTest, ADropReplacesOrExchangesAndAnythingElseChangesNothing) {
  Deck::CardList expected = Cards();
  Carry("collected/card#6", Middle("deck/slot_1"));
  // The sixth tile of the grid is index 5 of the list. It takes the place of the card in slot 1
  // and the other slots stay as they are.
  expected[1] = CardsIn("collected")[5];
  EXPECT_EQ(Cards(), expected);

  // Fire already stands in slot 0, so dropping it on slot 3 exchanges the two cards and does not
  // put fire in the deck twice.
  Carry("collected/fire", Middle("deck/slot_3"));
  std::swap(expected[0], expected[3]);
  EXPECT_EQ(Cards(), expected);

  // Three drags that must change nothing: fire onto the slot it already holds, a card let go over
  // the grid, and a carry broken off above slot 0.
  Carry("collected/fire", Middle("deck/slot_3"));
  Carry("collected/card#7", Middle("collected/card#4") - Vec2(0, 40));
  Point(Kind::Press, Middle("collected/card#7"), kLongPress);
  Point(Kind::Move, Middle("deck/slot_0"));
  // No release is sent. The carry ends because the game goes away, and it must not count as a drop
  // although the finger is over a slot.
  Away(1);
  Frames(2);
  EXPECT_FALSE(Shows("dragged"));
  EXPECT_EQ(Cards(), expected);
  EXPECT_EQ(List().Offset(), 0);
  EXPECT_EQ(ScrollingMenu::Instance->CurrentPage(), ScrollingMenu::kCards);
  EXPECT_TRUE(ScrollingMenu::CanScroll);
}

TEST_F(CollectionTest, TheDeckSlidesInForADragFurtherDownEvenAsItLeaves) {
  // Far enough down for the deck at the top to leave the view, which is when the sliding deck is
  // needed.
  List().SetOffset(800);
  const Vec2 tile = Middle("collected/card#10");
  // Holds and lets go on the spot, which brings the sliding deck in and sends it off again. The
  // press that follows at once catches it while it leaves.
  Drag(tile, tile, 1);
  Point(Kind::Press, tile, 1.5f);
  EXPECT_FALSE(Shows("deck"));
  // Looked up only now, because the slot has no visible position until the sliding deck has come
  // in.
  const Vec2 slot = Middle("sliding_deck/slot_2");
  const Deck::CardList before = Cards();
  Point(Kind::Move, slot);
  Point(Kind::Release, slot, 0.6f);
  EXPECT_NE(Cards()[2], before[2]);
  EXPECT_FALSE(Shows("sliding_deck"));
  EXPECT_EQ(List().Offset(), 800);
  List().SetOffset(0);
  TapAndWait("deck/slot_2");
  EXPECT_THAT(Texts("card/description"), ElementsAre(Cards()[2]->CardInfo.Description()));
  // The card is already in the deck, so its window has nothing to offer for use.
  EXPECT_FALSE(Shows("card/use"));
}

TEST_F(CollectionTest, TheInUsePanelTakesATapOrADropAndClosesWithTheTab) {
  const Deck::CardList collected = CardsIn("collected");
  // Opens a tile's window and presses its use button, which leaves the in-use panel waiting for a
  // slot. Heroes pass their own button.
  const auto use = [this](std::string_view tile, std::string_view button = "card/use") {
    TapAndWait(tile);
    TapAndWait(button);
  };
  use("collected/card#6");
  TapAndWait("deck/slot_1");
  EXPECT_EQ(Cards()[1], collected[5]);
  EXPECT_FALSE(PopupManager::AnyWindowIsActive);

  use("collected/card#7");
  // The panel's card needs no long press, unlike a tile in the grid.
  Drag("in_use/card", "deck/slot_2");
  EXPECT_EQ(Cards()[2], collected[6]);

  use("collected/card#8");
  // The panel is still waiting for a slot here, and changing the tab has to end that choice.
  TapAndWait("heroes_tab");
  EXPECT_FALSE(Shows("in_use"));
  const auto firstHero = PlayerData::CurrentDeck().Hero;
  use("collected/hero#2", "hero/use");
  TapAndWait("deck/hero_slot");
  EXPECT_NE(PlayerData::CurrentDeck().Hero, firstHero);
}

TEST_F(CollectionTest, ATutorialAllowsOnlyTheCardItAsksForAndAnyHero) {
  const Deck::CardList before = Cards();
  TutorialController::IsActive = true;
  Carry("collected/card#6", Middle("deck/slot_1"));
  Wait(1);
  // Puts the list back at its top, wherever the refused drag left it, so that the tiles tapped
  // next are in reach.
  List().SetOffset(0);
  EXPECT_EQ(Cards(), before);
  TapAndWait("collected/fire");
  EXPECT_FALSE(PopupManager::AnyWindowIsActive);

  // Now one tap is let through, and only on fire: wind is still refused, and opening fire marks
  // the tutorial step as done. The use button in its window stays without effect.
  TutorialController::IsClickingCardToUpgrade = true;
  TapAndWait("collected/wind");
  EXPECT_FALSE(PopupManager::AnyWindowIsActive);
  TapAndWait("collected/fire");
  EXPECT_TRUE(TutorialController::Steps.openedCardToUpgrade);
  TapAndWait("card/use");
  EXPECT_FALSE(Shows("in_use"));
  TapAndWait("card/close");

  TapAndWait("heroes_tab");
  const auto firstHero = PlayerData::CurrentDeck().Hero;
  // Paging is off before the hero is carried. A drop normally gives paging back, so the check at
  // the end shows that it stays off here.
  ScrollingMenu::SetScrollingState(false);
  Carry("collected/hero#2", Middle("deck/hero_slot"));
  EXPECT_NE(PlayerData::CurrentDeck().Hero, firstHero);
  EXPECT_FALSE(ScrollingMenu::CanScroll) << "a hero's drop does not let the pages go under a tutorial";
}

TEST_F(CollectionTest, TheCardWindowOffersOnlyWhatIsPossible) {
  const auto fire = PlayerData::AllCards.front();
  // One coin short of the price. The upgrade button can still be pressed, but it leads to the
  // notice about coins and leaves the level at 0.
  PlayerData::Coins = fire->GetLevelUpCost() - 1;
  ShowCard(fire);
  TapAndWait("card/upgrade");
  EXPECT_TRUE(Shows("not_enough_coins"));
  EXPECT_EQ(fire->Level, 0);
  PopupManager::Instance->CloseAllWindows();
  ShowCard(fire);

  // The price shows out of reach wherever the upgrade is: coins short, or a grey button for copies short.
  const auto priceColor = [] {
    // The price is a Tag, so its colour sits in the label inside its content. The lambda looks the
    // node up on each call, since the window is opened anew between checks.
    return dynamic_cast<Tag&>(*RequireVisible("card/upgrade/price").node).content.label.color;
  };
  EXPECT_EQ(priceColor(), Theme::kTooDear);
  PopupManager::Instance->CloseAllWindows();
  PlayerData::Coins = 1'000'000;
  ShowCard(fire);
  EXPECT_EQ(priceColor(), Color::White());
  PopupManager::Instance->CloseAllWindows();

  fire->Level = 8;
  ShowCard(fire);
  EXPECT_THAT(Texts("card/upgrade/price"), ElementsAre("8.000"));
  // Short of copies the button cannot be pressed at all and Tap throws, whereas short of coins it
  // could be pressed and explained itself.
  EXPECT_THROW(Tap("card/upgrade"), std::runtime_error);
  EXPECT_EQ(priceColor(), Theme::kTooDear) << "enough coins, too few copies";

  // Levels count from 0, so MaxLevel - 1 is the last one. There the upgrade goes away and the
  // copies read MAX.
  fire->Level = CardData::MaxLevel - 1;
  ShowCard(fire);
  EXPECT_FALSE(Shows("card/upgrade"));
  EXPECT_THAT(Texts("card/tile/copies"), ElementsAre("MAX"));

  ShowCard(CardsIn("not_collected").front());
  EXPECT_FALSE(Shows("card/use"));

  // The deck passed in brings its own critical damage, and the window must show that 1234. Such a
  // card can be neither used nor upgraded from here.
  PopupManager::Instance->ShowEqualityCardWindow(PlayerData::AllCards[3], Deck({}, {}, 1234));
  EXPECT_TRUE(Shows("card/equality"));
  EXPECT_FALSE(Shows("card/use") || Shows("card/upgrade"));
  EXPECT_THAT(Texts("card/critical_damage").at(0), HasSubstr("1234%"));
}

TEST_F(CollectionTest, TheWindowsShowEachNumberWithItsGrowth) {
  Card card;
  // The first value grows with the card's level and the second only within a match. At level 2 the
  // first shows 1.5 + 2 * -0.05 = 1.4, and the second stays at 20.
  card.Attributes = {{.Value = 1.5f, .GlobalUpgradePerLevel = -0.05f}, {.Value = 20, .GameUpgradePerLevel = 2.5f}};
  ShowCard(std::make_shared<CardData>(card, 2, true));
  EXPECT_THAT(Texts("card/ability#3"), ElementsAre("", "1.4", "-0.05"));
  EXPECT_FALSE(Shows("card/ability#4/growth") || Shows("card/ability#5"));
  // Switches the growth column from levels to power-ups, so the first value loses its growth and
  // the second shows +2.5.
  TapAndWait("card/power_up");
  EXPECT_FALSE(Shows("card/ability#3/growth"));
  EXPECT_THAT(Texts("card/ability#4"), ElementsAre("", "20", "+2.5"));
  ShowCard(PlayerData::AllCards.front());

  for (const auto& hero : PlayerData::AllHeroes) {
    PopupManager::Instance->ShowMenuHeroWindow(hero, true);
    Wait(0.6f);
    // The cooldown stands in row 1 for a hero without attributes and in row 2 otherwise. With the
    // cooldown's own row there is one row more than there are attributes, and its growth is
    // negative because levels shorten it.
    const char* const row = hero->Hero.Attributes.empty() ? "hero/ability#1" : "hero/ability#2";
    EXPECT_THAT(Texts(row), ElementsAre("Cooldown", testing::EndsWith("s"), StartsWith("-")));
    EXPECT_TRUE(Shows("hero/ability#" + std::to_string(hero->Hero.Attributes.size() + 1)));
  }
}

TEST_F(CollectionTest, EveryCardAndHeroFitsItsWindowInEveryLanguage) {
  // Both windows are opened and given time to settle once. The loop then only changes their
  // contents, so it can measure every text without waiting each time.
  ShowCard(PlayerData::AllCards.front());
  PopupManager::Instance->ShowMenuHeroWindow(PlayerData::AllHeroes.front(), true);
  Wait(0.6f);
  for (int language = 0; language < LocalizationManager::kLanguageCount; ++language) {
    LocalizationManager::ChangeLanguage(static_cast<Language>(language));
    for (std::size_t i = 0; i < PlayerData::AllCards.size(); ++i) {
      PopupManager::Instance->ShowMenuCardWindow(PlayerData::AllCards[i], true);
      // Heroes share the index of the cards, so they are all visited only as long as there are no
      // more heroes than cards.
      if (i < PlayerData::AllHeroes.size()) PopupManager::Instance->ShowMenuHeroWindow(PlayerData::AllHeroes[i], true);
      ExpectAllTextsFit();
    }
  }
}

}  // namespace

namespace {

// The tutorial may take the pager away while a finger is halfway through a swipe: the strip goes back to its page,
// never staying between two with the tutorial's hand on a page that is out of sight.
TEST_F(CollectionTest, APagerTakenAwayInTheMiddleOfASwipeGoesBackToItsPage) {
  ScrollingMenu::Instance->OpenFightMenu();
  Wait(1);
  ScrollingMenu::SetScrollingState(true);
  // Scheduled before the swipe because Drag runs the whole gesture before it returns. The switch
  // goes off after 0.1 seconds, while the finger is still on its way.
  Tween::After(*ScrollingMenu::Instance, 0.1f, [] { ScrollingMenu::SetScrollingState(false); });
  // A pull of 450 units to the left, made to leave the strip between two pages when paging stops.
  Drag({600, 700}, {150, 700});
  Wait(1);
  EXPECT_EQ(ScrollingMenu::Instance->CurrentPage(), ScrollingMenu::kFight);
  // The visible width equals the canvas only if the strip is exactly on the page; a strip resting
  // between two pages would show less.
  EXPECT_EQ(RequireVisible("fight_page").rect.Size().x, Canvas::kSize.x) << "the whole page shows";
  // The switch is static, so it is turned on again for whatever runs next.
  ScrollingMenu::SetScrollingState(true);
}

}  // namespace
