/*
 * Converts the dates of save records to moments and back, and keeps stored moments from lying
 * ahead of the clock. The `ReadPast` methods parse the text and pass it to `NotAfter`, which caps
 * it at the present and sets a flag that stays until `TakeMomentsBroughtBack` clears it. Local
 * days go through the same check in UTC.
 */
#include "gamedata/save/persistence.h"

#include <cmath>

#include "core/log.h"
#include "core/reset_each_run.h"
#include "gamedata/save/save_controller.h"

namespace {

constexpr int kFurthestOffsetMinutes = 14 * 60;

}  // namespace

const ResetEachRun Persistence::reset_(momentsBroughtBack_);

void Persistence::Guard(std::string_view owner, const Action& load) {
  try {
    load();
  } catch (const std::exception& error) {
    Log::Error("{} loading: {}", owner, error.what());
  }
}

std::optional<DateTime> Persistence::ReadDate(const std::optional<std::string>& text) {
  return text ? DateTime::Parse(*text) : std::nullopt;
}

std::optional<std::string> Persistence::WriteDate(std::optional<DateTime> date) {
  if (!date) return std::nullopt;
  return date->ToString();
}

std::optional<DateTime> Persistence::NotAfter(std::optional<DateTime> stored, DateTime now) {
  if (!stored) return std::nullopt;
  return NotAfter(*stored, now);
}

DateTime Persistence::NotAfter(DateTime stored, DateTime now) {
  if (stored <= now) return stored;
  Log::Info("[Persistence] A stored moment, {}, is later than now, {}, and counts as now", stored.ToString(),
            now.ToString());
  momentsBroughtBack_ = true;
  return now;
}

std::optional<DateTime> Persistence::ReadPastUtc(const std::optional<std::string>& text) {
  return NotAfter(ReadDate(text), DateTime::UtcNow());
}

std::optional<DateTime> Persistence::ReadPastLocal(const std::optional<std::string>& text) {
  return NotAfter(ReadDate(text), DateTime::Now());
}

std::optional<DateTime> Persistence::ReadLocalDay(const LocalDay& stored) {
  const std::optional<DateTime> local = DateTime::Parse(stored.date);
  // The minimum date is returned unshifted, whatever the zone.
  if (!local || *local == DateTime::Min()) return local;
  // No zone is further than 14 hours from UTC; an offset beyond that is no offset.
  const bool hasOffset =
      stored.offset && *stored.offset >= -kFurthestOffsetMinutes && *stored.offset <= kFurthestOffsetMinutes;
  // Midnight of 10 May stored with offset 120 began at 22:00 UTC on 9 May. A device now five hours
  // behind UTC sees 17:00 on 9 May, and so gets midnight of 9 May.
  const DateTime began = hasOffset ? *local - TimeSpan::FromMinutes(*stored.offset) : local->LocalToUtc();
  return NotAfter(began, DateTime::UtcNow()).UtcToLocal().Date();
}

Persistence::LocalDay Persistence::WriteLocalDay(DateTime midnight) {
  const TimeSpan offset = midnight - midnight.LocalToUtc();
  // At five and a half hours east of UTC the difference is 19800 seconds, which gives 330.
  return {.date = midnight.ToString(), .offset = static_cast<int>(std::llround(offset.TotalSeconds() / 60))};
}

// Days are added in local time, before the conversion: one day that the zone shortens to 23 hours
// ends 23 hours later, not 24.
DateTime Persistence::LocalDaysEnd(DateTime midnight, int days) { return midnight.Date().AddDays(days).LocalToUtc(); }

void Persistence::LogLoad(std::string_view owner, bool isFromCloud) {
  Log::Info("[{}] Is Cloud Load: {}", owner, isFromCloud ? "True" : "False");
}

void Persistence::ScheduleUpload() { SaveController::ScheduleSave(); }
