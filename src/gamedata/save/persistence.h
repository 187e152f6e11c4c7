#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/date_time.h"
#include "core/signal.h"
#include "gamedata/save/local_save_manager.h"

// The steps that every owner of a save record shares. `PlayerFrequencies` is the shortest example of their use.
class Persistence {
 public:
  // Runs `load`; a failure is logged as "<owner> loading: ..." and what was loaded before it stays.
  static void Guard(std::string_view owner, const Action& load);

  // The record from the cloud when there is one, or else the one in the local file, or else a new one; its numbers
  // within their ranges, wherever it came from.
  template <class Record>
  static Record Load(std::string_view owner, const Record* fromCloud, std::string_view path) {
    LogLoad(owner, fromCloud != nullptr);
    Record record = fromCloud ? *fromCloud : LocalSaveManager::LoadObject<Record>(path).value_or(Record());
    FitToRanges(record);
    return record;
  }

  template <class Record>
  static void Save(const Record& record, std::string_view path, bool saveToCloud) {
    if (saveToCloud) ScheduleUpload();  // First, as in the full save.
    LocalSaveManager::EncodeAndSaveObject(record, path);
  }

  // Records hold dates as text. A text that is absent, empty or not a date is no date.
  static std::optional<DateTime> ReadDate(const std::optional<std::string>& text);
  static std::optional<std::string> WriteDate(std::optional<DateTime> date);
  // A moment of the past that a record kept, from the UTC clock or the local one. One later than now can only come
  // from a clock that ran ahead and was put right, on this device or on another of the account's, and counts as now:
  // taken as it stands, it would freeze every timer that waits for a while after it, and stretch every one that runs
  // from it, for as long as the clock was out. Every stored moment that a timer starts from is read through these.
  static std::optional<DateTime> ReadPastUtc(const std::optional<std::string>& text);
  static std::optional<DateTime> ReadPastLocal(const std::optional<std::string>& text);
  // Whether one of them, or a `ReadLocalDay`, brought a moment back since the last time it was asked.
  static bool TakeMomentsBroughtBack() { return std::exchange(momentsBroughtBack_, false); }

  // A local midnight kept with the zone's offset at that midnight, in minutes east of UTC, so that a day still ends
  // on time after a change of zone. Read back, it is the midnight in the zone that the device is in now at which the
  // stored day began there; a date without its offset, as earlier versions kept it, is taken as this zone's. A day
  // that would begin later than now begins today.
  struct LocalDay {
    std::string date;
    std::optional<int> offset;
  };
  static std::optional<DateTime> ReadLocalDay(const LocalDay& stored);
  static LocalDay WriteLocalDay(DateTime midnight);
  // When a span of whole local days that began at `midnight` (as kept in memory, local time) runs out, in UTC: at a
  // midnight of the clock on the wall, however long a day the zone's changes make of it.
  static DateTime LocalDaysEnd(DateTime midnight, int days);

 private:
  static void LogLoad(std::string_view owner, bool isFromCloud);
  static void ScheduleUpload();
  static std::optional<DateTime> NotAfter(std::optional<DateTime> stored, DateTime now);
  static DateTime NotAfter(DateTime stored, DateTime now);

  static const class ResetEachRun reset_;
  static inline bool momentsBroughtBack_ = false;
};
