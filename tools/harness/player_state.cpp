/*
 * Collects the game's state as an AllSaveData and searches it for numbers that are negative,
 * outside their range or too near the top of their type, or writes it out as a digest. The
 * negative and range checks walk a JSON tree, while the overflow check walks the typed record,
 * which still tells 32-bit from 64-bit fields. All of these give an empty result until the player
 * is loaded. SavedRecordShapes does not need a player, as it builds sample records from the types
 * alone.
 */
#include "harness/player_state.h"

#include <fmt/format.h>

#include <limits>

#include "core/json.h"
#include "gamedata/player_data.h"
#include "gamedata/save/all_save_data.h"
#include "gamedata/save/frequencies_data.h"
#include "gamedata/save/general_data.h"
#include "gamedata/save/local_save_manager.h"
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
#include "progression/rank/rank_data.h"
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

// Names, places and zone offsets, which may be negative, rather than amounts.
bool IsIdentifier(std::string_view key) {
  // Case matters: a key ending in "Id" is a name, while "Grid" ends in "id" and counts as an
  // amount.
  return key.ends_with("ID") || key.ends_with("Id") || key.ends_with("Index") || key.ends_with("Offset");
}

void CollectNegatives(const DatabaseValue& value, const std::string& path, std::vector<std::string>& found) {
  const auto& scalar = value.AsScalar();
  // Judges by the last step of the path. Without a slash rfind gives npos, and npos + 1 wraps to
  // 0, so the whole path is the key. Returning here also skips everything below an identifier.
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

// Walks both trees in step and pairs children by position, which relies on both being written from
// the same record type. It reports the held value, as it was before fitting. The loop ends with
// the shorter list, so the index is valid in both.
void CollectChanges(const DatabaseValue& held, const DatabaseValue& fitted, const std::string& path,
                    std::vector<std::string>& found) {
  if (held.AsScalar() != fitted.AsScalar()) found.push_back(fmt::format("{} = {}", path, held.ToJson()));
  const auto& children = held.Children();
  const auto& fittedChildren = fitted.Children();
  for (std::size_t i = 0; i < children.size() && i < fittedChildren.size(); ++i) {
    const std::string& key = children[i].key;
    CollectChanges(children[i].value, fittedChildren[i].value, path.empty() ? key : fmt::format("{}/{}", path, key),
                   found);
  }
}

template <class Whole>
void CollectNearTop(const void* value, std::int64_t reward, const std::string& path, std::vector<std::string>& found) {
  const Whole whole = *static_cast<const Whole*>(value);
  // Subtracts from the maximum instead of adding to the value, as that sum could itself overflow.
  // For a 32-bit field and a reward of 1000 the limit is 2147483647 - 1000 = 2147482647: that
  // value passes, and 2147482648 is reported. The reward must not be negative, or the 64-bit
  // subtraction could overflow.
  if (whole > std::numeric_limits<Whole>::max() - reward) found.push_back(fmt::format("{} = {}", path, whole));
}

// Follows the type description down to the whole numbers. Unlike CollectNegatives it tests names
// only at the numbers themselves, so it still descends into a container whose name looks like an
// identifier.
void CollectOverflowing(const TypeInfo& type, void* value, std::int64_t reward, const std::string& path,
                        std::vector<std::string>& found) {
  using Kind = TypeInfo::Kind;
  const auto below = [&path](std::string_view step) {
    return path.empty() ? std::string(step) : fmt::format("{}/{}", path, step);
  };
  switch (type.kind) {
    case Kind::Int32:
      if (!IsIdentifier(path.substr(path.rfind('/') + 1))) CollectNearTop<std::int32_t>(value, reward, path, found);
      return;
    case Kind::Int64:
      if (!IsIdentifier(path.substr(path.rfind('/') + 1))) CollectNearTop<std::int64_t>(value, reward, path, found);
      return;
    case Kind::Optional:
      // An optional adds no step to the path, so the number inside is still judged by its field's
      // name. A list does add one: the third item under "Cards" becomes "Cards/2".
      if (type.size(value) == 1) CollectOverflowing(type.element(), type.at(value, 0), reward, path, found);
      return;
    case Kind::List:
      for (std::size_t i = 0; i < type.size(value); ++i) {
        CollectOverflowing(type.element(), type.at(value, i), reward, below(std::to_string(i)), found);
      }
      return;
    case Kind::Map:
      for (const std::string& key : type.keys(value)) {
        CollectOverflowing(type.element(), type.entry(value, key), reward, below(key), found);
      }
      return;
    case Kind::Record:
      for (const TypeInfo::Field& field : type.fields) {
        CollectOverflowing(field.type(), field.in(value), reward, below(field.name), found);
      }
      return;
    default: return;
  }
}

// One entry in every list and optional, at every depth, each as its record's defaults make it.
void Fill(const TypeInfo& type, void* value) {
  using Kind = TypeInfo::Kind;
  if (type.kind == Kind::List || type.kind == Kind::Optional) {
    // The resize comes first so that the loop also fills the new entry. Maps and plain values stay
    // as the defaults leave them. A record that could hold itself through a list or an optional
    // would make this recurse without end.
    if (type.size(value) == 0) type.resize(value, 1);
    for (std::size_t i = 0; i < type.size(value); ++i) Fill(type.element(), type.at(value, i));
  } else if (type.kind == Kind::Record) {
    for (const TypeInfo::Field& field : type.fields) Fill(field.type(), field.in(value));
  }
}

template <class Record>
SavedRecordShape ShapeOf(std::string_view path, std::string_view member) {
  Record record{};
  Fill(TypeOf<Record>(), &record);
  std::string json = ToJson(record);
  // JSON escapes line breaks inside strings, so those removed here are only layout and the text
  // keeps its meaning.
  std::erase(json, '\n');
  return {std::string(path), std::string(member), json};
}

}  // namespace

std::vector<SavedRecordShape> SavedRecordShapes() {
  using Files = LocalSaveManager;
  // The member names are plain text, which the compiler cannot check against AllSaveData.
  // OfferBoughtData comes twice because two files share that record type.
  return {ShapeOf<VipPassData>(Files::VipPassPath, "VipPass"),
          ShapeOf<StatsData>(Files::StatsPath, "Stats"),
          ShapeOf<TimingsData>(Files::TimingsPath, "Timings"),
          ShapeOf<RankData>(Files::RankPath, "RatingPoints"),
          ShapeOf<FrequenciesData>(Files::FrequenciesPath, "Frequencies"),
          ShapeOf<QuestsData>(Files::QuestsPath, "Quests"),
          ShapeOf<GeneralData>(Files::GeneralPath, "General"),
          ShapeOf<OfferBoughtData>(Files::OfferStartPackPath, "StarterPackOffer"),
          ShapeOf<OfferBoughtData>(Files::PromoStartPackPath, "StarterPackPromo"),
          ShapeOf<DailyRewardsSaveData>(Files::DailyRewardsPath, "DailyRewards"),
          ShapeOf<OffersSaveData>(Files::OffersPath, "Offers"),
          ShapeOf<ShopSaveData>(Files::ShopPath, "Shop"),
          ShapeOf<PurchasesData>(Files::PurchasesPath, "Purchases"),
          ShapeOf<CraftingData>(Files::CraftingPath, "Crafting"),
          ShapeOf<SeasonPassData>(Files::SeasonPassPath, "SeasonPass"),
          ShapeOf<EqualityData>(Files::EqualityPath, "Equality"),
          ShapeOf<Location::Save::SkillsData>(Files::SkillsPath, "Skills")};
}

std::vector<std::string> NegativeAmounts() {
  std::vector<std::string> found;
  // Takes the full snapshot, including the timings and counters that the digest leaves out.
  if (IsLoaded()) CollectNegatives(Snapshot(/*progressOnly=*/false), "", found);
  return found;
}

std::vector<std::string> AmountsOutOfRange() {
  std::vector<std::string> found;
  if (!IsLoaded()) return found;
  AllSaveData all = SaveController::CollectAllData();
  // Has to be taken before FitToRanges, which changes `all` in place: whatever differs afterwards
  // is reported as out of range.
  const DatabaseValue held = DatabaseValue::FromJson(WriteJson(TypeOf<AllSaveData>(), &all));
  FitToRanges(all);
  CollectChanges(held, DatabaseValue::FromJson(WriteJson(TypeOf<AllSaveData>(), &all)), "", found);
  return found;
}

std::vector<std::string> AmountsARewardWouldOverflow(std::int64_t reward) {
  std::vector<std::string> found;
  if (!IsLoaded()) return found;
  AllSaveData all = SaveController::CollectAllData();
  CollectOverflowing(TypeOf<AllSaveData>(), &all, reward, "", found);
  return found;
}

// Before loading it is "{}", so two digests taken too early compare as equal.
std::string ProgressDigest() { return IsLoaded() ? Snapshot(/*progressOnly=*/true).ToJson() : "{}"; }
