#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/record.h"
#include "core/signal.h"

// The local save files, one for each owner of player state. A file holds its record as indented JSON, enciphered with
// AES-CBC and written as one line of Base64. Paths are relative to the run's `DataFolder`.
//
// One change of the player's state often touches several records: a purchase, a reward marked taken and paid. The
// records written inside one step (a frame, or a change of background) therefore reach the disk together, through
// the journal: after a stop at any moment the next start sees all of the step or none of it. Outside a step a write
// is its own step.
class LocalSaveManager {
 public:
  static constexpr std::string_view VipPassPath = "data/vi101";
  static constexpr std::string_view StatsPath = "data/sz002";
  static constexpr std::string_view TimingsPath = "data/t402";
  static constexpr std::string_view RankPath = "data/r322";
  static constexpr std::string_view FrequenciesPath = "data/f107";
  static constexpr std::string_view QuestsPath = "data/q219";
  static constexpr std::string_view GeneralPath = "data/g001";
  static constexpr std::string_view OfferStartPackPath = "data/osp18";
  static constexpr std::string_view PromoStartPackPath = "data/psp23";
  static constexpr std::string_view DailyRewardsPath = "data/dr67";
  static constexpr std::string_view OffersPath = "data/o913";
  static constexpr std::string_view ShopPath = "data/s53";
  static constexpr std::string_view PurchasesPath = "data/k191";
  static constexpr std::string_view CraftingPath = "data/hjo456";
  static constexpr std::string_view SeasonPassPath = "data/sp594";
  static constexpr std::string_view EqualityPath = "data/eq866";
  static constexpr std::string_view SkillsPath = "data/sk716";
  static constexpr std::array kRecordPaths = {
      VipPassPath,   StatsPath,          TimingsPath,        RankPath,         FrequenciesPath, QuestsPath,
      GeneralPath,   OfferStartPackPath, PromoStartPackPath, DailyRewardsPath, OffersPath,      ShopPath,
      PurchasesPath, CraftingPath,       SeasonPassPath,     EqualityPath,     SkillsPath};
  // Where a step's records wait while they are put in place.
  static constexpr std::string_view JournalPath = "data/journal";
  // The one file besides the records that a step writes with them: the preferences, which keep counters that a change
  // raises, such as the chests opened and the rolls that a chest's entry has missed.
  static constexpr std::string_view PreferencesPath = "preferences.json";

  // Never throws. A failure is logged and, like a crash, leaves the file's old content on the disk; the record is
  // tried again with the next step, and reads of it in this run see what was written.
  template <class Record>
  static void EncodeAndSaveObject(const Record& record, std::string_view path) {
    Write(TypeOf<Record>(), &record, path);
  }

  // Nothing when the file is missing or cannot be read. An unreadable file is logged, and a copy of it is kept as
  // "<file>.damaged-N", where no save overwrites it.
  template <class Record>
  static std::optional<Record> LoadObject(std::string_view path) {
    Record record{};
    if (!Read(TypeOf<Record>(), &record, path)) return std::nullopt;
    return record;
  }

  static bool Exists(std::string_view path);

  // The preferences' new content, written with the records of the step, as a record is. Never throws.
  static void WritePreferences(std::string content);
  // Finishes a step that a stop interrupted, if one did, before anything of the data folder is read.
  static void FinishInterruptedStep();

  // A step begins: records written from now on wait for `CommitStep`.
  static void BeginStep();
  // Writes what the step changed as one, and tells whether the disk now holds it, as it does when nothing waited.
  static bool CommitStep();
  // Runs `action` once the disk holds every record written so far: at once outside a step, at the end of the step
  // inside one, and never in a run whose writes keep failing. Letting the store go of a purchase waits for this.
  static void OnceWritten(Action action);
  // Whether this run has found a file that exists but cannot be read.
  static inline bool HasFoundDamage = false;
  // Whether this run found the file damaged and has not written it since.
  static bool IsDamaged(std::string_view path) { return damaged_.contains(path); }
  // Raised as such a file is found.
  static inline Signal<> OnDamageFound;
  // Puts content that could not be read into the data folder, as "<name>.damaged-N". Throws when it cannot.
  static void KeepDamaged(std::string_view name, const std::string& content);

 private:
  static inline std::set<std::string, std::less<>> damaged_;
  // The records of the open step, and those of earlier steps that could not be put in place, by path.
  static inline std::map<std::string, std::string, std::less<>> waiting_;
  static inline std::vector<Action> onceWritten_;
  static inline bool isInStep_ = false;
  // Whether this run has looked for a journal that a stop left behind.
  static inline bool hasRecovered_ = false;
  static const class ResetEachRun reset_;
  static bool PutInPlace(bool isJournalWritten);
  static void Write(const TypeInfo& type, const void* record, std::string_view path);
  static bool Read(const TypeInfo& type, void* record, std::string_view path);
};
