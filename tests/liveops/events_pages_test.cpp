/*
 * Tests the live events from list to payout: which events the menu lists, how the boards and the
 * player's own row are drawn, and how place rewards are offered, paid and marked as taken. The
 * first two tests call static functions without starting the game. The rest run the whole game
 * through a fixture that leaves it on the main menu, and a derived fixture works on backend nodes
 * that the tests write, reload and read back. Much of the state is global (PlayerData,
 * EventsController, EventsMenu::EarnedRewards), so the order of steps within a test matters: data
 * is put in place first, then the screen is shown, then it is given time to settle before it is
 * read.
 */
#include <fmt/format.h>

#include "core/clock.h"
#include "core/preferences.h"
#include "core/time.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "gamedata/player_data.h"
#include "harness/inspection.h"
#include "harness/live_events.h"
#include "harness/profiles.h"
#include "liveops/equality_test_support.h"
#include "liveops/events/events_controller.h"
#include "liveops/events/player_equality_events.h"
#include "liveops/events/ui/equality_event_screen.h"
#include "liveops/events/ui/event_panel.h"
#include "liveops/events/ui/event_screen.h"
#include "liveops/events/ui/event_screen_player.h"
#include "liveops/events/ui/events_menu.h"
#include "menus/scrolling_menu.h"
#include "platform/database/database_reference.h"
#include "platform/platform.h"
#include "progression/rank/player_rank.h"
#include "services/authentification.h"
#include "services/backend_controller.h"
#include "shell/popup_manager.h"
#include "shell/screen_manager.h"
#include "support/backend_nodes.h"
#include "support/game_test.h"

namespace {

using EventType = EventTemplate::EventType;
using RewardType = EventTemplate::Reward::RewardType;
using Screen = ScreenManager::Screen;
using testing::ElementsAre;
using testing::IsEmpty;

// Seconds given to a page or screen change before a test reads or taps what it shows.
constexpr float kSettle = 1.5f;
constexpr std::int64_t kDay = 86'400'000;  // Milliseconds.

// The child of that name.
const Node* Part(const Node& parent, std::string_view name) {
  // Direct children are searched, not deeper ones, so a nested part takes two calls, as with
  // "rank" and its "level". The first match wins and a missing name gives null, which most callers
  // dereference unchecked.
  for (const Node* child : parent.Children()) {
    if (child->name == name) return child;
  }
  return nullptr;
}

// Running events give their own id and upcoming ones the id of their template. Joining both in
// this order lets one ElementsAre check the order inside the two groups and that running ones come
// first.
std::vector<std::string> IdsOf(const EventsMenu::Listing& listing) {
  std::vector<std::string> ids;
  for (const auto& event : listing.running) ids.push_back(event->Id);
  for (const auto& eventTemplate : listing.upcoming) ids.push_back(eventTemplate->Id);
  return ids;
}

TEST(EventsListing, RunningByOrderThenTheNextTemplatesToStart) {
  // The simulated time has to be in place before the templates are made and listed, so that their
  // starts do not depend on the day the test runs.
  const SimulatedClock clock{*DateTime::Parse("2027-01-15T12:00:00")};
  using SampleEvents::Event;
  using SampleEvents::Template;
  // The third argument is the order: 0 for newer, 1 for early and 5 for late, so the running
  // events a, b and c should come out as c, b, a once the build may show all three.
  const auto late = Template("late", EventType::PVP_RATING_CHANGE, 5);
  const auto early = Template("early", EventType::PVE_WAVES_COMPLETED, 1);
  const auto newer = Template("newer", EventType::ROGUE_LIKE_MAX_TIME, 0);
  // Needs app version 8, so event c is missing from the calls that pass 7 and leads the one that
  // passes 8.
  newer->RequiredAppVersion = 8;
  const EventsController::EventList running{Event("a", late, 5), Event("b", early, 5), Event("c", newer, 5)};

  // Running already, though a next start lies ahead: not listed as upcoming.
  const auto runningAgain = Template("early", EventType::PVE_WAVES_COMPLETED, 0, 30);
  // The fifth argument sets the next start. This one has the smallest of the three eligible
  // values, 10 against 20 and 50, but the highest order, 9 against 2 and 4.
  const auto third = Template("third", EventType::EQUALITY, 9, 10);
  const auto first = Template("first", EventType::PVP_RATING_CHANGE, 2, 50);
  const auto second = Template("second", EventType::ROGUE_LIKE_MAX_TIME, 4, 20);
  const auto inactive = Template("inactive", EventType::PVP_RATING_CHANGE, 0, 5);
  inactive->IsActive = false;
  // No fifth argument means no next start, so it is left out although it is active and its order
  // is 0.
  const auto unscheduled = Template("unscheduled", EventType::PVP_RATING_CHANGE, 0);
  const auto forNewerBuild = Template("for_newer", EventType::PVP_RATING_CHANGE, 0, 5);
  forNewerBuild->RequiredAppVersion = 8;
  const EventsController::TemplateList templates{late,  early,  newer,    runningAgain, third,
                                                 first, second, inactive, unscheduled,  forNewerBuild};

  // The arguments after the lists are the app version and the most upcoming entries to add. With 7
  // and 2, c and for_newer drop out, b (1) precedes a (5), then first (2) and second (4) fill the
  // two slots, and third (9) is cut off.
  EXPECT_THAT(IdsOf(EventsMenu::ListEvents(running, templates, 7, 2)), ElementsAre("b", "a", "first", "second"));
  EXPECT_THAT(IdsOf(EventsMenu::ListEvents(running, templates, 8, 3)),
              ElementsAre("c", "b", "a", "for_newer", "first", "second"));
  // The limit concerns upcoming entries alone: at 0 the running events are still listed.
  EXPECT_THAT(IdsOf(EventsMenu::ListEvents(running, templates, 7, 0)), ElementsAre("b", "a"));
  EXPECT_THAT(IdsOf(EventsMenu::ListEvents({}, {}, 7, 2)), IsEmpty());
}

TEST(EventsBoard, ApproximatePlace) {
  struct Case {
    int lastScore, ownScore, lastPosition;
    // Points per place beyond the last row. On a full board the place is the last position plus
    // the whole steps the player is behind, and at least one more: (100 - 40) / 4 = 15 gives 35,
    // while (100 - 99) / 4 rounds down to 0 and still gives 21.
    float step;
    int place;
  };
  const Case cases[] = {
      {100, 40, 20, 4, 35},   // 15 places behind a full board's last row.
      {100, 99, 20, 4, 21},   // Less than one step behind.
      {100, 140, 20, 4, 21},  // Ahead of a last row that the board has not updated yet.
      {50, 10, 7, 3, 8},      // A board that is not full puts the player right after it.
      {-1, 10, -1, 1, 1},     // No board at all.
      {100, 40, 20, 0, 80},   // A step of 0 counts as 1.
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EventScreen::CalculateApproxPosition(c.lastScore, c.ownScore, c.lastPosition, c.step), c.place)
        << c.lastScore << " " << c.ownScore << " " << c.lastPosition << " " << c.step;
  }
}

// The game on the main menu, for a player who may be signed in.
class EventsPages : public GameTest {
 protected:
  // The checks here are EXPECT because the fatal ASSERT macros return from the function, which a
  // constructor does not allow. Windows that open at the start are closed, since they would lie
  // over the pages that the tests tap.
  explicit EventsPages(std::string profile = "signed_in") : GameTest(std::move(profile)) {
    EXPECT_TRUE(WaitUntil([] { return ScreenManager::Instance->IsCurrent(Screen::menu); }, 30));
    PopupManager::Instance->CloseAllWindows();
    Wait(1);
  }

  // Fails if nothing visible matches the path, and takes the first text found under the node. Use
  // Shows first where the node may be absent.
  static std::string Text(std::string_view path) { return TextsOf(*RequireVisible(path).node).at(0); }
  static bool Shows(std::string_view path) { return FindVisible(path).has_value(); }

  // A running event of that type whose board is these rows, shown on its screen.
  std::shared_ptr<EventCurrent> ShowBoard(EventType type, const std::vector<std::shared_ptr<EventPlayer>>& rows) {
    // Each call makes a new event with the same id, "shown", so one test can put several boards on
    // the screen in turn. The event is returned so that the caller can give it a player row later.
    auto event = SampleEvents::Event("shown", SampleEvents::Template("t", type, 1), 5);
    event->SetLeaderboard(&rows);
    EventScreen::Get().ShowEventDetails(event);
    Wait(kSettle);
    return event;
  }
  // The score is passed a second time negated, matching the Score and NScore pair of the backend
  // rows. The place stays at the placeholder, so the row's position has to come from the board.
  static std::shared_ptr<EventPlayer> Row(std::string id, int score, std::string name = "Rival", int rank = 5) {
    return std::make_shared<EventPlayer>(std::move(id), std::move(name), rank, false, score, -score, 0,
                                         EventPlayer::PlacePlaceholder, false);
  }
  // The player's own row with that final place in an ended event of that template.
  static std::shared_ptr<EventCurrent> Ended(std::string id, std::shared_ptr<EventTemplate> eventTemplate, int place,
                                             bool gotReward = false) {
    // The final false makes the event an ended one. Its row carries the signed-in player's UID and
    // a fixed place, which is what the reward collection looks at.
    auto event = SampleEvents::Event(std::move(id), std::move(eventTemplate), 10, false);
    event->SetPlayerData(
        std::make_shared<EventPlayer>(BackendController::UID(), "Me", 3, false, 10, -10, 0, place, gotReward), true);
    return event;
  }
  static std::shared_ptr<EventTemplate> Bands(std::vector<EventTemplate::Reward> bands,
                                              EventType type = EventType::PVP_RATING_CHANGE) {
    // A band is a first place, a reward type and an amount, and it holds until the next band
    // begins: with bands from 1, 3 and 11, place 10 falls in the second and place 40 in the third.
    auto made = SampleEvents::Template("bands", type, 1);
    made->SetRewards(std::move(bands));
    return made;
  }
};

TEST_F(EventsPages, TheOwnRowStandsWhereItsScoreWouldPutIt) {
  // The rows below are matched to the player by UID, which needs a signed-in profile.
  ASSERT_TRUE(BackendController::Authenticated());
  // 20 rows, the last at 100 and the one at index 15 at 180: a place every 4 points.
  std::vector<std::shared_ptr<EventPlayer>> rows;
  // Indexes 0 to 14 score 300 down to 286, then come 180, 160, 140, 120 and 100. The gap between
  // 286 and 180 leaves room for a score of 250 to land at index 15.
  for (int i = 0; i < 20; ++i) rows.push_back(Row(fmt::format("r{}", i), i < 15 ? 300 - i : 180 - (i - 15) * 20));
  const auto event = ShowBoard(EventType::PVP_RATING_CHANGE, rows);
  EXPECT_TRUE(ScreenManager::Instance->IsCurrent(Screen::event));
  // 100 points behind at 4 points a place is 25 places, and 20 + 25 = 45.
  EXPECT_EQ(Text("own_row/place"), "45") << "Without a row of their own the player scores 0: 25 steps behind";

  event->SetPlayerData(Row(BackendController::UID(), 40, PlayerData::Name), true);
  // The rows are loaded again after the player's data changes, so that the board and the own row
  // are both drawn from the new score: 60 points behind, 15 places, so 35.
  EventScreen::Get().LoadPlayers();
  EXPECT_EQ(Text("own_row/place"), "35");
  EXPECT_EQ(Text("own_row/score"), "40");
  EXPECT_EQ(EventScreen::Get().Rows().size(), 20) << "The own row stays off a full board that it does not reach";

  event->SetPlayerData(Row(BackendController::UID(), 250, PlayerData::Name), true);
  EventScreen::Get().LoadPlayers();
  EXPECT_FALSE(FindVisible("own_row")) << "Once on the board, the player is found there, and only there";
  // Fifteen rows score 286 or more and the next has 180, so 250 takes index 15.
  EXPECT_EQ(static_cast<const Label&>(*Part(*EventScreen::Get().Rows().at(15), "nickname")).Text(), PlayerData::Name);

  // Seven rows do not fill the board, so no steps are counted and the player follows the last row
  // at 8.
  ShowBoard(EventType::PVP_RATING_CHANGE,
            {Row("a", 30), Row("b", 20), Row("c", 10), Row("d", 9), Row("e", 8), Row("f", 7), Row("g", 6)});
  EXPECT_EQ(Text("own_row/place"), "8");
  ShowBoard(EventType::PVP_RATING_CHANGE, {Row("a", 30)});
  EXPECT_EQ(Text("own_row/place"), "2") << "behind the only row, not beside it in first place";
  // An empty board has no last row to stand behind, so the player is first.
  ShowBoard(EventType::PVP_RATING_CHANGE, {});
  EXPECT_EQ(Text("own_row/place"), "1");
}

TEST_F(EventsPages, BoardRowsShowPlacesScoresAndWhatThePlaceWins) {
  std::vector<std::shared_ptr<EventPlayer>> rows;
  for (int i = 0; i < 12; ++i) rows.push_back(Row(fmt::format("r{}", i), 900 - i));
  rows[0]->Name = "<color=#ff0000>Boss</color>";
  rows[0]->Rank = 99;
  // 754 seconds are 12 minutes and 34 seconds, shown as 12:34 further down.
  rows.back()->Score = 754;
  ShowBoard(EventType::ROGUE_LIKE_MAX_TIME, rows);
  const auto& views = EventScreen::Get().Rows();
  ASSERT_EQ(views.size(), 12);

  // False both for a part that is missing and for one that is hidden, itself or through a parent.
  // The text lambda below has no such check and needs the part to exist.
  const auto shown = [&](std::size_t row, std::string_view part) {
    const Node* found = Part(*views.at(row), part);
    return found && found->IsActiveInHierarchy();
  };
  const auto text = [&](std::size_t row, std::string_view part) {
    return static_cast<const Label&>(*Part(*views.at(row), part)).Text();
  };
  for (std::size_t row = 0; row < 3; ++row) EXPECT_TRUE(shown(row, "medal")) << row;
  EXPECT_FALSE(shown(3, "medal"));
  EXPECT_EQ(text(3, "place"), "4");

  EXPECT_EQ(text(0, "nickname"), "<color=#ff0000>Boss</color>") << "A name is never markup";
  EXPECT_FALSE(static_cast<const Label&>(*Part(*views[0], "nickname")).Style().hasMarkup);
  EXPECT_EQ(static_cast<const Label&>(*Part(*Part(*views[0], "rank"), "level")).Text(), "20")
      << "A rank out of range picks the highest emblem";
  EXPECT_EQ(text(11, "score"), "12:34") << "A rogue-like score is a time";

  // The bands of the samples: mythical for 1, 2 epic from 2, a rare from 4, 25 crystals from 8, nothing from 11.
  EXPECT_TRUE(shown(0, "mythical_reward"));
  EXPECT_FALSE(shown(0, "reward_chest"));
  // Row indexes start at 0 and places at 1: index 1 is place 2 with two epic chests, index 7 is
  // place 8 with 25 crystals, and index 10 is place 11, where the band without a reward begins.
  EXPECT_EQ(text(1, "reward_amount"), "x2");
  EXPECT_EQ(text(7, "reward_amount"), "25");
  EXPECT_TRUE(shown(7, "reward_crystals"));
  EXPECT_FALSE(shown(7, "reward_chest"));
  for (std::string_view part : {"reward_amount", "reward_chest", "reward_crystals", "mythical_reward"}) {
    EXPECT_FALSE(shown(10, part)) << part << " of a place that wins nothing";
  }

  // A view that showed nothing shows a paid place again.
  rows.resize(1);
  EventScreen& screen = EventScreen::Get();
  auto event = SampleEvents::Event("e", SampleEvents::Template("t", EventType::PVP_RATING_CHANGE, 1), 5);
  // A copy, so the row can take a place of its own: 11 lies in the band without a reward, and 3 in
  // the band of two epic chests that starts at 2.
  EventPlayer far = *Row("far", 1);
  far.SetInGamePlace(11);
  EventPlayer third = *Row("third", 1);
  third.SetInGamePlace(3);
  EventScreenPlayer& view = *screen.Rows().back();
  // One view is given both rows in turn. Hiding the reward for the first must not stick, or a
  // reused row would leave a paid place blank.
  view.SetData(far, *event, false);
  EXPECT_FALSE(Part(view, "reward_amount")->IsActiveInHierarchy());
  view.SetData(third, *event, false);
  EXPECT_TRUE(Part(view, "reward_amount")->IsActiveInHierarchy());
  EXPECT_EQ(static_cast<const Label&>(*Part(view, "reward_amount")).Text(), "x2");
}

TEST_F(EventsPages, ThePageListsTheEventsAndEndsWithThePlaceholder) {
  SampleEvents::FillService(3);
  ScrollingMenu::Instance->OpenEventsMenu();
  Wait(kSettle);
  const std::vector<EventPanel*>& entries = EventsMenu::Instance->Entries();
  // Indexes 0 to 3 are the running events, 4 and 5 the upcoming ones and 6 the placeholder.
  ASSERT_EQ(entries.size(), 7) << "Four running, two to come and the placeholder";
  EXPECT_EQ(entries.back()->name, "next_event");
  EXPECT_EQ(entries[4]->name, "upcoming");
  EXPECT_EQ(entries[4]->BoundEvent(), nullptr);

  // The scroll view is three parents above an entry. The cast is unchecked, so a change of the
  // page's layout has to be followed here.
  auto& list = static_cast<ScrollView&>(*entries[4]->Parent()->Parent()->Parent());
  list.SetOffset(list.OffsetOf(*entries[4]));
  Wait(0.2f);
  EXPECT_TRUE(RequireVisible("events_page/next_event/open").node);
  // The button is visible, yet no point on it can be touched, so a plain visibility check would
  // not tell that it is blocked.
  EXPECT_FALSE(PointReaching(RequireVisible("events_page/next_event/open"))) << "The placeholder cannot be tapped";
  Tap("events_page/upcoming#1/open");
  Wait(kSettle);
  EXPECT_TRUE(ScreenManager::Instance->IsCurrent(Screen::menu)) << "An event to come opens nothing";
  list.SetOffset(0);
  Wait(0.2f);
  Tap("events_page/event#1/open");
  Wait(kSettle);
  EXPECT_TRUE(ScreenManager::Instance->IsCurrent(Screen::event));
  // The numbers after # count from 1, so event#1 is the front of the running list.
  EXPECT_EQ(EventScreen::CurrentEvent, EventsController::EventsCurrent.front());
  EXPECT_EQ(Text("event_screen/title/title"), "Cup Rush");
  EXPECT_EQ(Text("score_caption"), "Cups");
  EXPECT_EQ(EventScreen::Get().Rows().size(), 3);
}

TEST_F(EventsPages, TheEqualityScreenRefreshesTheEntryOfItsEvent) {
  SampleEvents::FillService(3);
  ScrollingMenu::Instance->OpenEventsMenu();
  Wait(kSettle);
  // Found before the player enters and read again afterwards, so the test sees this same panel
  // being bound to another event object.
  EventPanel* entry = EventsMenu::Instance->Entries().at(3);
  ASSERT_TRUE(std::dynamic_pointer_cast<EqualityEventCurrent>(entry->BoundEvent()));

  // The screen shows a fresh copy of the event, as after one of its own reloads, and the player enters it.
  const auto fresh = MakeEqualityEvent({.id = "equal_1"});
  EventScreen::Get().ShowEventDetails(fresh);
  Wait(kSettle);
  PlayerData::Crystals = 100;
  EqualityEventScreen::Instance->EnterEvent();
  ASSERT_TRUE(PlayerData::Equality->ParticipateIn(*fresh));
  // Compares addresses: an equal copy would not do, because the entry has to hold the very object
  // that was entered.
  EXPECT_EQ(entry->BoundEvent().get(), fresh.get()) << "the entry shows the event as entered";
}

TEST_F(EventsPages, EachPlaceRewardIsOfferedOnceAndOnlyWhenItPays) {
  const auto bands =
      Bands({{1, RewardType::CHEST_EPIC, 1}, {3, RewardType::CHEST_RARE, 2}, {11, RewardType::NOTHING, 0}});
  // Bands that exist but pay nothing, with an amount of zero and a negative one. They pass the
  // collection and have to be dropped when they are about to be offered.
  const auto broken = Bands({{1, RewardType::CHEST_EPIC, 0}, {2, RewardType::CRYSTALS_CONST_AMOUNT, -5}});
  const EventsController::EventList ended{Ended("far", bands, 40),        Ended("third", bands, 3),
                                          Ended("taken", bands, 1, true), Ended("no_place", bands, 99999999),
                                          Ended("zero_place", bands, 0),  Ended("empty", broken, 1),
                                          Ended("negative", broken, 2)};
  EventsMenu::CollectEarnedRewardsFrom(ended);
  std::vector<std::string> collected;
  for (const auto& [event, reward] : EventsMenu::EarnedRewards) collected.push_back(event->Id);
  // Collecting leaves out rows already rewarded and rows without a usable place (99999999 and 0).
  // It does not look at what the band pays, so far, empty and negative are still in the list.
  EXPECT_THAT(collected, ElementsAre("far", "third", "empty", "negative"));
  EXPECT_TRUE(EventsMenu::IsGettingRewards());

  ScreenManager::Instance->ShowScrollMenu();
  ASSERT_TRUE(WaitUntil([] { return Shows("event_reward/open"); }, 5));
  Wait(0.6f);
  // Far was first in the list, but place 40 wins nothing, so it is passed over and the two rare
  // chests of place 3 are the first offer.
  EXPECT_EQ(Text("event_reward/amount"), "x2");
  Tap("event_reward/open");
  // Checked right after the tap, before the chest screen appears: the row is marked when the
  // reward is taken, not when the chest has been opened.
  EXPECT_TRUE(ended[1]->PlayerData->GotReward);
  ASSERT_TRUE(WaitUntil([] { return ScreenManager::Instance->IsCurrent(Screen::open_chest); }, 5));

  // Asks for the next offer while empty and negative are left. Both are discarded without a
  // window, which ends the collecting state.
  EventsMenu::SuggestOpenReward();
  Wait(kSettle);
  EXPECT_FALSE(EventsMenu::IsGettingRewards()) << "What is left pays nothing";
  EXPECT_FALSE(Shows("event_reward/open"));

  // Started again, the rows say what was taken.
  EventsMenu::CollectEarnedRewardsFrom({ended[1], ended[2]});
  EXPECT_THAT(EventsMenu::EarnedRewards, IsEmpty());
  EXPECT_FALSE(EventsMenu::IsGettingRewards());
}

TEST_F(EventsPages, CrystalRewardsPayAndOfferTheNextAtOnce) {
  const auto constant = Bands({{1, RewardType::CRYSTALS_CONST_AMOUNT, 1500}});
  // A percentage of the prize fund: 1000 + 350 = 1350, and 40 percent of that is 540.
  const auto share = Bands({{1, RewardType::CRYSTALS_PRIZE_FUND_PERCENT, 40}}, EventType::EQUALITY);
  const auto shareOfNothing = Bands({{1, RewardType::CRYSTALS_PRIZE_FUND_PERCENT, 40}});
  // The samples' equality fund: 1000 of the template and 350 paid in.
  const EventsController::EventList ended{Ended("constant", constant, 1), Ended("share", share, 1),
                                          Ended("not_equality", shareOfNothing, 1)};
  EventsMenu::CollectEarnedRewardsFrom(ended);
  const int crystals = PlayerData::Crystals;

  ScreenManager::Instance->ShowScrollMenu();
  ASSERT_TRUE(WaitUntil([] { return Shows("event_reward/open"); }, 5));
  Wait(0.6f);
  // Thousands are separated by a dot, so this is 1500 and not one and a half.
  EXPECT_EQ(Text("event_reward/amount"), "1.500");
  Tap("event_reward/open");
  EXPECT_EQ(PlayerData::Crystals, crystals + 1500);
  EXPECT_TRUE(ended[0]->PlayerData->GotReward);

  // The amount is part of the condition because the window of the first reward may still be
  // visible; waiting for the button alone could match that one.
  ASSERT_TRUE(WaitUntil([] { return Shows("event_reward/open") && Text("event_reward/amount") == "540"; }, 5));
  Wait(0.6f);
  Tap("event_reward/open");
  EXPECT_EQ(PlayerData::Crystals, crystals + 1500 + 540);

  ASSERT_TRUE(WaitUntil([] { return Shows("event_reward/open"); }, 5));
  Wait(0.6f);
  Tap("event_reward/open");
  Wait(kSettle);
  EXPECT_EQ(PlayerData::Crystals, crystals + 1500 + 540) << "A share of a fund that the event does not have";
  // Nothing was paid, so the row must stay unmarked; a mark here would lose the player the reward
  // for good.
  EXPECT_FALSE(ended[2]->PlayerData->GotReward) << "so it is found again at the next start";
}

TEST_F(EventsPages, TheCaptionNamesTheKindAndThePlace) {
  const auto event = Ended("pve", Bands({{1, RewardType::CHEST_RARE, 1}}, EventType::PVE_WAVES_COMPLETED), 3);
  // The band starts at 1 while the row's place is 3, so the title shows that the caption takes the
  // player's place and not the start of the band.
  PopupManager::Instance->ShowEventRewardWindow(event, {1, RewardType::CHEST_RARE, 1});
  Wait(0.6f);
  EXPECT_EQ(Text("event_reward/title"), "<color=#FFD900>Co-op,</color> place: <color=#FFD900>3</color>");
}

// The signed-in player on a new backend file, whose server side runs an event of each template supplied with the
// build.
class EventsPagesOnTheBackend : public EventsPages {
 protected:
  void SetUp() override {
    // The base constructor has already waited for the menu, but the events arrive separately, so
    // the tests wait here until the player's own event data is loaded too.
    ASSERT_TRUE(WaitUntil([] { return EventsController::SelfDataLoaded(); }, 10));
    ASSERT_EQ(EventsController::EventsCurrent.size(), 4);
  }

  void Put(std::string_view path, std::string_view json) { PutNode(*this, path, json); }
  void Reload() {
    // The answers arrive over later frames, so the frames that follow are needed before the new
    // data can be read.
    EventsController::LoadActualData(true, {});
    Frames(12);
  }
  // Null if no event of that type is running. Ask again after Reload instead of keeping the old
  // pointer, which may no longer be the one in the list.
  static std::shared_ptr<EventCurrent> RunningOf(EventType type) {
    for (const auto& event : EventsController::EventsCurrent) {
      if (event->Template->Type == type) return event;
    }
    return nullptr;
  }
  static long EntriesNamed(std::string_view name) {
    return std::ranges::count(EventsMenu::Instance->Entries(), name, &EventPanel::name);
  }
  static void OpenThePageAgain() {
    // Leaves the events page first, so that the next call really opens it and the page gets its
    // chance to reload.
    ScrollingMenu::Instance->OpenFightMenu();
    ScrollingMenu::Instance->OpenEventsMenu();
  }
};

TEST_F(EventsPagesOnTheBackend, ThePageReloadsAtMostOnceInItsTimeout) {
  ScrollingMenu::Instance->OpenEventsMenu();
  Wait(kSettle);
  ASSERT_EQ(EntriesNamed("event"), 4);
  const std::int64_t now = DateTime::UtcNow().ToUnixMilliseconds();
  // The doubled braces are how fmt writes a literal brace. This fifth event exists only on the
  // backend, so the number of entries tells whether the page has reloaded.
  Put("events_current/extra", fmt::format(R"({{"Template": "cup_rush", "StartDate": {}, "EndDate": {},
                                              "Ongoing": 1}})",
                                          now, now + kDay));

  // Guards the first half of the test: had the run already lasted a minute, the page would be
  // allowed to reload. It also keeps the later wait, 60 - Time::Now(), above zero.
  ASSERT_LT(Time::Now(), 60) << "The timeout of the build's asset is a minute";
  OpenThePageAgain();
  Wait(kSettle);
  EXPECT_EQ(EntriesNamed("event"), 4) << "Too soon after the game started";
  bool called = false;
  EventsMenu::Instance->ForceUpdateEvents([&called] { called = true; });
  Wait(kSettle);
  EXPECT_FALSE(called) << "A reload that is not started drops its callback";

  Wait(static_cast<float>(60 - Time::Now()));
  OpenThePageAgain();
  Wait(kSettle);
  EXPECT_EQ(EntriesNamed("event"), 5);
  EventsMenu::Instance->ForceUpdateEvents([&called] { called = true; });
  Wait(kSettle);
  EXPECT_FALSE(called) << "Once more, too soon after the last reload";
}

TEST_F(EventsPagesOnTheBackend, AScoreKeptOnThisDeviceStandsOnTheBoardUntilItsRowIsRead) {
  const std::string id = RunningOf(EventType::PVP_RATING_CHANGE)->Id;
  const std::string own = fmt::format("events_players/{}/players/{}", id, BackendController::UID());
  Put(fmt::format("events_players/{}/players", id),
      R"({"a": {"Name": "Ada", "Rank": 4, "Score": 100, "NScore": -100},
          "b": {"Name": "Bob", "Rank": 2, "Score": 50, "NScore": -50}})");
  Reload();
  PlayerData::LastMatchReward = {};
  // A match result of 70, which lies between the two rows on the backend, so it should later show
  // in second place.
  PlayerData::LastMatchReward.SetRating(70, 0, 0);
  EventsController::OnPVPMatchEnded();
  Frames(12);
  // The post never reached the backend.
  Put(own, "null");
  Reload();
  const auto event = RunningOf(EventType::PVP_RATING_CHANGE);
  // The reload brings just the two rows of the others. The third appears when the screen is shown,
  // not when the data is read.
  ASSERT_FALSE(event->PlayerData);
  ASSERT_EQ(event->Players.size(), 2);

  EventScreen::Get().ShowEventDetails(event);
  Wait(kSettle);
  ASSERT_EQ(EventScreen::Get().Rows().size(), 3);
  EXPECT_FALSE(FindVisible("own_row"));
  EXPECT_EQ(Text("board/row#2/place"), "2");
  EXPECT_EQ(Text("board/row#2/score"), "70");
  EXPECT_EQ(Text("board/row#2/nickname"), PlayerData::Name);

  // An equality event shows the best time of the equality record, and never a score kept for the other kinds.
  const auto equality = std::dynamic_pointer_cast<EqualityEventCurrent>(RunningOf(EventType::EQUALITY));
  ASSERT_TRUE(equality);
  // A leftover that would be easy to notice: as a time, 999 would read 16:39.
  Preferences::SetInt(equality->Id + "_cached_result", 999);
  EventScreen::Get().ShowEventDetails(equality);
  Wait(kSettle);
  EXPECT_FALSE(equality->PlayerData) << "No score kept on this device counts";
  PlayerData::Crystals = 1000;
  EqualityEventScreen::Instance->EnterEvent();
  PopupManager::Instance->CloseAllWindows();
  // The player has to have entered before a result can count; 95 seconds then show as 01:35.
  PlayerData::Equality->PlayerSetsResult(*equality, 95);
  EventScreen::Get().ShowEventDetails(equality);
  Wait(kSettle);
  ASSERT_TRUE(equality->PlayerData);
  EXPECT_EQ(equality->PlayerData->Score, 95);
  EXPECT_FALSE(FindVisible("equality_screen/own_row"));
  EXPECT_EQ(Text("equality_screen/board/row#1/score"), "01:35");
}

TEST_F(EventsPagesOnTheBackend, AfterTheEndEachPlaceRewardIsTakenOnceAcrossRestarts) {
  PlayerData::LastMatchReward = {};
  PlayerData::LastMatchReward.SetRating(30, 0, 0);
  EventsController::OnPVPMatchEnded();
  Frames(12);

  // Eight days later the event is over, and the player, alone on its board, holds first place.
  MoveCalendar(TimeSpan::FromDays(8));
  Restart();
  // The daily rewards and the attendance gift come first; the place reward follows once the menu is free, with no
  // need to open the menu again.
  const auto offered = [this] {
    return WaitUntil(
        [] {
          // Looked for before any window is closed, as closing comes next and would take the
          // reward window along with the others.
          if (Shows("event_reward/open")) return true;
          if (!PopupManager::AnyWindowIsActive) return false;
          PopupManager::Instance->CloseAllWindows();
          return false;
        },
        30);
  };
  ASSERT_TRUE(offered());
  Wait(0.6f);
  EXPECT_EQ(Text("event_reward/title"), "<color=#FFD900>Battle,</color> place: <color=#FFD900>1</color>");
  EXPECT_EQ(Text("event_reward/amount"), "x1") << "The first place of the duels wins a legendary chest";
  Tap("event_reward/open");
  ASSERT_TRUE(WaitUntil([] { return ScreenManager::Instance->IsCurrent(Screen::open_chest); }, 5));
  Wait(kSettle);

  Restart();
  ASSERT_TRUE(WaitUntil([] { return EventsController::SelfDataLoaded(); }, 20));
  // A false result means that the full 30 seconds passed while other windows were being closed, so
  // a late offer would be caught as well.
  EXPECT_FALSE(offered()) << "Taken, it is not offered again";
  EXPECT_THAT(EventsMenu::EarnedRewards, IsEmpty());
}

// The reward's mark may never reach the backend: the game remembers the prize, in its saves and so in its cloud game,
// pays it once, and writes the mark again until it lands, whichever way the game comes back.
TEST_F(EventsPagesOnTheBackend, APlaceRewardWhoseMarkDidNotLandIsNeverPaidAgain) {
  // How the game comes back after the mark was lost: it keeps running, restarts on the same saves,
  // restarts after a hanging service, or starts with an empty data folder and gets its state from
  // the cloud game.
  enum class Back { RetriedInTheRun, Restart, AfterAHangRestart, CloudGameOnANewDevice };
  const struct {
    const char* eventTemplate;  // Its first place wins 300 crystals, or a legendary chest.
    Back back;
  } cases[] = {{"wave_breakers", Back::RetriedInTheRun},
               {"wave_breakers", Back::Restart},
               {"cup_rush", Back::AfterAHangRestart},
               {"wave_breakers", Back::CloudGameOnANewDevice},
               {"cup_rush", Back::CloudGameOnANewDevice}};
  const auto offered = [this] {
    return WaitUntil(
        [] {
          if (Shows("event_reward/open")) return true;
          if (PopupManager::AnyWindowIsActive) PopupManager::Instance->CloseAllWindows();
          return false;
        },
        10);
  };
  int round = 0;
  for (const auto& given : cases) {
    SCOPED_TRACE(fmt::format("{} {}", given.eventTemplate, static_cast<int>(given.back)));
    // A new id for each round, so a mark or a remembered payment of an earlier round cannot decide
    // this one.
    const std::string id = fmt::format("ended_{}", round++);
    const std::int64_t now = DateTime::UtcNow().ToUnixMilliseconds();
    // Ran from eight days ago until yesterday. Together with the row below, in first place and
    // with GotReward at 0, it makes a reward that waits for the next start.
    Put("events_current/" + id, fmt::format(R"({{"Template": "{}", "StartDate": {}, "EndDate": {}, "Ongoing": 0}})",
                                            given.eventTemplate, now - 8 * kDay, now - kDay));
    const std::string row = fmt::format("events_players/{}/players/{}", id, BackendController::UID());
    Put(row, R"({"Name": "Me", "Rank": 5, "Score": 1500, "NScore": -1500, "GotReward": 0, "Place": 1})");
    Restart();
    ASSERT_TRUE(offered());
    Wait(0.6f);
    // The database goes down only after the offer is on the screen, because the restart before it
    // needs the database to find the row. From here the payment works and the mark does not land.
    given.back == Back::AfterAHangRestart ? HangService("database") : FailService("database");
    const int crystals = PlayerData::Crystals;
    Tap("event_reward/open");
    Wait(kSettle);
    if (ScreenManager::Instance->IsCurrent(Screen::open_chest)) TapThroughChestScreen();
    const int paid = PlayerData::Crystals;
    // Wave_breakers pays 300 crystals at once. Cup_rush gives a chest, which must leave the
    // crystals unchanged.
    EXPECT_EQ(paid - crystals, std::string_view(given.eventTemplate) == "wave_breakers" ? 300 : 0);
    Wait(1);  // The cloud game's upload.

    // Back in service before the game returns, so that the mark can now be written and the checks
    // below can find it.
    RestoreService("database");
    if (given.back == Back::RetriedInTheRun) {
      // One second beyond the retry interval, so at least one retry falls within the wait.
      Wait(EventsController::kMarkRetryInterval + 1);
    } else {
      // Has to be set before Restart, which starts the game on that folder. The new folder has no
      // saves, so what was paid can be known only through the cloud game.
      if (given.back == Back::CloudGameOnANewDevice) options.game.dataDir = "new_device_" + id;
      Restart();
      if (given.back == Back::CloudGameOnANewDevice) {
        // A fresh folder begins as a new player. Once the tutorials are passed, storing the login
        // method lets the player sign in and reach the cloud game.
        SkipTutorials();
        Authentification::SaveGamesServicesLoginMethod();
      }
      ASSERT_TRUE(
          WaitUntil([] { return BackendController::Authenticated() && EventsController::SelfDataLoaded(); }, 20));
    }
    EXPECT_FALSE(offered()) << "Paid once, it is not offered again";
    EXPECT_EQ(PlayerData::Crystals, paid);
    // Read from the backend itself, not from the game's copy: the mark must have arrived there
    // before the game may forget the payment, which the next check covers.
    EXPECT_EQ(ReadNode(*this, row + "/GotReward").Int(), 1);
    EXPECT_TRUE(PlayerData::Paid.Empty()) << "Once the backend holds the mark, the game forgets it";
  }
}

class SignedOutEventsPages : public EventsPages {
 protected:
  // Replaces the default signed-in profile with one that is not signed in; the start up to the
  // menu is the same.
  SignedOutEventsPages() : EventsPages("veteran") {}
};

TEST_F(SignedOutEventsPages, NoOwnRowJoinsTheBoardAndThePageAsksToSignIn) {
  ASSERT_FALSE(BackendController::Authenticated());
  const auto event = ShowBoard(EventType::PVP_RATING_CHANGE, {Row("a", 30), Row("b", 20)});
  // Showing the board must not add a row for a player without an account, neither to the list nor
  // as the event's player data.
  EXPECT_EQ(event->Players.size(), 2);
  EXPECT_EQ(event->PlayerData, nullptr);
  // The own row still carries the player's name, but its score stays blank instead of showing a 0
  // that would look like a result.
  EXPECT_EQ(Text("own_row/nickname"), PlayerData::Name);
  EXPECT_EQ(Text("own_row/score"), "") << "The placeholder look";

  ScreenManager::Instance->ShowScrollMenu();
  Wait(kSettle);
  ScrollingMenu::Instance->OpenEventsMenu();
  Wait(kSettle);
  EXPECT_TRUE(Shows("sign_in_for_events"));
}

}  // namespace
