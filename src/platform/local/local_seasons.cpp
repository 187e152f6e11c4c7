/*
 * Computes seasons from a start date and a fixed length, and writes them into the database through
 * a timed rule. The constructor reads the template, and Install checks it before it adds the rule.
 * At each run the rule finds the current season's index, announces that season and the next, and
 * removes old ones. No counter is stored: index, key and theme all follow from the time and the
 * template.
 */
#include "platform/local/local_seasons.h"

#include <fmt/format.h>

#include <cmath>

#include "core/files.h"
#include "core/log.h"
#include "platform/local/local_database.h"

namespace {

constexpr const char* kNode = "season_pass";
constexpr std::string_view kKeyPrefix = "season_";
constexpr std::int64_t kMillisecondsAnHour = 3'600'000;

// The rule's own copy of the template and its timing, so it does not depend on the LocalSeasons
// object. The length must be above 0 and the themes must not be empty; Install sees to both.
struct Rotation {
  DatabaseValue data;
  DateTime firstStart;
  std::int64_t length;  // Milliseconds.

  // The season that runs at that moment, counted from the first one; negative before it.
  std::int64_t IndexAt(DateTime moment) const {
    const auto since = static_cast<double>((moment - firstStart).milliseconds);
    // Rounds down, not towards zero: an hour before a first season of 720 hours is about -0.001,
    // which must give -1 and not 0.
    return static_cast<std::int64_t>(std::floor(since / static_cast<double>(length)));
  }

  DateTime StartOf(std::int64_t index) const { return firstStart + TimeSpan{index * length}; }

  static std::string KeyOf(DateTime start) {
    const DateTime::Fields day = start.ToFields();
    return fmt::format("{}{:04}_{:02}_{:02}", kKeyPrefix, day.year, day.month, day.day);
  }

  void Announce(ServerTransaction& server, std::int64_t index) const {
    const DateTime start = StartOf(index);
    const std::string path = fmt::format("{}/{}", kNode, KeyOf(start));
    // A season that is already there is left alone, so the rule can run again without undoing
    // changes made to it.
    if (server.Read(path + "/Id").Exists()) return;
    const std::vector<DatabaseValue::Child>& themes = data["Themes"].Children();
    const std::int64_t count = std::ssize(themes);
    // The double remainder keeps the position in range for negative indexes: with 3 themes, index
    // -1 gives (-1 + 3) % 3 = 2, the last theme, and index 4 gives 1.
    const DatabaseValue& theme = themes.at(static_cast<std::size_t>((index % count + count) % count)).value;
    // The template's season goes in first and the fields of this one over it; the other way round,
    // Set would wipe them out.
    server.Set(path, data["Season"]);
    server.Update(path, {{"Id", KeyOf(start)},
                         {"Name", theme.Text("Name")},
                         {"Description", theme.Text("Description")},
                         {"Start", start.ToUnixMilliseconds()}});
  }

  // Those of its own that began before the season before the current one.
  void RetireBefore(ServerTransaction& server, std::int64_t index) const {
    const std::int64_t oldest = StartOf(index).ToUnixMilliseconds();
    const DatabaseValue seasons = server.Read(kNode);
    for (const DatabaseValue::Child& season : seasons.Children()) {
      // Entries with other keys under the node are not the rule's own and stay.
      if (!season.key.starts_with(kKeyPrefix)) continue;
      // A season without a start time counts as exactly the oldest one kept, so it is not removed.
      if (season.value.TryInt64("Start").value_or(oldest) < oldest)
        server.Set(fmt::format("{}/{}", kNode, season.key), {});
    }
  }
};

}  // namespace

LocalSeasons::LocalSeasons(const std::filesystem::path& templateFile) {
  try {
    template_ = DatabaseValue::FromJson(ReadFile(templateFile));
  } catch (const std::exception& error) {
    Log::Error("[Backend] No seasons: {}", error.what());
  }
}

void LocalSeasons::Install(LocalDatabase& database) const {
  const std::optional<DateTime> firstStart = DateTime::Parse(template_.TryText("FirstStart").value_or(""));
  const std::int64_t hours = template_.TryInt64("Season/DurationInHours").value_or(0);
  // The rule divides by the length and picks a theme by remainder, so zero hours or an empty list
  // must not get past this line.
  if (!firstStart || hours <= 0 || template_["Themes"].Children().empty()) return;
  // Within one season there is nothing more to do.
  database.AddTimedRule([rotation = Rotation{template_, *firstStart, hours * kMillisecondsAnHour}](
                            ServerTransaction& tree) -> LocalDatabase::QuietSpan {
    // With seasons of 30 days, day 65 is in season 2, which runs from day 60 to day 90. Seasons 2
    // and 3 are announced, season 1 is kept, and those that began before day 30 go.
    const std::int64_t current = rotation.IndexAt(tree.Now());
    rotation.Announce(tree, current);
    rotation.Announce(tree, current + 1);
    rotation.RetireBefore(tree, current - 1);
    // The span in which the result can't change: the current index stays the same until the next
    // season starts.
    return {rotation.StartOf(current), rotation.StartOf(current + 1)};
  });
}
