/*
 * Turns each report into one JSON object with the time, the event and its parameters, and appends
 * it to one of three journals. Both Report overloads and ReportException go through Append, which
 * drops the report during an outage and opens the journal when it is first needed. Attribution and
 * crash lines are flushed at once, while analytics lines wait for a call to Flush.
 */
#include "platform/local/local_reporting.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include "core/date_time.h"
#include "core/log.h"

namespace {

// In bytes: 1 << 19 is 524288, so a journal and its older copy take about 1 MiB together.
constexpr std::size_t kLargestFile = 1 << 19;
constexpr std::size_t kOlderFilesKept = 1;

}  // namespace

LocalReporting::LocalReporting(const std::filesystem::path& folder)
    : analytics_{folder / "analytics.jsonl"},
      attribution_{folder / "attribution.jsonl"},
      crashes_{folder / "crashes.jsonl"} {}

void LocalReporting::Report(const std::string& event, const Analytics::Parameters& parameters) {
  std::vector<DatabaseValue::Child> values;
  for (const auto& [name, parameter] : parameters) {
    // The visitor converts whichever type the parameter holds, so a number stays a number in the
    // JSON.
    values.push_back({name, std::visit([](const auto& value) { return DatabaseValue(value); }, parameter)});
  }
  Append(analytics_, event, std::move(values));
}

void LocalReporting::Report(const std::string& event, const Attribution::Parameters& parameters) {
  std::vector<DatabaseValue::Child> values;
  for (const auto& [name, text] : parameters) values.push_back({name, text});
  Append(attribution_, event, std::move(values));
  attribution_.Flush();
}

void LocalReporting::ReportException(const std::string& message) {
  Append(crashes_, "exception", {{"message", message}});
  crashes_.Flush();
}

void LocalReporting::Append(Journal& journal, const std::string& event, std::vector<DatabaseValue::Child> parameters) {
  if (!IsWorking()) return;
  try {
    if (!journal.file) {
      // This sink takes no lock, so reports must not come from two threads at once. If opening
      // throws, the pointer stays empty and the next report tries again.
      journal.file = std::make_shared<spdlog::logger>(
          "", std::make_shared<spdlog::sinks::rotating_file_sink_st>(journal.path, kLargestFile, kOlderFilesKept));
      // Without this pattern spdlog would put its own time and level before the text, and the line
      // would no longer be JSON.
      journal.file->set_pattern("%v");
    }
    // The JSON is passed alone, as a finished message, so its braces are not taken for format
    // placeholders.
    journal.file->info(DatabaseValue::Ordered({{"utc", DateTime::UtcNow().ToString()},
                                               {"event", event},
                                               {"parameters", DatabaseValue::Ordered(std::move(parameters))}})
                           .ToJson());
  } catch (const std::exception& error) {
    Log::Warning("[Reporting] {}", error.what());
  }
}

void LocalReporting::Journal::Flush() const {
  if (file) file->flush();
}
