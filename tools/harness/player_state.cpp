#include "harness/player_state.h"

#include <fmt/format.h>

#include "core/json.h"
#include "gamedata/player_data.h"
#include "gamedata/save/all_save_data.h"
#include "gamedata/save/frequencies_data.h"
#include "gamedata/save/general_data.h"
#include "gamedata/save/save_controller.h"
#include "gamedata/save/stats_data.h"
#include "gamedata/save/timings_data.h"
#include "liveops/events/equality_data.h"
#include "modifiers/skills/skills_data.h"
#include "platform/database/database_value.h"
#include "progression/crafting/crafting_data.h"
#include "progression/daily/daily_rewards_save_data.h"
#include "progression/passes/season_pass_data.h"
#include "progression/passes/vip_pass_data.h"
#include "progression/quests/quests_data.h"
#include "progression/rank/player_rank.h"
#include "shop/offer_bought_data.h"
#include "shop/offers_save_data.h"
#include "shop/purchases_data.h"
#include "shop/shop_save_data.h"

namespace {

bool IsLoaded() { return PlayerData::Rank && PlayerData::Quests && PlayerData::Crafting && PlayerData::SeasonPass; }

DatabaseValue Snapshot(bool progressOnly) {
  AllSaveData all = SaveController::CollectAllData();
  if (progressOnly) {
    // Stamped with the time of each start, or rolled anew by it.
    all.Timings.reset();
    all.Frequencies.reset();
    all.Stats.reset();
    all.Offers.reset();
    all.Shop.reset();
    if (all.General) all.General->LastAttendanceDate.reset();
  }
  return DatabaseValue::FromJson(WriteJson(TypeOf<AllSaveData>(), &all));
}

// Names and places, which may be negative, rather than amounts.
bool IsIdentifier(std::string_view key) { return key.ends_with("ID") || key.ends_with("Id") || key.ends_with("Index"); }

void CollectNegatives(const DatabaseValue& value, const std::string& path, std::vector<std::string>& found) {
  const auto& scalar = value.AsScalar();
  if (IsIdentifier(path.substr(path.rfind('/') + 1))) return;
  if (const auto* whole = std::get_if<std::int64_t>(&scalar); whole && *whole < 0) {
    found.push_back(fmt::format("{} = {}", path, *whole));
  } else if (const auto* real = std::get_if<double>(&scalar); real && *real < 0) {
    found.push_back(fmt::format("{} = {}", path, *real));
  }
  for (const DatabaseValue::Child& child : value.Children()) {
    CollectNegatives(child.value, path.empty() ? child.key : path + "/" + child.key, found);
  }
}

}  // namespace

std::vector<std::string> NegativeAmounts() {
  std::vector<std::string> found;
  if (IsLoaded()) CollectNegatives(Snapshot(/*progressOnly=*/false), "", found);
  return found;
}

std::string ProgressDigest() { return IsLoaded() ? Snapshot(/*progressOnly=*/true).ToJson() : "{}"; }
