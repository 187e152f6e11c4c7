/*
 * Checks that numbers in save files stay within declared ranges. One test works on types alone: it
 * walks the field descriptions of the saved records to collect numbers without a range, then fits
 * filled default records and compares their JSON before and after. The other works on a running
 * game: it saves, plants files with extreme numbers, restarts, and reads the results from the
 * player data, the daily deals and the season pass.
 */
#include "gamedata/save/saved_ranges.h"

#include <fmt/format.h>

#include <limits>

#include "battle/waves/wave_controller.h"
#include "core/files.h"
#include "core/log.h"
#include "gamedata/player/player_stats.h"
#include "gamedata/save/all_save_data.h"
#include "gamedata/save/frequencies_data.h"
#include "gamedata/save/general_data.h"
#include "gamedata/save/stats_data.h"
#include "gamedata/save/string_extensions.h"
#include "gamedata/save/timings_data.h"
#include "liveops/events/equality_data.h"
#include "modifiers/skills/skills_data.h"
#include "progression/crafting/crafting_data.h"
#include "progression/daily/daily_rewards_save_data.h"
#include "progression/passes/season_pass_controller.h"
#include "progression/passes/season_pass_data.h"
#include "progression/passes/season_pass_progress.h"
#include "progression/passes/vip_pass_data.h"
#include "progression/quests/quests_data.h"
#include "progression/rank/rank_data.h"
#include "shop/daily_deals.h"
#include "shop/offer_bought_data.h"
#include "shop/offers_save_data.h"
#include "shop/purchases_data.h"
#include "shop/shop_save_data.h"
#include "support/player_test.h"

namespace {

using Kind = TypeInfo::Kind;

// Planted as a season pass level, where adding even 1 would overflow, and less one as a wave
// count.
constexpr int kTopOfInt = std::numeric_limits<int>::max();

bool IsNumber(const TypeInfo& type) {
  return type.kind == Kind::Int32 || type.kind == Kind::Int64 || type.kind == Kind::Float || type.kind == Kind::Double;
}

// The paths of numbers that no range covers, with a list's, an optional's or a map's entries as "[]".
void CollectUnranged(const TypeInfo& type, const std::string& path, std::vector<std::string>& found) {
  // A number that gets here is reported without a look at any range, because the record branch
  // below descends only into fields that have none.
  if (IsNumber(type)) return found.push_back(path);
  if (type.kind == Kind::List || type.kind == Kind::Optional || type.kind == Kind::Map) {
    // The element type stands for all entries, so no value is needed: a list of numbers in a field
    // X of the root is reported once, as "AllSaveData.X[]".
    return CollectUnranged(type.element(), path + "[]", found);
  }
  if (type.kind != Kind::Record) return;
  for (const TypeInfo::Field& field : type.fields) {
    // A range on a field ends the walk there, so it counts as covering whatever lies beneath that
    // field.
    if (!field.range) CollectUnranged(field.type(), path + "." + std::string(field.name), found);
  }
}

// One entry in every list and optional, at every depth, each as its record's defaults make it.
void Fill(const TypeInfo& type, void* value) {
  if (type.kind == Kind::List || type.kind == Kind::Optional) {
    // Only an empty container grows, so entries that the defaults already supply keep their
    // values. Maps take neither branch and stay as they are.
    if (type.size(value) == 0) type.resize(value, 1);
    for (std::size_t i = 0; i < type.size(value); ++i) Fill(type.element(), type.at(value, i));
  } else if (type.kind == Kind::Record) {
    for (const TypeInfo::Field& field : type.fields) Fill(field.type(), field.in(value));
  }
}

TEST(SavedRanges, EveryNumberOfEverySavedRecordHasARangeThatHoldsItsDefault) {
  // The cloud's snapshot holds every record but the rank's, whose two numbers it holds itself.
  AllSaveData all;
  // Without an entry in each list, the defaults of the entry types would be missing from the
  // comparison below.
  Fill(TypeOf<AllSaveData>(), &all);
  RankData rank;
  std::vector<std::string> unranged;
  CollectUnranged(TypeOf<AllSaveData>(), "AllSaveData", unranged);
  CollectUnranged(TypeOf<RankData>(), "RankData", unranged);
  EXPECT_THAT(unranged, testing::IsEmpty());

  // Taken before the fitting, so that a default outside its range shows up as a difference.
  const std::string defaults = ToJson(all) + ToJson(rank);
  FitToRanges(all);
  FitToRanges(rank);
  EXPECT_EQ(ToJson(all) + ToJson(rank), defaults);
}

// Hostile numbers in well-made files, each where it once did harm.
class HostileSavedNumbers : public PlayerTest {
 protected:
  void Put(std::string_view path, std::string_view json) {
    WriteFileAtomically(DataPath() / path, StringExtensions::Encrypt(json));
  }

  void AwaitSeasons() {
    // Gives up silently after 600 frames, so a caller has to check for itself that the season is
    // there.
    for (int frame = 0; frame < 600 && !SeasonPass::Controller::SeasonsDataLoaded; ++frame) Frames();
  }
};

TEST_F(HostileSavedNumbers, AreBroughtIntoRangeAsTheFilesLoad) {
  Wait(1);
  AwaitSeasons();
  ASSERT_TRUE(SeasonPass::Controller::CurrentSeason);
  const std::string season = SeasonPass::Controller::CurrentSeason->Id;
  // Saved before the files are planted, so that this save does not write over them.
  PlayerData::Save();
  Frames();
  const int friendship = PlayerData::FriendshipPoints;
  ShopSaveData shop = DailyDeals::Instance->GetSaveSnapshot();
  ASSERT_GE(shop.PromoItems.size(), 2u);
  shop.PromoItems[1].Cost = -100000;
  shop.PromoItems[1].IsBought = false;
  LocalSaveManager::EncodeAndSaveObject(shop, LocalSaveManager::ShopPath);
  Put(LocalSaveManager::StatsPath, fmt::format(R"({{"PVEWavesCompleted": {}}})", kTopOfInt - 1));
  // One number beyond each end: a level at the top of int and a reward at level -5. The pass
  // carries the current season's id, so that it belongs to the season that runs after the restart.
  Put(LocalSaveManager::SeasonPassPath,
      fmt::format(R"({{"PassId": "{}", "Level": {}, "Rewards": [{{"Level": -5, "FreeUnlocked": true}}]}})", season,
                  kTopOfInt));
  // Starts before the restart, so that errors logged during the load are caught too.
  const LogCapture log;
  Restart();
  Wait(1);
  AwaitSeasons();

  EXPECT_THAT(log.errors, testing::IsEmpty());
  // The start pays for the PVE match that never ended: at most what the longest match could earn.
  EXPECT_EQ(PlayerData::FriendshipPoints,
            friendship + WaveController::EarnedFriendshipPoints(static_cast<int>(SavedRange::kMostWaves)));
  EXPECT_EQ(DailyDeals::Instance->DealAt(1).cost, 0) << "A price never pays the buyer";
  const SeasonPass::Progress& pass = *PlayerData::SeasonPass;
  // The level of 2147483647 comes down to the top of its range, and the pass must still count as
  // finished and find stars to show there.
  EXPECT_EQ(pass.CurrentLevel, SavedRange::kMostPlace);
  EXPECT_TRUE(pass.IsMaxLevel());
  EXPECT_GT(pass.GetNextLevelStars(), 0) << "The final reward's stars";
  for (const auto& reward : pass.Rewards) EXPECT_GE(reward.Level, 0);
}

}  // namespace
