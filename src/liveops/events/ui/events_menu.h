#pragma once

#include "core/signal.h"
#include "core/single.h"
#include "shell/pages/scrolling_menu_page.h"

// The events page: the live events that are running and those to come.
// TODO(unbuilt): the page itself
class EventsMenu final : public ScrollingMenuPage, public Single<EventsMenu> {
 public:
  using ScrollingMenuPage::ScrollingMenuPage;

  // Place rewards of events that have ended are waiting to be collected.
  static bool IsGettingRewards() {
    // TODO(unbuilt)
    return false;
  }
  static void SuggestOpenReward() {
    // TODO(unbuilt)
  }
  // Reloads the events, at most once in `EventsData::DataUpdateTimeout`, and rebuilds the page.
  void ForceUpdateEvents(Action onLoaded = {}) {
    // TODO(unbuilt)
    (void)onLoaded;
  }
};
