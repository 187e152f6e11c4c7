/*
 * Makes live events in memory, dated relative to the present, and puts them in the events
 * service's static lists. Template describes an event, Event makes one run of a template, and
 * Board makes the rivals' rows that are set on a run. FillService joins these into a full set,
 * then has the events menu, if there is one, take in the new lists and collect the rewards of the
 * ended event.
 */
#include "harness/live_events.h"

#include <array>

#include "liveops/events/events_controller.h"
#include "liveops/events/ui/events_menu.h"
#include "services/backend_controller.h"

namespace SampleEvents {
namespace {

using RewardType = EventTemplate::Reward::RewardType;
using EventType = EventTemplate::EventType;

constexpr double kMillisecondsAnHour = 3600.0 * 1000;
constexpr std::array<const char*, 12> kNames{"Mira",  "Thorn", "Bramble", "Kestrel", "Juniper", "Ash",
                                             "Quill", "Rowan", "Sable",   "Tamsin",  "Wren",    "Ember"};

// Negative hours give a time in the past. The result is in Unix milliseconds: 1.5 hours adds
// 5,400,000.
std::int64_t HoursFromNow(double hours) {
  return DateTime::UtcNow().ToUnixMilliseconds() + static_cast<std::int64_t>(hours * kMillisecondsAnHour);
}

// These are localization keys, not the words shown.
struct Texts {
  const char* name;
  const char* description;
  const char* upcoming;
};

Texts TextsOf(EventType type) {
  switch (type) {
    case EventType::PVE_WAVES_COMPLETED:
      return {"Event_Name_PVE_Key", "Event_Description_PVE_Key", "Event_Upcoming_PVE_Key"};
    case EventType::ROGUE_LIKE_MAX_TIME:
      return {"Event_Name_Solo_Key", "Event_Description_Solo_Key", "Event_Upcoming_Solo_Key"};
    case EventType::EQUALITY:
      return {"Event_Name_Equality_Key", "Event_Description_Equality_Key", "Event_Upcoming_Equality_Key"};
    // Serves the duel events, and any type without a case of its own.
    default: return {"Event_Name_PVP_Key", "Event_Description_PVP_Key", "Event_Upcoming_PVP_Key"};
  }
}

}  // namespace

std::shared_ptr<EventTemplate> Template(std::string id, EventType type, int order, double startsInHours) {
  const Texts texts = TextsOf(type);
  // Without a start to come, the activation is put a week back, so that it has already passed.
  const std::int64_t activation = startsInHours > 0 ? HoursFromNow(startsInHours) : HoursFromNow(-24 * 7);
  auto made = std::make_shared<EventTemplate>(std::move(id), texts.name, texts.description, texts.upcoming,
                                              EnumName(type), order, true, 0, 3, 1, false, 0, activation, 0);
  if (type == EventType::EQUALITY) {
    made->SetParticipanceData(50);
    made->SetGamesData(5, 1000, 2, 3, 20);
    made->SetRewards({{1, RewardType::CRYSTALS_PRIZE_FUND_PERCENT, 40},
                      {2, RewardType::CRYSTALS_PRIZE_FUND_PERCENT, 20},
                      {4, RewardType::CHEST_RARE, 1},
                      {11, RewardType::NOTHING, 0}});
  } else {
    // Each entry opens a band at its place that runs up to the next entry's: places 4 to 7 get the
    // rare chest, 8 to 10 the 25 crystals, and 11 onward nothing.
    made->SetRewards({{1, RewardType::CHEST_MYTHICAL, 1},
                      {2, RewardType::CHEST_EPIC, 2},
                      {4, RewardType::CHEST_RARE, 1},
                      {8, RewardType::CRYSTALS_CONST_AMOUNT, 25},
                      {11, RewardType::NOTHING, 0}});
  }
  return made;
}

std::vector<std::shared_ptr<EventPlayer>> Board(int count, int topScore, int step) {
  std::vector<std::shared_ptr<EventPlayer>> rows;
  for (int i = 0; i < count; ++i) {
    // Nothing stops the scores at zero. A board from 96 by 6 reaches 0 in its seventeenth row, and
    // rows after that go below.
    const int score = topScore - i * step;
    // The names repeat after twelve rows, so only the id tells rivals apart: row 12 is Mira again,
    // but rival_12.
    const std::string name = kNames.at(static_cast<std::size_t>(i) % kNames.size());
    rows.push_back(std::make_shared<EventPlayer>("rival_" + std::to_string(i), name, 20 - i % 20, i % 3 == 0, score,
                                                 -score, 0, EventPlayer::PlacePlaceholder, false));
  }
  return rows;
}

std::shared_ptr<EventCurrent> Event(std::string id, std::shared_ptr<EventTemplate> eventTemplate, double hoursLeft,
                                    bool ongoing) {
  // The sign of the hours decides whether the end is ahead or behind. The start is always 72 hours
  // before it: with 50.5 hours left the event began 21.5 hours ago, and one that ended 20 hours
  // ago began 92 hours ago. More than 72 hours left would put the start in the future.
  const std::int64_t end = HoursFromNow(ongoing ? hoursLeft : -hoursLeft);
  const std::int64_t start = end - static_cast<std::int64_t>(72 * kMillisecondsAnHour);
  // An equality event has a class of its own. The type is asked before the template is moved into
  // the event, after which the pointer is empty.
  if (eventTemplate->IsEquality()) {
    return std::make_shared<EqualityEventCurrent>(std::move(id), start, end, ongoing, std::move(eventTemplate), 350);
  }
  return std::make_shared<EventCurrent>(std::move(id), start, end, ongoing, std::move(eventTemplate));
}

void FillService(int boardRows) {
  const auto duels = Template("duels", EventType::PVP_RATING_CHANGE, 1);
  const auto waves = Template("waves", EventType::PVE_WAVES_COMPLETED, 2);
  const auto solo = Template("solo", EventType::ROGUE_LIKE_MAX_TIME, 3);
  const auto equal = Template("equal", EventType::EQUALITY, 4);
  const auto nextSolo = Template("solo_next", EventType::ROGUE_LIKE_MAX_TIME, 5, 30);
  const auto nextDuels = Template("duels_next", EventType::PVP_RATING_CHANGE, 6, 54);
  // The last two are templates alone, 30 and 54 hours away, and get no running event below.
  EventsController::EventsTemplates = {duels, waves, solo, equal, nextSolo, nextDuels};

  const std::array<std::shared_ptr<EventCurrent>, 4> running{Event("duels_1", duels, 50.5),
                                                             Event("waves_1", waves, 26.2), Event("solo_1", solo, 71),
                                                             Event("equal_1", equal, 8)};
  // Matched to the events above by index, as top score and step: the duel board starts at 1480 and
  // falls by 85 a row.
  const std::array<std::pair<int, int>, 4> scores{{{1480, 85}, {96, 6}, {1460, 75}, {1310, 65}}};
  for (std::size_t i = 0; i < running.size(); ++i) {
    const auto board = Board(boardRows, scores[i].first, scores[i].second);
    running[i]->SetLeaderboard(&board);
  }
  // The lists are replaced, not added to, so a second call does not pile up events.
  EventsController::EventsCurrent = {running.begin(), running.end()};

  const auto ended = Event("duels_0", duels, 20, false);
  // Two rivals at 2100 and 1900 leave third place to the player, whose 1700 below is the next step
  // down.
  const auto board = Board(2, 2100, 200);
  ended->SetLeaderboard(&board);
  // The player's own row is keyed by the signed-in user's id, so without a sign-in the ended event
  // keeps only its rivals.
  if (BackendController::Authenticated()) {
    const auto own = std::make_shared<EventPlayer>(BackendController::UID(), "", 5, false, 1700, -1700, 0, 3, false);
    ended->SetPlayerData(own, true);
  }
  EventsController::EventsEnded = {ended};

  // Comes after all three lists are filled, since the page is told that the data has loaded.
  // Without a menu the lists are simply left in place.
  if (EventsMenu::Instance) {
    EventsMenu::Instance->OnEventsDataLoaded();
    EventsMenu::CollectEarnedRewardsFrom(EventsController::EventsEnded);
  }
}

}  // namespace SampleEvents
