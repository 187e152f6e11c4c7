// A device clock that ran ahead and was put right, or was set back, leaves moments in the saves that lie later than
// now. Each timer that starts from one must still end within its own interval, and end there at every later start.

#include <algorithm>
#include <functional>

#include "gamedata/card.h"
#include "gamedata/player/player_timing.h"
#include "gamedata/save/all_save_data.h"
#include "gamedata/save/save_controller.h"
#include "gamedata/save/timings_data.h"
#include "menus/scrolling_menu.h"
#include "progression/crafting/crafting_controller.h"
#include "progression/crafting/crafting_database.h"
#include "progression/crafting/player_crafting.h"
#include "progression/daily/daily_rewards_manager.h"
#include "progression/passes/player_vip_pass.h"
#include "progression/quests/player_quests.h"
#include "progression/quests/quest_progress.h"
#include "shop/daily_deals.h"
#include "shop/promotion_packs_data.h"
#include "shop/special_offers.h"
#include "support/player_test.h"

namespace {

using DailyRewards::DailyRewardsManager;

PlayerTiming& Timings() { return *PlayerData::Timings; }
MainPlayerData::PlayerCrafting& Crafts() { return *PlayerData::Crafting; }
const Crafting::Recipe& AnyRecipe() { return *Crafting::Controller::Database->FindRecipeFor(CardType::CROSSBOW); }

// One timer: what starts it, when it ends, and what shows that it has. The game runs in UTC, so local and UTC
// moments agree.
struct Timer {
  const char* name;
  std::function<void()> start;
  std::function<DateTime()> end;
  std::function<TimeSpan()> interval;
  std::function<bool()> over;
};

bool FirstQuestDone(const Quests::ProgressList& quests) { return !quests.empty() && quests.front()->IsComplete(); }
void CompleteFirstQuest(const Quests::ProgressList& quests) {
  quests.front()->SetProgress(quests.front()->TargetValue());
  PlayerData::Quests->Save(true);
}

const std::vector<Timer>& Timers() {
  static const std::vector<Timer> timers = {
      {"co-op refill", [] { Timings().OnPVEGameStarted(); },
       [] {
         Timings().UpdateCooldowns();
         return DateTime::UtcNow().AddSeconds(static_cast<double>(Timings().PVECurrentCooldown));
       },
       [] { return TimeSpan::FromSeconds(PlayerData::InitDataValues.PVERestoreCooldown); },
       [] { return Timings().PVEGamesAvailable == Timings().MaxPVEGamesCount; }},
      {"solo refill", [] { Timings().OnRogueLikeGameStarted(); },
       [] {
         Timings().UpdateCooldowns();
         return DateTime::UtcNow().AddSeconds(static_cast<double>(Timings().RogueLikeCurrentCooldown));
       },
       [] { return TimeSpan::FromSeconds(PlayerData::InitDataValues.RogueLikeRestoreCooldown); },
       [] { return Timings().RogueLikeGamesAvailable == Timings().MaxRogueLikeGamesCount; }},
      {"daily reward", [] { DailyRewardsManager::MainRewards.GotReward(); },
       [] { return DailyRewardsManager::MainRewards.GetAvailabilityDate(); }, [] { return TimeSpan::FromDays(1); },
       [] { return DailyRewardsManager::MainRewards.CanTakeReward(); }},
      {"daily quests", [] { CompleteFirstQuest(PlayerData::Quests->CurrentQuests); },
       [] { return PlayerData::Quests->DailyQuestsDeadline(); },
       [] { return TimeSpan::FromDays(PlayerQuests::DailyQuestsDaysInterval); },
       [] { return !FirstQuestDone(PlayerData::Quests->CurrentQuests); }},
      {"weekly quests", [] { CompleteFirstQuest(PlayerData::Quests->WeeklyQuests); },
       [] { return PlayerData::Quests->WeeklyQuestsDeadline(); },
       [] { return TimeSpan::FromDays(PlayerQuests::WeeklyQuestsDaysInterval); },
       [] { return !FirstQuestDone(PlayerData::Quests->WeeklyQuests); }},
      {"rune craft",
       [] {
         for (const Crafting::Rune* rune : AnyRecipe().Runes) Crafts().AddRuneToCollection(*rune, 2, true);
         PlayerData::Coins = AnyRecipe().CraftCost;
         Crafts().StartCraft(AnyRecipe());
       },
       [] { return Crafts().GetCraftDeadline(); }, [] { return TimeSpan::FromSeconds(AnyRecipe().TimeToCraft); },
       [] { return !Crafts().IsCrafting() || Crafts().CraftingCompleted; }},
      {"daily deals", [] { DailyDeals::Instance->FreeChestTaken(); },
       [] { return DateTime::Now().AddSeconds(static_cast<double>(DailyDeals::Instance->SecondsToNextSet() - 5)); },
       [] { return TimeSpan::FromDays(1); }, [] { return !DailyDeals::Instance->FreeChestIsTaken(); }},
      {"special offers",
       [] {
         SpecialOffers::RandomOfferBought = true;
         SpecialOffers::Save(true);
       },
       [] { return SpecialOffers::LastUpdateDate.AddDays(1); }, [] { return TimeSpan::FromDays(1); },
       [] { return !SpecialOffers::RandomOfferBought; }},
      {"x2 gold", [] { Timings().OnX2GoldPromoBought(); }, [] { return Timings().X2GoldDeadline.value(); },
       [] { return TimeSpan::FromDays(PlayerData::PromotionPacks->X2GoldDurationInDays); },
       [] { return !Timings().X2GoldActive; }},
      {"special promo",
       [] {
         Timings().LastSpecialPromoEnableDate = DateTime::Now().Date();
         Timings().CheckSpecialPromoState(false);
         Timings().Save(true);
       },
       [] { return Timings().SpecialPromoDisableDate; },
       [] { return TimeSpan::FromDays(PlayerData::InitDataValues.SpecialPromoDuration); },
       [] { return !Timings().IsSpecialPromoEnabled; }},
      {"VIP pass", [] { PlayerData::VIPPass->PathToGloryBought(); },
       [] { return PlayerData::VIPPass->ActivationDate.value().AddDays(PlayerVIPPass::Duration); },
       [] { return TimeSpan::FromDays(PlayerVIPPass::Duration); }, [] { return !PlayerData::VIPPass->IsActive; }},
  };
  return timers;
}

class ClockPutRightTest : public PlayerTest {
 protected:
  void RestartWithTheShop() {
    Restart();
    ScrollingMenu::Instance->OpenShopMenu();  // The special offers are read when the shop first opens.
    Wait(1);
  }
};

TEST_F(ClockPutRightTest, EveryTimerStartedWhileTheClockRanAheadEndsWithinItsIntervalOnceItIsPutRight) {
  constexpr double kAhead = 7 * 86400.0;
  MoveCalendar(TimeSpan::FromSeconds(kAhead));
  RestartWithTheShop();
  for (const Timer& timer : Timers()) timer.start();
  Wait(1);

  MoveCalendar(TimeSpan::FromSeconds(-kAhead));
  RestartWithTheShop();
  std::vector<std::pair<DateTime, const Timer*>> ends;
  for (const Timer& timer : Timers()) {
    const TimeSpan left = timer.end() - DateTime::UtcNow();
    EXPECT_GT(left, TimeSpan()) << timer.name << " is not running";
    EXPECT_LE(left, timer.interval()) << timer.name << " is held for as long as the clock was ahead";
    ends.emplace_back(timer.end(), &timer);
  }

  // Each ends there, at every later start: the moment brought back to now was written back, and does not move on with
  // the clock.
  std::ranges::sort(ends, {}, &std::pair<DateTime, const Timer*>::first);
  for (auto group = ends.begin(); group != ends.end();) {
    // Timers that end together are looked at together.
    const DateTime end = group->first;
    const auto next = std::ranges::find_if(group, ends.end(),
                                           [end](const auto& other) { return (other.first - end).TotalSeconds() > 2; });
    MoveCalendar(end.AddSeconds(-5) - DateTime::UtcNow());
    RestartWithTheShop();
    for (auto it = group; it != next; ++it) EXPECT_FALSE(it->second->over()) << it->second->name << " ended early";
    MoveCalendar(TimeSpan::FromSeconds(10));
    RestartWithTheShop();
    for (auto it = group; it != next; ++it)
      EXPECT_TRUE(it->second->over()) << it->second->name << " is held past its end";
    group = next;
  }
}

// The shop's days end at the wall clock's midnight: on a summer-time day, and after a move to the west, where the day
// that began in the east may already be over.
TEST_F(ClockPutRightTest, TheShopsDaysEndAtTheWallClocksMidnightInWhateverZone) {
  const auto takeTheDay = [] {
    DailyDeals::Instance->FreeChestTaken();
    SpecialOffers::RandomOfferBought = true;
    SpecialOffers::Save(true);
  };
  const auto dayGoesOn = [] { return DailyDeals::Instance->FreeChestIsTaken() && SpecialOffers::RandomOfferBought; };
  const auto renewed = [] { return !DailyDeals::Instance->FreeChestIsTaken() && !SpecialOffers::RandomOfferBought; };
  const auto moveTo = [this](const char* utc) { MoveCalendar(*DateTime::Parse(utc) - DateTime::UtcNow()); };

  // Berlin's 2027-03-28 is 23 hours long, from 03-27 23:00 to 03-28 22:00 UTC.
  options.timeZone = "Europe/Berlin";
  options.utc = DateTime::Parse("2027-03-27T23:30:00");
  RestartWithTheShop();
  takeTheDay();
  EXPECT_NEAR(static_cast<double>(DailyDeals::Instance->SecondsToNextSet()), 22.5 * 3600 + 5, 2);
  moveTo("2027-03-28T21:59:55");
  RestartWithTheShop();
  EXPECT_TRUE(dayGoesOn());
  moveTo("2027-03-28T22:00:05");
  RestartWithTheShop();
  EXPECT_TRUE(renewed());

  // Berlin's 03-29 began at 03-28 22:00 UTC, on New York's 03-28, which is over by 03-29 18:00 UTC.
  takeTheDay();
  moveTo("2027-03-29T18:00:00");
  options.timeZone = "America/New_York";
  RestartWithTheShop();
  EXPECT_TRUE(renewed());
}

// The cloud game of a device whose clock ran ahead carries its moments to the account's other devices: each one is read
// by the same rule, and the frame that read them writes them back.
TEST_F(ClockPutRightTest, ACloudGameFromADeviceWhoseClockRanAheadCountsItsMomentsAsNow) {
  MoveCalendar(TimeSpan::FromDays(7));
  RestartWithTheShop();
  for (const Timer& timer : Timers()) timer.start();
  const AllSaveData ahead = SaveController::CollectAllData();

  MoveCalendar(TimeSpan::FromDays(-7));
  options.game.dataDir = "second-device";
  RestartWithTheShop();
  PlayerData::Load(ahead);
  Frames(1);
  for (const Timer& timer : Timers()) {
    EXPECT_LE(timer.end() - DateTime::UtcNow(), timer.interval()) << timer.name;
  }
  const auto file = LocalSaveManager::LoadObject<TimingsData>(LocalSaveManager::TimingsPath);
  ASSERT_TRUE(file && file->LastPVEGameDate);
  EXPECT_LE(*DateTime::Parse(*file->LastPVEGameDate), DateTime::UtcNow()) << "written back";
}

}  // namespace
