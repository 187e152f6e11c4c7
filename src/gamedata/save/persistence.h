#pragma once

#include <optional>
#include <string>
#include <string_view>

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

 private:
  static void LogLoad(std::string_view owner, bool isFromCloud);
  static void ScheduleUpload();
};
