/*
 * Plays the server that starts and ends timed events from templates, and collects the fees of
 * equality events. RunEvents works inside a request's transaction: it first closes running events
 * whose end has passed, writing the places of their players, and then starts events for the
 * templates that are due. The two steps meet in the template's LastEventEndDate, written at an end
 * and read to find the next start. Both return the next moment at which something falls due, which
 * lets the database leave the rule out until then.
 */
#include "platform/local/local_events.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <set>
#include <unordered_map>

#include "core/files.h"
#include "core/log.h"
#include "platform/local/local_database.h"

namespace {

constexpr const char* kTemplates = "events_templates";
constexpr const char* kEvents = "events_current";
constexpr const char* kPlayers = "events_players";
constexpr std::array kEventTypes{"PVP_RATING_CHANGE", "PVE_WAVES_COMPLETED", "ROGUE_LIKE_MAX_TIME", "EQUALITY"};
constexpr const char* kEquality = "EQUALITY";

bool IsRunning(const DatabaseValue& event) { return event.TryInt("Ongoing") == 1; }

// Missing counts as false, where DatabaseValue::Bool would throw and undo the whole run.
bool IsTrue(const DatabaseValue& flag) {
  std::string text = flag.TryText().value_or("");
  // The unsigned char matters: std::tolower is undefined for a negative char.
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text == "true";
}

DateTime DateOf(std::int64_t unixMilliseconds) { return DateTime::FromUnixMilliseconds(unixMilliseconds); }

// A text from a client or an operator, as one key: never a path that reaches somewhere else.
DatabasePath KeyPath(const std::string& key) {
  if (key.find('/') != std::string::npos) throw std::invalid_argument("\"" + key + "\" is not a key");
  return DatabasePath(key);
}

// Equal scores share a place, and the next score comes after all of them: 1, 2, 2, 4. Rows without a score have
// never posted one, and get none.
void WritePlaces(ServerTransaction& server, const std::string& eventId) {
  const DatabasePath board = DatabasePath(kPlayers) / DatabasePath(eventId) / "players";
  std::vector<std::pair<std::int64_t, std::string>> rows;
  const DatabaseValue stored = server.Read(board);
  for (const auto& [id, row] : stored.Children()) {
    if (const auto score = row.TryInt64("Score")) rows.emplace_back(*score, id);
  }
  std::ranges::stable_sort(rows, std::ranges::greater{}, &std::pair<std::int64_t, std::string>::first);
  int place = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // At index 3 a new score gets place 4, whatever place the tie before it had.
    if (i == 0 || rows[i].first != rows[i - 1].first) place = static_cast<int>(i) + 1;
    server.Set(board / DatabasePath(rows[i].second) / "Place", place);
  }
}

// Whichever of the two comes first.
void KeepEarlier(DateTime& earliest, DateTime moment) { earliest = std::min(earliest, moment); }

// Gives the first end still to come.
DateTime EndTheOverdue(ServerTransaction& server, DateTime now) {
  const DatabaseValue events = server.Read(kEvents);
  const DatabaseValue templates = server.Read(kTemplates);
  std::unordered_map<std::string_view, const DatabaseValue*> templatesById;
  for (const auto& [id, eventTemplate] : templates.Children()) templatesById.emplace(id, &eventTemplate);
  DateTime nextEnd = DateTime::Max();
  for (const auto& [id, event] : events.Children()) {
    const auto end = event.TryInt64("EndDate");
    if (!IsRunning(event) || !end) continue;
    // An end at exactly now is already overdue. An event without an end date does not get this far
    // and keeps running.
    if (DateOf(*end) > now) {
      KeepEarlier(nextEnd, DateOf(*end));
      continue;
    }
    server.Set(DatabasePath(kEvents) / DatabasePath(id) / "Ongoing", 0);
    WritePlaces(server, id);
    const std::string owner = event.TryText("Template").value_or("");
    const auto found = templatesById.find(owner);
    // A template that has been removed is not written back, and an end no later than the one read
    // above is not stored: with 200 there, an event that ended at 100 does not replace it.
    if (found != templatesById.end() && *end > found->second->TryInt64("LastEventEndDate").value_or(0)) {
      server.Set(DatabasePath(kTemplates) / DatabasePath(owner) / "LastEventEndDate", *end);
    }
  }
  return nextEnd;
}

// When the template is next due to start an event, if ever.
std::optional<DateTime> DueAt(const DatabaseValue& eventTemplate) {
  const std::string type = eventTemplate.TryText("Type").value_or("");
  const auto activation = eventTemplate.TryInt64("ActivationDate");
  if (eventTemplate.TryInt("IsActive") != 1 || std::ranges::find(kEventTypes, type) == kEventTypes.end()) {
    return std::nullopt;
  }
  // Start reads the duration with the throwing Int, which cannot fail after this check.
  if (!activation || eventTemplate.TryInt("DurationInDays").value_or(0) <= 0) return std::nullopt;
  const std::int64_t lastEnd = eventTemplate.TryInt64("LastEventEndDate").value_or(0);
  if (lastEnd <= 0) return DateOf(*activation);
  const int interval = std::max(eventTemplate.TryInt("RecreationInterval").value_or(0), 0);
  if (!IsTrue(eventTemplate["RecreationEnabled"])) return std::nullopt;
  // Counted from the planned end, not from the request that noticed it: an end on day 10 and an
  // interval of 3 make day 13.
  return DateOf(lastEnd).AddDays(interval);
}

// The pool's next deck becomes the template's fixed deck. An index that the pool has shrunk below starts it over.
void DealNextDeck(const DatabaseValue& eventTemplate, DatabaseChanges& changes) {
  const std::vector<DatabaseValue::Child>& pool = eventTemplate["DecksPool"].Children();
  if (pool.empty()) return;
  const std::int64_t current = eventTemplate.TryInt64("CurrentDeckId").value_or(-1);
  // In a pool of 3, a missing index counts as -1 and deals deck 0, 1 deals deck 2, and 2 wraps
  // round to deck 0.
  const std::int64_t next = current >= -1 && current + 1 < std::ssize(pool) ? current + 1 : 0;
  changes["CurrentDeckId"] = next;
  changes["SpecialDeck"] = pool[static_cast<std::size_t>(next)].value;
}

// Gives the end of the event started.
DateTime Start(ServerTransaction& server, const DatabaseValue::Child& eventTemplate, DateTime now) {
  const std::string id = server.NewKey();
  const int days = eventTemplate.value.Int("DurationInDays");
  // The full duration runs from the actual start, even when the template was due earlier.
  const DateTime end = now.AddDays(days);
  DatabaseChanges event{{"Template", eventTemplate.key},
                        {"StartDate", now.ToUnixMilliseconds()},
                        {"EndDate", end.ToUnixMilliseconds()},
                        {"Ongoing", 1}};
  DatabaseChanges changes{{"LastEventId", id}};
  if (eventTemplate.value.TryText("Type") == kEquality) {
    event["PlayersCrystalsFund"] = 0;
    DealNextDeck(eventTemplate.value, changes);
  }
  server.Update(DatabasePath(kEvents) / DatabasePath(id), event);
  server.Update(DatabasePath(kTemplates) / DatabasePath(eventTemplate.key), changes);
  Log::Info("[Backend] The event {} of {} has started", id, eventTemplate.key);
  return end;
}

// Gives the first moment after now at which a template is due, or an event that it started ends.
DateTime StartTheDue(ServerTransaction& server, DateTime now) {
  std::set<std::string> running;
  const DatabaseValue events = server.Read(kEvents);
  for (const auto& [id, event] : events.Children()) {
    if (IsRunning(event)) running.insert(event.TryText("Template").value_or(""));
  }
  DateTime next = DateTime::Max();
  // Read after EndTheOverdue has written, so with recreation on and an interval of 0, a template
  // whose event has just ended starts the next one in the same run.
  const DatabaseValue templates = server.Read(kTemplates);
  for (const DatabaseValue::Child& eventTemplate : templates.Children()) {
    // While an event runs, LastEventEndDate still holds the end before it, so DueAt could call the
    // template due again; this check prevents a second event. The running event's end is already
    // covered by what EndTheOverdue gave.
    if (running.contains(eventTemplate.key)) continue;
    const std::optional<DateTime> due = DueAt(eventTemplate.value);
    if (!due) continue;
    KeepEarlier(next, *due <= now ? Start(server, eventTemplate, now) : *due);
  }
  return next;
}

// Until the next end or start, nothing is due, and before now nothing is that was not due now.
LocalDatabase::QuietSpan RunEvents(ServerTransaction& server) {
  const DateTime now = server.Now();
  // A statement of its own, because the order in which arguments are evaluated is not fixed, and
  // StartTheDue needs the ends written first.
  const DateTime nextEnd = EndTheOverdue(server, now);
  return {DateTime(), std::min(nextEnd, StartTheDue(server, now))};
}

// The caller has paid; the answer is the fund as it now stands.
DatabaseValue FillEqualityEventFund(ServerTransaction& server, const DatabaseValue& argument) {
  const DatabasePath path = DatabasePath(kEvents) / KeyPath(argument.Text("eventId"));
  const DatabaseValue event = server.Read(path);
  // A missing event reads as not running, so it is refused here too.
  if (!IsRunning(event)) throw std::invalid_argument("The event is not running");
  const DatabaseValue eventTemplate = server.Read(DatabasePath(kTemplates) / KeyPath(event.Text("Template")));
  if (eventTemplate.TryText("Type") != kEquality) throw std::invalid_argument("The event is not an equality event");
  const std::int64_t fee = std::max(eventTemplate.TryInt("ParticipanceCost").value_or(0), 0);
  const std::int64_t paid = std::max<std::int64_t>(event.TryInt64("PlayersCrystalsFund").value_or(0), 0);
  // Tested by subtraction, so that the test itself cannot overflow. 40 with a fee of 5 gives 45,
  // and a fund that has no room for the fee stays as it is.
  const std::int64_t fund = paid > std::numeric_limits<std::int64_t>::max() - fee ? paid : paid + fee;
  server.Set(path / "PlayersCrystalsFund", fund);
  return fund;
}

}  // namespace

LocalEvents::LocalEvents(const std::filesystem::path& templatesFile) {
  try {
    templates_ = DatabaseValue::FromJson(ReadFile(templatesFile));
  } catch (const std::exception& error) {
    // Not fatal: templates_ stays nothing, and the seed has no templates to plant.
    Log::Error("[Backend] No event templates: {}", error.what());
  }
}

void LocalEvents::Install(LocalDatabase& database) const {
  // The seed keeps its own copy, as it runs later and on another thread.
  database.AddSeed(kTemplates, [templates = templates_](ServerTransaction& server) {
    for (const auto& [id, eventTemplate] : templates.Children()) {
      server.Set(DatabasePath(kTemplates) / DatabasePath(id), eventTemplate);
    }
  });
  database.AddTimedRule(RunEvents);
  database.AddFunction("fillEqualityEventFund", FillEqualityEventFund);
}
