#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/signal.h"
#include "core/single.h"
#include "liveops/events/event_template.h"
#include "liveops/events/events_controller.h"
#include "shell/pages/scrolling_menu_page.h"

class AdvancedScrollRect;
class Column;
class EventCurrent;
class EventPanel;
struct EventsData;

// The events page, the last of the main menu: the running events by their order, the next ones to start with a
// countdown, and a placeholder for the event after those. It also gathers the place rewards of ended events that the
// player has not taken yet and offers them one at a time, each time the main menu is shown.
class EventsMenu final : public ScrollingMenuPage, public Single<EventsMenu> {
 public:
  using EarnedReward = std::pair<std::shared_ptr<EventCurrent>, EventTemplate::Reward>;

  // What the page lists, in its order.
  struct Listing {
    EventsController::EventList running;
    std::vector<std::shared_ptr<const EventTemplate>> upcoming;
  };

  explicit EventsMenu(ScrollingMenuButton& menuButton);
  ~EventsMenu() override;

  void OnPageOpened() override;

  // Place rewards of events that have ended are waiting to be collected.
  static bool IsGettingRewards() { return isGettingRewards_; }
  // Offers the next place reward that pays something, or ends the offering.
  static void SuggestOpenReward();
  // Once signed in and with the own rows read: gathers the rewards that are due, and tells whether it could.
  static bool CollectEarnedRewards();
  // The rewards of the places reached in these ended events that are not taken yet.
  static void CollectEarnedRewardsFrom(const EventsController::EventList& ended);

  // Running events this build may show, by order; then the next templates to start, by order, at most `maxUpcoming`.
  static Listing ListEvents(const EventsController::EventList& running, const EventsController::TemplateList& templates,
                            int bundleVersion, int maxUpcoming);

  // Reloads the events, at most once in `EventsData::DataUpdateTimeout`, and rebuilds the page.
  void ForceUpdateEvents(Action onLoaded = {});
  // Rebuilds the page from what is loaded.
  void OnEventsDataLoaded();
  void ScrollToTop();

  const std::vector<EventPanel*>& Entries() const { return _prefs; }

  // In the order they were gathered.
  static inline std::vector<EarnedReward> EarnedRewards;
  // The page's asset, which the entries and the event screen read.
  static inline const EventsData* Data = nullptr;

 private:
  void OnStart() override;
  void Build() override;
  Routine CheckEventsRewards();
  void RebuildEntries(const Listing& listing);
  EventPanel& CreatePref(const std::shared_ptr<EventCurrent>& event);
  void CreateUpcomingEvent(const EventTemplate& eventTemplate);

  static inline bool isGettingRewards_ = false;

  std::unique_ptr<EventsData> _data;
  AdvancedScrollRect* _scroll = nullptr;
  Column* _panelsGrid = nullptr;
  double lastUpdateTime = 0;  // Seconds since the run began.
  std::vector<EventPanel*> _prefs;
  Action onDataLoaded;
};
