// A save file as the game finds it: Base64 text of the enciphered JSON of one record, read as each kind of record.
// The input is also taken as the JSON itself, enciphered first, so that the JSON reader sees well-formed cipher text.
// Whatever is read must be written and read back to the same record, and the cipher must give back what it was given.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/json.h"
#include "fuzz/small_stack.h"
#include "gamedata/save/all_save_data.h"
#include "gamedata/save/encryption_data.h"
#include "gamedata/save/frequencies_data.h"
#include "gamedata/save/general_data.h"
#include "gamedata/save/stats_data.h"
#include "gamedata/save/string_extensions.h"
#include "gamedata/save/timings_data.h"
#include "liveops/events/equality_data.h"
#include "modifiers/skills/skills_data.h"
#include "progression/crafting/crafting_data.h"
#include "progression/daily/daily_rewards_save_data.h"
#include "progression/passes/season_pass_data.h"
#include "progression/passes/vip_pass_data.h"
#include "progression/quests/quests_data.h"
#include "shop/offer_bought_data.h"
#include "shop/offers_save_data.h"
#include "shop/purchases_data.h"
#include "shop/shop_save_data.h"

namespace {

// Every kind of record that has a file of its own: one of each, as the fields of a snapshot.
AllSaveData EmptyRecords() {
  AllSaveData all;
  for (const TypeInfo::Field& field : TypeOf<AllSaveData>().fields) {
    if (field.type().kind == TypeInfo::Kind::Optional) field.type().resize(field.in(&all), 1);
  }
  return all;
}

void ReadAsEveryRecord(std::string_view json) {
  AllSaveData records = EmptyRecords();
  for (const TypeInfo::Field& field : TypeOf<AllSaveData>().fields) {
    if (field.type().kind != TypeInfo::Kind::Optional) continue;
    const TypeInfo& type = field.type().element();
    void* record = field.type().at(field.in(&records), 0);
    try {
      ReadJson(json, type, record, JsonRules::Saved);
    } catch (const std::exception&) {
      continue;
    }
    const std::string written = WriteJson(type, record);
    AllSaveData again = EmptyRecords();
    void* readAgain = field.type().at(field.in(&again), 0);
    ReadJson(written, type, readAgain, JsonRules::Saved);
    if (WriteJson(type, readAgain) != written) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  EncryptionData().Init();
  return 0;
}

namespace {

int ReadOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  try {
    ReadAsEveryRecord(StringExtensions::Decrypt(input));
  } catch (const std::exception&) {
  }
  if (input.empty()) return 0;  // The cipher refuses an empty text.
  // A byte-order mark at the start is not part of the text.
  std::string_view text = input;
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  if (StringExtensions::Decrypt(StringExtensions::Encrypt(input)) != text) std::abort();
  ReadAsEveryRecord(input);
  return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  OnSmallStack([&] { ReadOneInput(data, size); });
  return 0;
}
