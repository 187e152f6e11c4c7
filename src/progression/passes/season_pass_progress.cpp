/*
 * Loads, advances and saves the player's season progress, and grants its rewards through the
 * player data, the crafting and the chest manager. Stars enter through PlusStars, which may first
 * draw them from the moneybox; CheckLevelUp then spends them level by level, and CheckRewards
 * unlocks what was reached. The season is read from the controller at each use and may be null, so
 * code that needs its content tests for it or runs after such a test. Whether the paid pass is
 * active is not saved but worked out from the bought pass ids.
 */
#include "progression/passes/season_pass_progress.h"

#include <algorithm>

#include "core/log.h"
#include "gamedata/player/amounts.h"
#include "gamedata/player_data.h"
#include "gamedata/save/persistence.h"
#include "gamedata/utils/rarity_extensions.h"
#include "progression/chests/chests_manager.h"
#include "progression/chests/open_chest_manager.h"
#include "progression/crafting/crafting_controller.h"
#include "progression/crafting/crafting_database.h"
#include "progression/crafting/player_crafting.h"
#include "progression/passes/season_pass_controller.h"
#include "progression/passes/season_pass_data.h"
#include "progression/passes/season_pass_general_data.h"
#include "progression/quests/player_quests.h"
#include "services/analytics_controller.h"
#include "shell/ui_controller.h"

namespace SeasonPass {
namespace {

constexpr int kLevelsWithoutSeason = 100;
constexpr int kLevelsOfTheBigPass = 10;
// However many stars come in at once, a level-up check ends.
constexpr int kMostLevelUpsAtOnce = 999;

const Content* Current() { return Controller::CurrentSeason.get(); }

const GeneralData& Settings() { return *PlayerData::SeasonPassData; }

int Capacity() { return Settings().GetMoneyBoxMaxStars(); }

// Null while there is no menu, so the code here tests it before each use and the progress works
// without a screen.
UIController* Menu() { return UIController::Instance; }

void RefreshFightPagePanels() {
  if (Menu()) Menu()->OnStarsChanged();
}

const Crafting::Rune* RewardRune(const Progress::Reward& reward) {
  const Crafting::Database* database = Crafting::Controller::Database;
  if (!database) return nullptr;
  return database->GetRewardRune(Utils::RarityExtensions::ToRuneRarity(reward.Rarity), reward.RuneId());
}

// Flags made late must agree with the level already reached: at level 5, those for levels 3 and 5
// start unlocked and those for level 6 locked.
Progress::RewardData FlagsFor(int level, int currentLevel) {
  Progress::RewardData flags{.Level = level};
  if (currentLevel >= level) flags.Unlock();
  return flags;
}

}  // namespace

// The settings must be loaded before this runs, because Capacity() dereferences them.
Progress::Progress(const SeasonPassData* saved) : MoneyBox(Capacity()) {
  Persistence::Guard("Season pass", [&] { Load(saved); });
  // Both checks work on the loaded fields, so they follow the load: the first adds the refills
  // earned since the saved date, the second compares the saved pass id with the current season.
  // Neither saves.
  CheckMoneyBoxStatus(false);
  CheckSeasonPassStatus(false);
}

void Progress::Load(const SeasonPassData* saved) {
  const SeasonPassData data = Persistence::Load("SeasonPass.Progress", saved, LocalSaveManager::SeasonPassPath);
  Stars = data.Stars;
  MoneyBox = data.MoneyBox;
  CurrentLevel = data.Level;
  passId = data.PassId;
  if (data.BoughtPassIds) boughtPasses = *data.BoughtPassIds;
  for (const SeasonPassData::RewardData& saved : data.Rewards.value_or(std::vector<SeasonPassData::RewardData>())) {
    Rewards.push_back({.Level = saved.Level,
                       .FreeUnlocked = saved.FreeUnlocked,
                       .FreeGot = saved.FreeOpened,
                       .VipUnlocked = saved.VIPUnlocked,
                       .VipGot = saved.VIPOpened});
  }
  MoneyBoxSpendDate = Persistence::ReadPastLocal(data.MoneyBoxSpendDate);
  // No date means that no refill was running, so the box counts as full whatever number was saved.
  if (!MoneyBoxSpendDate) MoneyBox = Capacity();
  // The capacity may have shrunk since the save: 70 saved stars with a capacity of 60 load as 60.
  MoneyBox = std::min(MoneyBox, Capacity());
}

void Progress::Save(bool saveToCloud) const {
  Persistence::Save(GetSaveSnapshot(), LocalSaveManager::SeasonPassPath, saveToCloud);
}

SeasonPassData Progress::GetSaveSnapshot() const {
  SeasonPassData data{.Stars = Stars,
                      .MoneyBox = MoneyBox,
                      .BoughtPassIds = boughtPasses,
                      .PassId = passId,
                      .Level = CurrentLevel,
                      .MoneyBoxSpendDate = Persistence::WriteDate(MoneyBoxSpendDate)};
  if (!Rewards.empty()) {
    data.Rewards.emplace();
    for (const RewardData& flags : Rewards) {
      data.Rewards->push_back({.Level = flags.Level,
                               .FreeUnlocked = flags.FreeUnlocked,
                               .FreeOpened = flags.FreeGot,
                               .VIPUnlocked = flags.VipUnlocked,
                               .VIPOpened = flags.VipGot});
    }
  }
  return data;
}

int Progress::MaxLevel() const { return Current() ? Current()->LevelsCount() : kLevelsWithoutSeason; }

int Progress::GetNextLevelStars() const {
  if (!Current()) return -1;
  return Current()->GetLevelStars(CurrentLevel + 1).value_or(-1);
}

// The pointer leads into Rewards, so adding, sorting or clearing flags makes it invalid.
const Progress::RewardData* Progress::RewardsOf(int level) const {
  const auto found = std::ranges::find(Rewards, level, &RewardData::Level);
  return found == Rewards.end() ? nullptr : &*found;
}

void Progress::CheckSeasonPassStatus(bool doSave) {
  // Between seasons nothing is touched, so the progress is kept until a season is current again
  // and its id can be compared.
  if (!Current()) return;
  if (passId != Current()->Id) return OnPassExpired(doSave);
  AddMissingRewards();
  SeasonPassActive = std::ranges::find(boughtPasses, passId) != boughtPasses.end();
  RefreshFightPagePanels();
  if (doSave) Save(true);
}

// A pass bought for this season before it was current, or on another device, counts from the start.
void Progress::OnPassExpired(bool doSave) {
  Stars = 0;
  CurrentLevel = 0;
  MoneyBox = Capacity();
  // Load takes a missing date for a full box, so the date is dropped together with the fill.
  MoneyBoxSpendDate.reset();
  // Must follow the reset of the level, or FlagsFor would unlock the new season's rewards up to
  // the old level. It also sets passId, which the search below needs.
  SetRewards();
  SeasonPassActive = std::ranges::find(boughtPasses, passId) != boughtPasses.end();
  RefreshScreen(true);
  RefreshFightPagePanels();
  if (doSave) Save(true);
}

void Progress::SetRewards() {
  passId = Current()->Id;
  Rewards.clear();
  AddMissingRewards();
}

// Levels that the season gained while it ran get their flags; those already there keep theirs.
void Progress::AddMissingRewards() {
  for (const Content::LevelData& level : Current()->Levels) {
    if (!RewardsOf(level.Level)) Rewards.push_back(FlagsFor(level.Level, CurrentLevel));
  }
  // New flags were appended at the end, whatever their level, so the order by level is restored
  // here.
  std::ranges::stable_sort(Rewards, {}, &RewardData::Level);
}

void Progress::PlusStars(int amount, bool fromMoneybox, std::optional<Vec2> source) {
  if (fromMoneybox) {
    // The box limits the payout: asking for 30 with 12 in it gives 12, and an empty box gives 0,
    // which ends the call below.
    amount = std::clamp(amount, 0, MoneyBox);
    // Passes false because the save at the end writes the box and the stars together.
    UseMoneyBoxStars(amount, false);
  }
  if (amount <= 0) return;
  Stars = AddToAmount(Stars, amount);
  if (source && Menu()) Menu()->PlayPlusStarsAnimation(amount, *source);
  PlayerData::Quests->OnStarsCollected(amount);
  CheckLevelUp();
  Save(true);
}

// A level whose number the season lacks stops the climb, and the stars wait for it.
void Progress::CheckLevelUp() {
  if (Current()) {
    for (int step = 0; step < kMostLevelUpsAtOnce && !IsMaxLevel(); ++step) {
      // At level 3 with 50 stars, and prices of 20 and 25 for the next two levels, the loop ends
      // at level 5 with 5 stars left, if level 6 costs more than that.
      const int price = GetNextLevelStars();
      // The negative price needs its own test: no star count is below -1, and subtracting it would
      // add a star.
      if (price < 0 || Stars < price) break;
      Stars -= price;
      // Passes false because CheckRewards after the loop unlocks and saves once for the whole
      // climb.
      IncreaseLevels(1, false);
    }
  }
  RefreshFightPagePanels();
  CheckRewards();
}

void Progress::IncreaseLevels(int amount, bool checkRewards) {
  // The sum is made in 64 bits so that it cannot overflow before it is limited. Ten levels bought
  // at level 95 of 100 end at 100.
  CurrentLevel = std::clamp(Saturate(std::int64_t{CurrentLevel} + amount), 0, MaxLevel());
  AnalyticsController::OnSeasonPassLevelUpdate(CurrentLevel, SeasonPassActive);
  if (checkRewards) CheckRewards();
  RefreshScreen(false);
}

// Unlocking only sets flags, so a repeated call neither changes levels already unlocked nor makes
// a taken reward available again.
void Progress::CheckRewards() {
  for (RewardData& flags : Rewards) {
    if (flags.Level <= CurrentLevel) flags.Unlock();
  }
  RefreshFightPagePanels();
  Save(true);
}

bool Progress::TakeReward(int level, bool isVip, Vec2 origin) {
  if (!Current()) return false;
  const auto found = std::ranges::find(Rewards, level, &RewardData::Level);
  const auto levelData = std::ranges::find(Current()->Levels, level, &Content::LevelData::Level);
  // The flags tell whether the reward may be taken and the season tells what it is, so a level
  // missing from either grants nothing.
  if (found == Rewards.end() || levelData == Current()->Levels.end()) return false;
  // Unlock() opens the paid side whether or not the pass is owned, so ownership has to be tested
  // here as well.
  if (isVip ? !(SeasonPassActive && found->CanTakeVip()) : !found->CanTakeFree()) return false;
  // The reward is marked as taken only after it was granted, so a failed grant, such as a rune
  // that is not found, leaves it available.
  if (!ApplyReward(isVip ? levelData->VipReward : levelData->FreeReward, origin)) return false;
  isVip ? found->GotVipReward() : found->GotFreeReward();
  Save(true);
  RefreshFightPagePanels();
  return true;
}

bool Progress::TakeFinalReward(Vec2 origin) {
  if (!Current() || !IsMaxLevel()) return false;
  const Content::LevelData& finalReward = Current()->FinalReward;
  // A price of 0 or less means that the season has no final reward to claim.
  if (finalReward.Stars <= 0 || Stars < finalReward.Stars) return false;
  if (!ApplyReward(finalReward.FreeReward, origin)) return false;
  // No flag marks the final reward as taken; the stars alone limit it. With 250 stars and a price
  // of 100 it can be taken twice, leaving 50.
  Stars -= finalReward.Stars;
  Save(true);
  RefreshScreen(true);
  RefreshFightPagePanels();
  return true;
}

bool Progress::BuyLevel() {
  const int price = Settings().SeasonPassLevelUpCrystalsCost;
  if (!Current() || IsMaxLevel() || PlayerData::Crystals < price) return false;
  PlayerData::SpendCrystals(price);
  // Passes true because no other check follows: this call must unlock the new level's rewards and
  // save.
  IncreaseLevels(1, true);
  return true;
}

// Only hands the reward over. Marking it as taken, spending stars and saving the progress are up
// to the caller.
bool Progress::ApplyReward(const Reward& reward, Vec2 origin) {
  using Type = Reward::RewardType;
  switch (reward.Type) {
    case Type::GOLD: PlayerData::PlusCoins(reward.Amount, origin, true); return true;
    case Type::CRYSTALS: PlayerData::PlusCrystals(reward.Amount, origin); return true;
    case Type::RUNE: {
      const Crafting::Rune* rune = RewardRune(reward);
      if (!rune) {
        Log::Error("There is no such rune with id: {0} & rarity: {1}", reward.RuneId(), EnumName(reward.Rarity));
        return false;
      }
      PlayerData::Crafting->AddRunesToCollection({{rune, reward.Amount}}, true, origin);
      return true;
    }
    case Type::CHEST:
      OpenChestManager::Instance->OpenChest(ChestsManager::GetRewardChest(reward.Rarity), reward.Amount, false, true);
      return true;
    case Type::CARD:
      OpenChestManager::Instance->SpecialCardReward(reward.CardType, reward.Amount, false, true);
      return true;
    case Type::HERO:
      OpenChestManager::Instance->SpecialHeroReward(reward.HeroType, reward.Amount, false, true);
      return true;
  }
  return false;
}

int Progress::GetFinalRewardAvailableNumber() const {
  // The test of the price also keeps the division below from dividing by zero.
  if (!Current() || !IsMaxLevel() || Current()->FinalReward.Stars <= 0) return 0;
  return Stars / Current()->FinalReward.Stars;
}

int Progress::GetAvailableItemsNumber() const {
  const auto free = std::ranges::count_if(Rewards, &RewardData::CanTakeFree);
  // The paid flags unlock without the pass too, so they count only while it is active.
  const auto paid = SeasonPassActive ? std::ranges::count_if(Rewards, &RewardData::CanTakeVip) : 0;
  return static_cast<int>(free + paid) + GetFinalRewardAvailableNumber();
}

void Progress::OnSeasonPassBought() {
  // The season is updated first, so that the purchase is recorded for the season current now.
  Controller::UpdateCurrentSeason();
  if (!ActivateSeasonPass("OnSeasonPassBought")) return;
  RefreshScreen(false);
  if (Menu()) Menu()->UpdateProfile();
  RefreshFightPagePanels();
  AnalyticsController::OnSeasonPassBought();
}

void Progress::OnSeasonPassAnd10LevelsBought() {
  Controller::UpdateCurrentSeason();
  if (!ActivateSeasonPass("OnSeasonPassAnd10LevelsBought")) return;
  // Follows the activation, so that the analytics call inside reports the level with the pass
  // active. Near the end of the season the limit in IncreaseLevels gives fewer than ten levels.
  IncreaseLevels(kLevelsOfTheBigPass, true);
  if (Menu()) Menu()->UpdateProfile();
  RefreshFightPagePanels();
  AnalyticsController::OnSeasonPassWithLevelsBought();
}

bool Progress::ActivateSeasonPass(const char* aborted) {
  if (!Current()) {
    Log::Error("CurrentSeason == null. {} is aborted", aborted);
    return false;
  }
  passId = Current()->Id;
  SeasonPassActive = true;
  // A repeated purchase for the same season keeps a single entry.
  if (std::ranges::find(boughtPasses, passId) == boughtPasses.end()) boughtPasses.push_back(passId);
  Save(true);
  if (Menu()) Menu()->UpdateShopItemsPurchasedState();
  return true;
}

bool Progress::MoneyBoxFull() const { return MoneyBox >= Capacity(); }

// As for the refill, a clock set back restarts the running interval from now.
int Progress::GetSecondsToNextMoneyBoxIncome() const {
  // Here 0 says that no refill is being waited for, not that one is due.
  if (MoneyBoxFull() || !MoneyBoxSpendDate) return 0;
  const DateTime now = DateTime::Now();
  const DateTime nextIncome = std::min(*MoneyBoxSpendDate, now).AddSeconds(Settings().MoneyBoxStarsIncomeInterval);
  if (now > nextIncome) return 0;
  // The cast drops the fraction and the 1 makes up for it: 499.4 seconds left give 500, so the
  // result stays above 0 while the wait lasts.
  return static_cast<int>((nextIncome - now).TotalSeconds()) + 1;
}

void Progress::UseMoneyBoxStars(int amount, bool doSave) {
  // Taking nothing from a full box must not start the refill clock.
  if (amount == 0) return;
  MoneyBox = AddToAmount(MoneyBox, -std::int64_t{amount});
  // The first draw starts the clock and later ones leave it running, so spending again does not
  // put off the next refill.
  if (!MoneyBoxSpendDate) MoneyBoxSpendDate = DateTime::Now();
  CheckMoneyBoxStatus(doSave);
}

// A clock set back restarts the running interval from now: it neither adds stars nor takes any away.
void Progress::CheckMoneyBoxStatus(bool doSave) {
  if (MoneyBoxFull() || !MoneyBoxSpendDate) return;
  const DateTime now = DateTime::Now();
  if (now < *MoneyBoxSpendDate) MoneyBoxSpendDate = now;
  const int interval = Settings().MoneyBoxStarsIncomeInterval;
  const auto elapsed = static_cast<std::int64_t>((now - *MoneyBoxSpendDate).TotalSeconds());
  const std::int64_t intervals = interval > 0 ? elapsed / interval : 0;
  // Multiplied in 64 bits, since a long absence can make the product larger than an int before it
  // is cut to the capacity.
  const std::int64_t income = std::int64_t{Settings().MoneyBoxStarsIncome} * intervals;
  MoneyBox = std::clamp(Saturate(MoneyBox + income), 0, Capacity());
  if (MoneyBoxFull()) {
    // A full box stops the clock, so time spent full earns nothing toward a later refill.
    MoneyBoxSpendDate.reset();
  } else {
    // Moves on by whole intervals only, so the rest still counts. With an interval of 600 seconds
    // and 1500 elapsed, two incomes are added, the date moves by 1200, and 300 seconds remain
    // toward the third.
    MoneyBoxSpendDate = MoneyBoxSpendDate->AddSeconds(static_cast<double>(intervals * interval));
  }
  if (Menu()) Menu()->UpdateMoneyBox();
  if (doSave) Save(true);
}

void Progress::FillMoneyBox(int stars) {
  MoneyBox = std::clamp(Saturate(std::int64_t{MoneyBox} + stars), 0, Capacity());
  if (Menu()) Menu()->UpdateTheFightMenu();
  Save(true);
}

void Progress::UpdateMoneyBox() {
  // A higher capacity adds no stars here; only a lower one cuts them.
  MoneyBox = std::min(MoneyBox, Capacity());
  if (Menu()) Menu()->UpdateTheFightMenu();
  Save(true);
}

void Progress::RefreshScreen(bool updateScroll) const {
  if (Menu()) Menu()->UpdateSeasonPassScreen(updateScroll);
}

}  // namespace SeasonPass
