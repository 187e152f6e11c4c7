// The cloud's saved game: bytes read as the binary object graph, both as a sample record with every kind of field and
// as the game's own snapshot. What is accepted must survive being written and read again.

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "fuzz/small_stack.h"
#include "gamedata/save/all_save_data.h"
#include "gamedata/save/frequencies_data.h"
#include "gamedata/save/general_data.h"
#include "gamedata/save/stats_data.h"
#include "gamedata/save/timings_data.h"
#include "liveops/events/equality_data.h"
#include "modifiers/skills/skills_data.h"
#include "platform/nrbf/nrbf.h"
#include "platform/sample_graphs.h"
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

constexpr std::string_view kLibrary = "Fuzz";

template <class Record>
void Check(std::string_view bytes) {
  Record record;
  try {
    record = FromNrbf<Record>(bytes);
  } catch (const std::invalid_argument&) {
    return;
  }
  const std::string written = ToNrbf(record, kLibrary);
  if (ToNrbf(FromNrbf<Record>(written), kLibrary) != written) std::abort();
}

int ReadOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Check<Sample::Purse>(bytes);
  Check<AllSaveData>(bytes);
  return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  OnSmallStack([&] { ReadOneInput(data, size); });
  return 0;
}
