/*
 * Drives the platform's event runner through its database alone: a test writes templates, moves
 * the simulated clock, and reads what became of events_templates, events_current and
 * events_players. Read, Write and Fill wait through Await, which pumps frames, so after Advance
 * they also give the platform its turns. EventsOf reduces stored events to a running flag and a
 * length in days, sorted by start, to compare with literal lists. Tests that need known events
 * first clear the seeded ones, then write their own.
 */
#include <fmt/format.h>

#include "core/files.h"
#include "platform/backend.h"
#include "platform/database/database_reference.h"
#include "platform/platform_test.h"

namespace {

using testing::ElementsAre;
using testing::Pair;

// In milliseconds, as StartDate, EndDate and ActivationDate are; Advance turns its days into
// seconds instead.
constexpr std::int64_t kDay = 86'400'000;

class LocalEventsTest : public PlatformTest {
 protected:
  // The base constructor has already started a platform with runsEvents off, so the changed option
  // needs a second Restart.
  LocalEventsTest() {
    options.runsEvents = true;
    Restart();
  }

  DatabaseReference Node(std::string_view path) const {
    return DatabaseReference(platform->database).Child(std::string(path));
  }
  // For reads that succeed. A missing node counts as one: it gives a value whose Exists() is
  // false.
  DatabaseValue Read(std::string_view path) {
    return *Await<Result<DatabaseValue>>([&](auto answer) { Node(path).Get(answer); });
  }
  void Write(std::string_view path, std::string_view json) {
    Await<Result<>>([&](auto answer) { Node(path).Set(DatabaseValue::FromJson(json), answer); });
  }
  Result<DatabaseValue> Fill(const DatabaseValue& argument) {
    return Await<Result<DatabaseValue>>(
        [&](auto answer) { platform->backend.CallFunction("fillEqualityEventFund", argument, answer); });
  }
  void Advance(double days) { clock.Advance(days * 86400); }
  std::int64_t Now() const { return DateTime::UtcNow().ToUnixMilliseconds(); }

  // The events of the template, by start: whether each runs, and its days.
  std::vector<std::pair<bool, std::int64_t>> EventsOf(std::string_view templateId) {
    std::vector<std::pair<std::int64_t, std::pair<bool, std::int64_t>>> events;
    const DatabaseValue stored = Read("events_current");
    for (const auto& [id, event] : stored.Children()) {
      if (event.Text("Template") != templateId) continue;
      const std::int64_t start = event.Int64("StartDate");
      // The start leads the pair so that the sort goes by it. The division drops any part of a
      // day: three and a half days would count as 3.
      events.push_back({start, {event.Int("Ongoing") == 1, (event.Int64("EndDate") - start) / kDay}});
    }
    std::ranges::sort(events);
    std::vector<std::pair<bool, std::int64_t>> spans;
    for (const auto& [start, span] : events) spans.push_back(span);
    return spans;
  }

  // The extra text follows the fixed keys, so it must begin with a comma. It may repeat a key, and
  // the tests count on the last one winning: "IsActive": 2 overrides the 1 before it.
  // ActivationDate lies a day back, so a template is due at once unless overridden. Doubled braces
  // are fmt's escape for single ones.
  std::string TemplateJson(std::string_view type, int days, int interval, std::string_view extra = "") const {
    return fmt::format(R"({{"Type": "{}", "IsActive": 1, "DurationInDays": {}, "RecreationEnabled": "true",
                          "RecreationInterval": {}, "ActivationDate": {}{}}})",
                       type, days, interval, Now() - kDay, extra);
  }
};

TEST_F(LocalEventsTest, ANewFileStartsAnEventOfEachTypeAndKeepsNoTemplateThatWasTakenAway) {
  const DatabaseValue templates = Read("events_templates");
  std::vector<std::string> types;
  for (const auto& [id, eventTemplate] : templates.Children()) {
    types.push_back(eventTemplate.Text("Type"));
    // Comparing the whole list also catches a second event of the same template.
    EXPECT_EQ(EventsOf(id), (std::vector<std::pair<bool, std::int64_t>>{{true, eventTemplate.Int("DurationInDays")}}));
    EXPECT_TRUE(eventTemplate.Has("Rewards/1/ChestType")) << id;
  }
  EXPECT_THAT(types, testing::UnorderedElementsAre("PVP_RATING_CHANGE", "PVE_WAVES_COMPLETED", "ROGUE_LIKE_MAX_TIME",
                                                   "EQUALITY"));
  Write("events_templates", "null");
  Restart();
  EXPECT_FALSE(Read("events_templates").Exists()) << "The file was seeded once";
}

TEST_F(LocalEventsTest, AnEventEndsWithPlacesAndTheNextFollowsAfterTheInterval) {
  // Templates go before events: Write pumps frames, and no template may be left to start an event
  // once events_current is cleared.
  Write("events_templates", "{}");
  Write("events_current", "null");
  Write("events_templates/cup", TemplateJson("PVP_RATING_CHANGE", 3, 2));
  ASSERT_EQ(EventsOf("cup"), (std::vector<std::pair<bool, std::int64_t>>{{true, 3}}));
  const std::string id = Read("events_current").Children().front().key;
  EXPECT_EQ(Read("events_templates/cup/LastEventId").Text(), id);
  Write("events_players/" + id + "/players",
        R"({"ann": {"Score": 40}, "bob": {"Score": 75}, "cid": {"Score": 40}, "dan": {"Score": 12},
            "eve": {"Name": "No score yet"}})");

  // Exactly the duration, so the end moment itself already counts as ended.
  Advance(3);
  EXPECT_EQ(EventsOf("cup"), (std::vector<std::pair<bool, std::int64_t>>{{false, 3}}));
  std::vector<std::pair<std::string, int>> places;
  const DatabaseValue board = Read("events_players/" + id + "/players");
  for (const auto& [player, row] : board.Children()) places.emplace_back(player, row.TryInt("Place").value_or(0));
  // Equal scores share a place and use up the ones after it: 75 is first, both 40s are second, and
  // 12 is fourth. Without a Score, eve gets the 0 that stands in for a missing Place.
  EXPECT_THAT(places, ElementsAre(Pair("ann", 2), Pair("bob", 1), Pair("cid", 2), Pair("dan", 4), Pair("eve", 0)));
  EXPECT_EQ(Read("events_templates/cup/LastEventEndDate").Int64(), Read("events_current/" + id + "/EndDate").Int64());

  // The interval of 2 days counts from the end: 1.9 days after it nothing has started, and at 2.1
  // the next event runs.
  Advance(1.9);
  EXPECT_EQ(EventsOf("cup").size(), 1) << "Not before the interval";
  Advance(0.2);
  EXPECT_EQ(EventsOf("cup"), (std::vector<std::pair<bool, std::int64_t>>{{false, 3}, {true, 3}}));
  EXPECT_EQ(Read("events_players/" + id + "/players/bob/Place").Int(), 1) << "The ended event stays as it was";
}

TEST_F(LocalEventsTest, OnlyAnActiveDueTemplateOfAKnownTypeStartsAnEvent) {
  Write("events_templates", "{}");
  Write("events_current", "null");
  const std::string later = fmt::format(R"(, "ActivationDate": {})", Now() + kDay);
  // Each entry spoils one condition of a template that would otherwise start at once. The type is
  // matched by case, and a duration that is no number starts nothing.
  const std::vector<std::pair<std::string, std::string>> templates{
      {"inactive", R"(, "IsActive": 2)"},
      {"lowercase", R"(, "Type": "pvp_rating_change")"},
      {"no_days", R"(, "DurationInDays": "x")"},
      {"later", later},
      {"done", R"(, "LastEventEndDate": 1, "RecreationEnabled": false)"}};
  for (const auto& [id, extra] : templates)
    Write("events_templates/" + id, TemplateJson("PVE_WAVES_COMPLETED", 2, 1, extra));
  EXPECT_FALSE(Read("events_current").Exists());
  // This brings the clock to the ActivationDate of "later", which is due from that very moment.
  Advance(1);
  EXPECT_EQ(EventsOf("later").size(), 1);
}

TEST_F(LocalEventsTest, AnEqualityEventDealsThePoolsDecksInTurnAndItsFundGrowsByTheFee) {
  Write("events_templates", "{}");
  Write("events_current", "null");
  const std::string pool = R"(, "ParticipanceCost": 50, "CurrentDeckId": 7, "DecksPool": {
      "0": {"Crit": 100, "Hero": {"Type": "KING", "Level": 3}, "Cards": {"0": {"Type": "FIRE", "Level": 3}}},
      "1": {"Crit": 100, "Hero": {"Type": "DRUID", "Level": 5}, "Cards": {"0": {"Type": "ICE", "Level": 5}}}})";
  Write("events_templates/eq", TemplateJson("EQUALITY", 1, 0, pool));
  // A second type, needed below as a running event that has no fund to fill.
  Write("events_templates/cup", TemplateJson("PVP_RATING_CHANGE", 1, 0));
  std::vector<std::string> heroes;
  // With a duration of 1 day and an interval of 0, each day ends one event and starts the next.
  for (int event = 0; event < 3; ++event) {
    heroes.push_back(Read("events_templates/eq/SpecialDeck/Hero/Type").Text());
    Advance(1);
  }
  EXPECT_THAT(heroes, ElementsAre("KING", "DRUID", "KING")) << "An index past the pool starts it over";
  // CurrentDeckId is the deck of the running event. From 7 it went to 0, 1 and 0 for the heroes
  // above, and the third Advance started a fourth event with deck 1.
  EXPECT_EQ(Read("events_templates/eq/CurrentDeckId").Int(), 1);

  std::string running;
  std::string cup;
  const DatabaseValue events = Read("events_current");
  for (const auto& [id, event] : events.Children()) {
    // Ended events stay in events_current, so the flag picks the running one of each template. The
    // conditional yields the string to assign to.
    if (event.Int("Ongoing") == 1) (event.Text("Template") == "eq" ? running : cup) = id;
  }
  ASSERT_FALSE(running.empty());
  EXPECT_EQ(Read("events_current/" + running + "/PlayersCrystalsFund").Int(), 0);
  // The answer is the new total, so two fees of 50 give 50 and then 100.
  EXPECT_EQ(Fill(DatabaseValue::Object({{"eventId", running}}))->Int(), 50);
  EXPECT_EQ(Fill(DatabaseValue::Object({{"eventId", running}}))->Int(), 100);
  EXPECT_EQ(Read("events_current/" + running + "/PlayersCrystalsFund").Int(), 100);

  EXPECT_FALSE(Fill({})) << "No event named";
  EXPECT_FALSE(Fill(DatabaseValue::Object({{"eventId", running + "/Template"}}))) << "A path, not a key";
  EXPECT_FALSE(Fill(DatabaseValue::Object({{"eventId", cup}}))) << "Not an equality event";
  Advance(1);
  EXPECT_FALSE(Fill(DatabaseValue::Object({{"eventId", running}}))) << "It has ended";
  // The refused calls left the fund as it was.
  EXPECT_EQ(Read("events_current/" + running + "/PlayersCrystalsFund").Int(), 100);
}

}  // namespace
