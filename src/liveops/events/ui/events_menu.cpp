/*
 * Runs the events page: it lists running and upcoming events as entries, and collects and offers
 * the rewards of ended ones. Opening the page requests new data, at most once per timeout, and the
 * answer rebuilds the whole list through ListEvents and RebuildEntries. Separately, a routine
 * started with the page waits for the player's own results, gathers unpaid rewards into
 * EarnedRewards and has them offered one by one once the menu is free.
 */
#include "liveops/events/ui/events_menu.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

#include "battle/game.h"
#include "core/handle.h"
#include "core/json.h"
#include "core/log.h"
#include "core/reset_each_run.h"
#include "core/time.h"
#include "engine/ui/layout.h"
#include "gamedata/player_data.h"
#include "liveops/events/event_current.h"
#include "liveops/events/events_data.h"
#include "liveops/events/player_equality_events.h"
#include "liveops/events/ui/equality_event_screen.h"
#include "liveops/events/ui/event_panel.h"
#include "liveops/gifts/in_game_rewards_controller.h"
#include "menus/tutorial/tutorial_controller.h"
#include "services/backend_controller.h"
#include "services/game_version_checker.h"
#include "services/push_notifications_manager.h"
#include "shell/popup_manager.h"
#include "shell/screen_manager.h"
#include "shell/widgets/advanced_scroll_rect.h"
#include "shell/widgets/ribbon.h"

namespace {

using RewardType = EventTemplate::Reward::RewardType;

constexpr float kRibbonTop = 6;
constexpr float kListTop = kRibbonTop + Ribbon::kHeight + 4;
constexpr float kEntryGap = 18;
constexpr float kRewardsCheckInterval = 0.25f;  // Seconds.

const ResetEachRun reset(EventsMenu::EarnedRewards, EventsMenu::Data);

// An event that requires exactly the installed version is shown; one that requires a later version
// is hidden.
bool CanShow(const EventTemplate& eventTemplate, int bundleVersion) {
  return eventTemplate.RequiredAppVersion <= bundleVersion;
}

}  // namespace

EventsMenu::EventsMenu(ScrollingMenuButton& menuButton)
    : ScrollingMenuPage(menuButton), _data(std::make_unique<EventsData>(LoadAsset<EventsData>("events"))) {
  name = "events_page";
  // This flag is shared by all pages, so a value left by an earlier page must not carry over.
  isGettingRewards_ = false;
  // Data lends out a pointer to what this page owns, for code such as EventScreen that has no page
  // at hand.
  if (Instance == this) Data = _data.get();
}

EventsMenu::~EventsMenu() {
  // Cleared just when it points to this page's own data, so that a page which never published its
  // data does not take away another's.
  if (Data == _data.get()) Data = nullptr;
}

// Data may already be there when the page starts, so it is processed at once instead of waiting
// for the next load.
void EventsMenu::OnStart() {
  Start(CheckEventsRewards());
  OnEventsDataLoaded();
}

// Fills the list from whatever is loaded at this moment; a later answer rebuilds it.
void EventsMenu::Build() {
  Add<Ribbon>(At::Top(560, Ribbon::kHeight).Offset(0, kRibbonTop).Named("title"), "Tab_Events_Key");
  _scroll = &Add<AdvancedScrollRect>(At::Fill({0, kListTop, 0, 0}).Named("events"));
  _scroll->Content().SetPadding({Theme::kMargin, 8, Theme::kMargin, 24});
  _panelsGrid = &_scroll->Content().Add<Column>(At::Size(kFill, kAuto), kEntryGap);
  RebuildEntries(ListEvents(EventsController::EventsCurrent, EventsController::EventsTemplates,
                            GameVersionChecker::CurrentBundleVersion, _data->MaxUpcomingEventsCount));
}

void EventsMenu::OnPageOpened() {
  ScrollToTop();
  ForceUpdateEvents();
  if (!BackendController::Authenticated() && !TutorialController::IsActive) {
    PopupManager::Instance->ShowAuthenticateForEventsWindow();
    BackendController::TryAuthenticate();
  }
}

// Within the timeout after the last request this returns at once, and onLoaded is neither stored
// nor called. With a timeout of 30 seconds and a request at 100, calls before 130 do nothing. The
// time is taken when the request is sent, so a slow answer does not let a second request through
// early.
void EventsMenu::ForceUpdateEvents(Action onLoaded) {
  if (Time::Now() - lastUpdateTime < _data->DataUpdateTimeout()) return;
  onDataLoaded = std::move(onLoaded);
  lastUpdateTime = Time::Now();
  // The answer may come after the page is gone.
  EventsController::LoadActualData(true, [page = Handle<EventsMenu>(*this)] {
    if (page) page->OnEventsDataLoaded();
  });
}

void EventsMenu::OnEventsDataLoaded() {
  if (PlayerData::Equality) PlayerData::Equality->CheckOutdatedEvents();
  const Listing listing = ListEvents(EventsController::EventsCurrent, EventsController::EventsTemplates,
                                     GameVersionChecker::CurrentBundleVersion, _data->MaxUpcomingEventsCount);
  if (!listing.upcoming.empty()) {
    // The listing is sorted by Order, not by date, so the earliest start has to be searched for.
    const auto earliest = std::ranges::min_element(listing.upcoming, {}, &EventTemplate::NextEventStartDate);
    PushNotificationsManager::CreateNotificationForUpcomingEvents((*earliest)->NextEventStartDate);
  }
  // Before the page is built there is no grid to fill; Build makes its own listing later.
  if (IsBuilt()) RebuildEntries(listing);
  // The callback is taken out before it runs, so it runs once and may itself set a new one.
  if (onDataLoaded) std::exchange(onDataLoaded, {})();
}

// Works from its arguments alone. Null entries and events without a template are skipped.
EventsMenu::Listing EventsMenu::ListEvents(const EventsController::EventList& running,
                                           const EventsController::TemplateList& templates, int bundleVersion,
                                           int maxUpcoming) {
  Listing listing;
  for (const std::shared_ptr<EventCurrent>& event : running) {
    if (event && event->Template && CanShow(*event->Template, bundleVersion)) listing.running.push_back(event);
  }
  // Stable, so events with the same Order keep the order in which they were loaded.
  std::ranges::stable_sort(listing.running, {}, [](const auto& event) { return event->Template->Order; });

  // By id, so that a thousand templates are not each looked for among a thousand events.
  std::unordered_set<std::string_view> runningTemplates;
  // Taken from all running events, not just those listed, so that a running event hidden for its
  // version does not turn up as upcoming. The views point into the templates' ids, which the
  // running list keeps alive during the call.
  for (const std::shared_ptr<EventCurrent>& event : running) {
    if (event && event->Template) runningTemplates.insert(event->Template->Id);
  }
  for (const std::shared_ptr<EventTemplate>& eventTemplate : templates) {
    // The minimum date stands for a template with no next start.
    if (!eventTemplate || !eventTemplate->IsActive || eventTemplate->NextEventStartDate == DateTime::Min()) continue;
    if (!CanShow(*eventTemplate, bundleVersion) || runningTemplates.contains(eventTemplate->Id)) continue;
    listing.upcoming.push_back(eventTemplate);
  }
  std::ranges::stable_sort(listing.upcoming, {}, &EventTemplate::Order);
  // Cut after sorting, so the lowest Order values stay: of five templates with a limit of 3, the
  // first three remain. A negative limit counts as 0.
  if (std::ssize(listing.upcoming) > std::max(maxUpcoming, 0)) listing.upcoming.resize(std::max(maxUpcoming, 0));
  return listing;
}

// Entries are rebuilt from scratch rather than updated, so pointers to them last only until the
// next call.
void EventsMenu::RebuildEntries(const Listing& listing) {
  for (EventPanel* entry : _prefs) entry->Destroy();
  _prefs.clear();
  for (const std::shared_ptr<EventCurrent>& event : listing.running) CreatePref(event);
  for (const std::shared_ptr<const EventTemplate>& eventTemplate : listing.upcoming)
    CreateUpcomingEvent(*eventTemplate);
  CreatePref(nullptr);
  ScrollToTop();
}

// A null event asks for the placeholder entry, which RebuildEntries adds after all the others.
EventPanel& EventsMenu::CreatePref(const std::shared_ptr<EventCurrent>& event) {
  auto& entry =
      _panelsGrid->Add<EventPanel>(At::Size(kFill, EventPanel::kHeight).Named(event ? "event" : "next_event"));
  if (event) {
    entry.SetData(event);
    // The equality screen refreshes its event's entry once the player has entered.
    if (std::dynamic_pointer_cast<EqualityEventCurrent>(event)) {
      ScreenManager::Instance->ContentOf<EqualityEventScreen>(ScreenManager::Screen::equality).SetEventPanel(&entry);
    }
  } else {
    entry.SetUpcomingPlaceholder();
  }
  _prefs.push_back(&entry);
  return entry;
}

void EventsMenu::CreateUpcomingEvent(const EventTemplate& eventTemplate) {
  auto& entry = _panelsGrid->Add<EventPanel>(At::Size(kFill, EventPanel::kHeight).Named("upcoming"));
  entry.SetUpcomingEvent(eventTemplate);
  _prefs.push_back(&entry);
}

void EventsMenu::ScrollToTop() {
  if (_scroll) _scroll->SetOffset(0);
}

Routine EventsMenu::CheckEventsRewards() {
  Log::Info("[EM]: CheckEventsRewards");
  // Tries again every quarter of a second until the player is signed in and their own data is
  // loaded. A battle that starts first ends the routine without an offer.
  while (!CollectEarnedRewards()) {
    if (Game::GameStarted) co_return;
    co_await Seconds(kRewardsCheckInterval);
  }
  // The own rows are read after the menu has first opened, so what they won is offered as soon as the menu is free,
  // after any gifts, rather than at the menu's next opening.
  co_await Until([] {
    return !isGettingRewards_ ||
           (ScreenManager::Instance->IsCurrent(ScreenManager::Screen::menu) && !PopupManager::AnyWindowIsActive &&
            !TutorialController::IsActive && !Game::GameStarted && !InGameRewardsController::SuggestingRewards());
  });
  // The wait also ends when the flag is cleared in the meantime, in which case there is nothing
  // left to offer.
  if (isGettingRewards_) SuggestOpenReward();
}

// False means that it is too early to tell and the caller should try again; true means that the
// check was made, even if nothing was earned.
bool EventsMenu::CollectEarnedRewards() {
  if (!BackendController::Authenticated() || !EventsController::SelfDataLoaded()) return false;
  CollectEarnedRewardsFrom(EventsController::EventsEnded);
  return true;
}

void EventsMenu::CollectEarnedRewardsFrom(const EventsController::EventList& ended) {
  EarnedRewards.clear();
  for (const std::shared_ptr<EventCurrent>& event : ended) {
    if (!event || !event->Template) continue;
    const EventPlayer* own = event->PlayerData.get();
    // GotReward comes with the loaded row and may lag behind a reward just taken, so PaidBefore is
    // asked as well.
    if (!own || own->GotReward || !own->HasPlace() || EventsController::PaidBefore(*event)) continue;
    EarnedRewards.emplace_back(event, event->Template->GetRewardForPlace(own->Place));
  }
  isGettingRewards_ = !EarnedRewards.empty();
}

// A reward that pays nothing, or less than one of anything, is never offered.
void EventsMenu::SuggestOpenReward() {
  // Checked again here, because a reward may have been paid since the list was collected.
  std::erase_if(EarnedRewards, [](const EarnedReward& earned) { return EventsController::PaidBefore(*earned.first); });
  const auto next = std::ranges::find_if(EarnedRewards, [](const EarnedReward& earned) {
    return earned.second.Type != RewardType::NOTHING && earned.second.Amount >= 1;
  });
  if (next == EarnedRewards.end()) {
    isGettingRewards_ = false;
    return;
  }
  // Copied before the erase, which invalidates the iterator. The entry leaves the list as soon as
  // it is offered, so the next call moves on to another reward.
  const EarnedReward offered = *next;
  EarnedRewards.erase(next);
  PopupManager::Instance->ShowEventRewardWindow(offered.first, offered.second);
}
