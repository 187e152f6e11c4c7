#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "core/record.h"
#include "core/signal.h"

// The local save files, one for each owner of player state. A file holds its record as indented JSON, enciphered with
// AES-CBC and written as one line of Base64. Paths are relative to the run's `DataFolder`.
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

  // Never throws. A failure is logged and, like a crash, leaves the file's old content.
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
  static const class ResetEachRun reset_;
  static void Write(const TypeInfo& type, const void* record, std::string_view path);
  static bool Read(const TypeInfo& type, void* record, std::string_view path);
};
