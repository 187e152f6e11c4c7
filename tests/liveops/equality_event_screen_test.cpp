/*
 * Drives the equality event screen by taps and compares what the scene shows with the player's
 * data. The fixture puts one made event into the events controller's list and, on opening, into
 * EventScreen::CurrentEvent, from which the screen takes the event it shows. Taps bring the screen
 * up to date, but a test that changes the event entry or its quests directly has to open the
 * screen again before reading it. The expected amounts follow from the settings in
 * MakeEqualityEvent.
 */
#include "liveops/events/ui/equality_event_screen.h"

#include "battle/equality_controller.h"
#include "battle/game.h"
#include "battle/player.h"
#include "core/preferences.h"
#include "engine/ui/scroll_view.h"
#include "harness/inspection.h"
#include "harness/matches.h"
#include "harness/scene_search.h"
#include "liveops/equality_test_support.h"
#include "liveops/events/player_equality_events.h"
#include "liveops/events/ui/event_screen.h"
#include "progression/quests/quest_progress.h"
#include "progression/quests/quest_template.h"
#include "progression/quests/ui/quest_panel.h"
#include "shell/screen_manager.h"
#include "support/game_test.h"

namespace {

using testing::Contains;
using testing::ElementsAre;

// The player signed in on the main menu, with an equality event that the events service holds as running.
class EqualityEventScreenTest : public GameTest {
 protected:
  EqualityEventScreenTest() : GameTest("signed_in") {}

  void SetUp() override {
    WaitForMenu(*this);
    // Made only once the menu is up, because the event's deck takes its hero and cards from the
    // player data.
    event_ = MakeEqualityEvent();
    SetRunningEvents({event_});
  }
  void TearDown() override {
    // The running events and the current event are static and would otherwise reach into the next
    // test.
    SetRunningEvents({});
    EventScreen::CurrentEvent = nullptr;
    GameTest::TearDown();
  }

  // As the event screen opens it.
  void Open() {
    // Set before UpdateUI, which takes the event to show from here.
    EventScreen::CurrentEvent = event_;
    ScreenManager::Instance->ShowEqualityEventScreen();
    EqualityEventScreen::Instance->UpdateUI();
    Wait(1);
  }
  // The first text under the node; at(0) throws when a visible node holds no text.
  static std::string Text(std::string_view path) { return TextsOf(*RequireVisible(path).node).at(0); }
  static std::vector<std::string> Texts(std::string_view path) { return TextsOf(*RequireVisible(path).node); }
  // Refers to the live entry, so that each call sees the current counts. The entry has to exist,
  // as the pointer is not checked.
  PlayerEqualityEvents::EventData& Entry() const { return *PlayerData::Equality->GetEventData(*event_); }
  // Relies on GameStarted to take one game each time, or the loop would not end. The screen is not
  // told of it.
  void SpendAllGames() const {
    while (Entry().GamesCount > 0) PlayerData::Equality->GameStarted(*event_);
  }

  std::shared_ptr<EqualityEventCurrent> event_;
};

TEST_F(EqualityEventScreenTest, AnEventIsEnteredOncePlayedWithItsDeckAndRefilled) {
  // Covers both payments of this test: 100 less the fee of 50 leaves 50, and the refill for 40
  // leaves 10.
  PlayerData::Crystals = 100;
  Open();
  // The base fund of 1000 and the 200 that the event was made with; the fee later makes it 1250.
  EXPECT_EQ(Text("equality_screen/fund/amount"), "1.200");
  EXPECT_TRUE(FindVisible("equality_screen/rules"));
  EXPECT_FALSE(FindVisible("equality_screen/play_panel"));
  EXPECT_THAT(Texts("equality_screen/entry"), Contains("50"));

  Tap("equality_screen/enter");
  Wait(1);
  EXPECT_EQ(PlayerData::Crystals, 50);
  ASSERT_TRUE(FindVisible("equality_info")) << "the rules show at the first entry";
  Tap("equality_info/ok");
  Wait(1);
  EXPECT_EQ(Text("equality_screen/fund/amount"), "1.250") << "the fee joins the fund at once";
  EXPECT_FALSE(FindVisible("equality_screen/entry"));
  EXPECT_TRUE(FindVisible("equality_screen/leaderboard"));
  EXPECT_EQ(Text("equality_screen/play_panel/games/count"), "5/5");

  Tap("equality_screen/play");
  ASSERT_TRUE(WaitUntil(Game::IsPlaying, 15));
  EXPECT_TRUE(Game::IsEqualityMode());
  std::vector<CardType> played;
  for (const GameCardData& card : Game::Player->Cards) played.push_back(card.Type());
  std::vector<CardType> deck;
  for (const auto& card : event_->Template->SpecialDeck->Cards) deck.push_back(card->CardInfo.Type());
  // Compared as sequences, so the cards must also stand in the order of the event's deck.
  EXPECT_EQ(played, deck);
  EXPECT_EQ(Entry().GamesCount, 4) << "the start spends a game";
  // A top score of 1 lets the match end within the wait below.
  EqualityController::MaxScore = 1;
  ASSERT_TRUE(WaitUntil([] { return !Game::GameStarted; }, 60));
  LeaveEndScreen(*this);

  // Four games are left after the match; with none, the refill offers take the place of the play
  // panel.
  SpendAllGames();
  Open();
  EXPECT_FALSE(FindVisible("equality_screen/play_panel"));
  EXPECT_EQ(Text("equality_screen/refill/video"), "+2");
  EXPECT_THAT(Texts("equality_screen/refill/buy"), ElementsAre("+3", "40"));
  Tap("equality_screen/buy");
  Wait(0.5f);
  EXPECT_EQ(PlayerData::Crystals, 10);
  // The 3 bought games are added to none, while the 5 after the slash stays the event's own number
  // of games.
  EXPECT_EQ(Text("equality_screen/play_panel/games/count"), "3/5");

  SpendAllGames();
  Open();
  Tap("equality_screen/video");
  Wait(6);
  EXPECT_EQ(Text("equality_screen/play_panel/games/count"), "2/5");
  EXPECT_EQ(Entry().GamesGotFromAdsCount, 1);
}

TEST_F(EqualityEventScreenTest, AnotherKindOfEventIsNotShownHere) {
  Open();
  const std::string fund = Text("equality_screen/fund/amount");
  // Shares the equality template, so it is the class that sets this event apart: a plain
  // EventCurrent, which SelectedEvent cannot hold. The selection is emptied and the fund stays as
  // last drawn.
  EventScreen::CurrentEvent = std::make_shared<EventCurrent>(
      "pvp_1", 0, DateTime::UtcNow().AddDays(1).ToUnixMilliseconds(), true, event_->Template);
  EqualityEventScreen::Instance->UpdateUI();
  EXPECT_EQ(EqualityEventScreen::SelectedEvent, nullptr);
  EXPECT_EQ(Text("equality_screen/fund/amount"), fund);
  EXPECT_EQ(EqualityEventScreen::SelectedEventScore(), 0);
}

TEST_F(EqualityEventScreenTest, EnteringNeedsAnAccountEnoughCrystalsAndAnEventThatStillRuns) {
  // One crystal short of the fee.
  PlayerData::Crystals = 49;
  Open();
  Tap("equality_screen/enter");
  Wait(1);
  EXPECT_TRUE(FindVisible("not_enough_crystals")) << DescribeScene();
  EXPECT_FALSE(PlayerData::Equality->ParticipateIn(*event_));

  ScreenManager::Instance->ShowScrollMenu();
  PlayerData::Crystals = 500;
  // Only the date moves into the past; the ongoing flag stays true, so the end has to be told from
  // the date.
  event_->EndDate = DateTime::UtcNow().AddSeconds(-1);
  Open();
  EXPECT_TRUE(FindVisible("equality_screen/entry"));
  EXPECT_TRUE(FindVisible("equality_screen/ended"));
  EXPECT_FALSE(FindVisible("equality_screen/deadline"));
  PlayerEqualityEvents::EventData& entry = Entry();
  // Called directly, not through the button, to show that the method itself refuses although 500
  // crystals would pay.
  EqualityEventScreen::Instance->EnterEvent();
  EXPECT_FALSE(entry.Participating) << "an ended event takes no fee";
  EXPECT_EQ(PlayerData::Crystals, 500);
}

// A price that cannot be paid now shows in the colour of too dear: crystals short, or an event that takes no fee.
// An event without a deck heads no empty deck panel.
TEST_F(EqualityEventScreenTest, EnterShowsItsPriceOutOfReachWhenTheFeeCannotBePaid) {
  const auto priceColor = [] {
    // The cast to a reference throws when the node is not a Tag, so a changed layout fails the
    // test instead of reading a wrong colour.
    return dynamic_cast<Tag&>(*RequireVisible("equality_screen/enter/price").node).content.label.color;
  };
  struct Case {
    const char* what;
    int crystals;
    bool withDeck;
    Color price;
  };
  for (const Case& example :
       {Case{"enough crystals", 50, true, Color::White()}, Case{"crystals short", 49, true, Theme::kTooDear},
        Case{"no deck", 500, false, Theme::kTooDear}}) {
    SCOPED_TRACE(example.what);
    ScreenManager::Instance->ShowScrollMenu();
    Wait(1);
    // The id differs in each case, so that no case meets the player's entry from an earlier one.
    event_ = MakeEqualityEvent({.id = example.what, .withDeck = example.withDeck});
    SetRunningEvents({event_});
    PlayerData::Crystals = example.crystals;
    Open();
    EXPECT_EQ(priceColor(), example.price);
    EXPECT_EQ(FindVisible("equality_screen/deck").has_value(), example.withDeck);
    // With 49 crystals the button still takes the tap, since that tap opens the window about
    // missing crystals. Without a deck no tap reaches it.
    EXPECT_EQ(PointReaching(RequireVisible("equality_screen/enter")).has_value(), example.withDeck);
  }
}

// Until others join, the entered board's well tells what the fee has bought instead of standing empty.
TEST_F(EqualityEventScreenTest, TheBoardsWellSpeaksWhileNobodyElseIsOnIt) {
  PlayerData::Crystals = 100;
  // Marks the rules as shown already, so that their window does not open over the screen after
  // entering.
  Preferences::SetInt("EqInfoShown", 1);
  Open();
  Tap("equality_screen/enter");
  Wait(1);
  ASSERT_TRUE(FindVisible("equality_screen/own_row"));
  EXPECT_FALSE(FindVisible("equality_screen/board/rows/row")) << "the player is alone on the board";
  EXPECT_THAT(Texts("equality_screen/board_hint"), Contains(testing::HasSubstr("5")));
}

TEST_F(EqualityEventScreenTest, TheOwnRowsShareOfTheFundGrowsWithTheFeeAtOnce) {
  // The event holds its template as const, so the cast is needed to give place 1 its 40 percent of
  // the fund. The template was created non-const, which keeps this write legal.
  std::const_pointer_cast<EventTemplate>(event_->Template)
      ->SetRewards({{1, EventTemplate::Reward::RewardType::CRYSTALS_PRIZE_FUND_PERCENT, 40}});
  PlayerData::Crystals = 100;
  Preferences::SetInt("EqInfoShown", 1);
  EventScreen::Get().ShowEventDetails(event_);
  Wait(1);
  Tap("equality_screen/enter");
  Wait(1);
  EXPECT_EQ(Text("equality_screen/fund/amount"), "1.250");
  // 40% of 1250 is 500; reckoned from the fund before the fee, 1200, it would be 480.
  EXPECT_EQ(Text("equality_screen/own_row/reward_amount"), "500") << "40% of the fund that is shown";
}

TEST_F(EqualityEventScreenTest, TheQuestsWindowListsTheEventsQuestsWithTheWaitingRewardsFirst) {
  PlayerData::Crystals = 100;
  Preferences::SetInt("EqInfoShown", 1);
  Open();
  Tap("equality_screen/enter");
  Wait(1);
  EXPECT_FALSE(FindVisible("equality_info")) << "shown once per installation";
  Quests::ProgressList& quests = Entry().CurrentQuests;
  // Quests 3 and 5 reach their targets but stay uncollected, which makes them the two that the
  // badge counts once the screen is opened again.
  quests.at(3)->SetProgress(quests[3]->TargetValue());
  quests.at(5)->SetProgress(quests[5]->TargetValue());
  Open();
  EXPECT_EQ(Text("equality_screen/quests/badge"), "2");

  Tap("equality_screen/quests");
  Wait(1);
  ASSERT_TRUE(FindVisible("equality_quests/quest_0"));
  // Each ready row goes to the top in turn, so the last of them leads.
  const float top = RequireVisible("equality_quests/quest_1").rect.min.y;
  EXPECT_LT(top, RequireVisible("equality_quests/quest_0").rect.min.y);
  EXPECT_EQ(Text("equality_quests/quest_0/task_done"), quests[3]->Task().GetDescription());
  EXPECT_EQ(Text("equality_quests/quest_1/task_done"), quests[5]->Task().GetDescription());
  // The list ends at its last row.
  const float gap = RequireVisible("equality_quests/quest_0").rect.min.y - top - QuestPanel::kHeight;
  const auto& list = static_cast<const ScrollView&>(*RequireVisible("equality_quests/list").node);
  const auto rows =
      static_cast<float>(std::ranges::count_if(quests, [](const auto& quest) { return !quest->IsRewardTaken(); }));
  // So many rows have one gap fewer between them. The gap is measured on the first two rows, as
  // the distance between their tops less one row's height, and a longer content would mean empty
  // space after the last row.
  EXPECT_EQ(list.Content().PreferredSize(list.Size().x).y, rows * QuestPanel::kHeight + (rows - 1) * gap);

  const int coins = PlayerData::Coins;
  Tap("equality_quests/quest_1/collect");
  Wait(1.5f);
  EXPECT_EQ(PlayerData::Coins, coins + quests[5]->Task().Coins);
  EXPECT_TRUE(quests[5]->IsRewardTaken());
  EXPECT_FALSE(FindVisible("equality_quests/quest_1"));
  EXPECT_EQ(RequireVisible("equality_quests/quest_0").rect.min.y, top) << "the next moved up";
  EXPECT_EQ(Text("equality_screen/quests/badge"), "1");
}

}  // namespace
