#pragma once

#include <filesystem>

#include "platform/database/database_value.h"

class LocalDatabase;

// What the operators of a hosted backend would keep running for the live events. A new backend file gets the
// templates supplied with the build under "events_templates". Before each request, every event under "events_current"
// whose end has come is closed: "Ongoing" becomes 0, every row of its board gets its final "Place", and its template
// notes the end as "LastEventEndDate"; the ended event stays where it is, for its place rewards. Then each active
// template that has no running event and is due starts one: the first once its activation date has come, the next
// one its recreation interval after the last one ended. An equality event starts with an empty fund and the next
// deck of its template's pool. The server function "fillEqualityEventFund" adds the entry fee to a running equality
// event's fund.
class LocalEvents {
 public:
  // The templates supplied with the build, or others.
  explicit LocalEvents(const std::filesystem::path& templatesFile);

  void Install(LocalDatabase& database) const;

 private:
  DatabaseValue templates_;
};
