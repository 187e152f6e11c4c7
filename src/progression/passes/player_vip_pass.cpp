/*
 * Tracks which steps of the reward track are unlocked and taken, in two places: the flag lists of
 * this object, which are what gets saved, and the rewards manager's step table, which claims work
 * on. Load fills the lists and ApplyToTable pushes them into the table. From then on changes go
 * the other way: the table is altered first, and UpdateItemsState copies it back into the lists
 * and saves. Both kinds of claim check the step, mark it, grant it and finish in AfterTaking.
 */
#include "progression/passes/player_vip_pass.h"

#include "core/log.h"
#include "gamedata/player_data.h"
#include "gamedata/save/persistence.h"
#include "menus/tutorial/tutorial_controller.h"
#include "modifiers/skills/player_skills.h"
#include "progression/chests/chests_manager.h"
#include "progression/chests/open_chest_manager.h"
#include "progression/passes/vip_pass_data.h"
#include "progression/passes/vip_pass_rewards_manager.h"
#include "progression/rank/player_rank.h"
#include "services/analytics_controller.h"
#include "shell/ui_controller.h"

namespace {

using Manager = VIPPassRewardsManager;
using RewardType = VIPPassRewardData::RewardType;

// Returns the manager's own vector, so a change made through it is a change to the table.
std::vector<VIPPassRewardData>& StepsOf(PlayerVIPPass::Side side) {
  return side == PlayerVIPPass::Side::Free ? Manager::FreeRewards : Manager::VIPRewards;
}

// A step beyond the end reads as false, so lists that are still empty or shorter than the table
// mean "locked and not taken".
bool FlagAt(const std::deque<bool>& flags, std::size_t step) { return step < flags.size() && flags[step]; }

// Only crystals and gold use the step's amount; chests, heroes and cards are granted one at a
// time.
void Grant(const VIPPassRewardData& reward, Vec2 origin) {
  OpenChestManager& chests = *OpenChestManager::Instance;
  constexpr bool kVipPass = true;
  switch (reward.Type()) {
    case RewardType::CHEST_COMMON: return chests.OpenChest(ChestsManager::UsualChest(), 1, kVipPass);
    case RewardType::CHEST_RARE: return chests.OpenChest(ChestsManager::RareChest(), 1, kVipPass);
    case RewardType::CHEST_EPIC: return chests.OpenChest(ChestsManager::EpicChest(), 1, kVipPass);
    case RewardType::CHEST_LEGENDARY: return chests.OpenChest(ChestsManager::LegendaryChest(), 1, kVipPass);
    case RewardType::CRYSTALS: return PlayerData::PlusCrystals(reward.Amount(), origin);
    case RewardType::GOLD: return PlayerData::PlusCoins(reward.Amount(), origin, /*canBeBuffed=*/true);
    case RewardType::SPECIAL_HERO: return chests.SpecialHeroReward(reward.SpecialHeroType(), 1, kVipPass);
    case RewardType::RANDOM_HERO:
      // The hero rarities are the first four card rarities.
      return chests.RandomHeroReward(static_cast<CardRarity>(reward.RandomHeroRarity()), 1, kVipPass);
    case RewardType::SPECIAL_CARD: return chests.SpecialCardReward(reward.SpecialCardType(), 1, kVipPass);
    case RewardType::RANDOM_CARD: return chests.RandomCardReward(reward.RandomCardRarity(), 1, kVipPass);
  }
}

}  // namespace

PlayerVIPPass::PlayerVIPPass(const VipPassData* saved) {
  Persistence::Guard("VIP Pass", [&] { Load(saved); });
  // Has to follow Load, because it writes whatever the lists hold at that moment over the table's
  // flags.
  ApplyToTable();
}

// The free side stands for the whole table: without free steps there is nothing to load or save.
bool PlayerVIPPass::HasTable() { return Manager::Instance && !Manager::FreeRewards.empty(); }

void PlayerVIPPass::Load(const VipPassData* saved) {
  if (!HasTable()) return;
  const std::size_t steps = Manager::FreeRewards.size();
  for (auto* flags : {&FreeRewardsUnlockedState, &FreeRewardsOpenedState, &FreeRewardsSkillPointsTaken,
                      &VipRewardsUnlockedState, &VipRewardsOpenedState, &VipRewardsSkillPointsTaken}) {
    // Sized by the table and not by the record, so steps that the record does not know start as
    // false.
    flags->assign(steps, false);
  }
  Log::Info("[Load_Vip_Pass] Data: {0}", saved != nullptr);
  const VipPassData data = Persistence::Load("PlayerVIPPass", saved, LocalSaveManager::VipPassPath);
  // Covers a table that has grown or shrunk since the save: 20 saved steps against a table of 30
  // fill 0 to 19 and leave the rest false, and of 40 saved steps only the first 30 are read.
  for (std::size_t i = 0; i < std::min(steps, data.Rewards.size()); ++i) {
    const VipPassData::RewardData& step = data.Rewards[i];
    FreeRewardsUnlockedState[i] = step.FreeUnlocked;
    FreeRewardsOpenedState[i] = step.FreeOpened;
    FreeRewardsSkillPointsTaken[i] = step.FreeSkillPointsTaken;
    VipRewardsUnlockedState[i] = step.VIPUnlocked;
    VipRewardsOpenedState[i] = step.VIPOpened;
    VipRewardsSkillPointsTaken[i] = step.VipSkillPointsTaken;
  }
  ActivationDate = Persistence::ReadPastUtc(data.ActivationDate);
  if (ActivationDate) CheckActivity();
}

void PlayerVIPPass::Save(bool saveToCloud) const {
  Log::Info("[Save_Vip_Pass] saveToCloud: {0}", saveToCloud);
  // The lists are empty when Load returned early for want of a table. If the table has appeared
  // since, saving would still write a record without steps, hence the second test.
  if (!HasTable() || FreeRewardsUnlockedState.empty()) return;
  Persistence::Save(GetSaveSnapshot(), LocalSaveManager::VipPassPath, saveToCloud);
}

VipPassData PlayerVIPPass::GetSaveSnapshot() const {
  VipPassData data{.ActivationDate = Persistence::WriteDate(ActivationDate).value_or("")};
  for (std::size_t i = 0; i < FreeRewardsUnlockedState.size(); ++i) {
    data.Rewards.push_back({.FreeUnlocked = FlagAt(FreeRewardsUnlockedState, i),
                            .FreeOpened = FlagAt(FreeRewardsOpenedState, i),
                            .FreeSkillPointsTaken = FlagAt(FreeRewardsSkillPointsTaken, i),
                            .VIPUnlocked = FlagAt(VipRewardsUnlockedState, i),
                            .VIPOpened = FlagAt(VipRewardsOpenedState, i),
                            .VipSkillPointsTaken = FlagAt(VipRewardsSkillPointsTaken, i)});
  }
  return data;
}

void PlayerVIPPass::CheckActivity() {
  // IsActive keeps the answer of the last call and does not turn false by itself when the term
  // runs out. Without an activation date it is false.
  IsActive = ActivationDate && ActivationDate->AddDays(Duration) > DateTime::UtcNow();
}

void PlayerVIPPass::ApplyToTable() const {
  // Each side is walked by its own length, and FlagAt covers a table longer than the lists.
  for (std::size_t i = 0; i < Manager::FreeRewards.size(); ++i) {
    VIPPassRewardData& free = Manager::FreeRewards[i];
    free.SetUnlockedState(FlagAt(FreeRewardsUnlockedState, i));
    free.SetOpenedState(FlagAt(FreeRewardsOpenedState, i));
    free.SetSkillPointsState(FlagAt(FreeRewardsSkillPointsTaken, i));
  }
  for (std::size_t i = 0; i < Manager::VIPRewards.size(); ++i) {
    VIPPassRewardData& vip = Manager::VIPRewards[i];
    vip.SetUnlockedState(FlagAt(VipRewardsUnlockedState, i));
    vip.SetOpenedState(FlagAt(VipRewardsOpenedState, i));
    vip.SetSkillPointsState(FlagAt(VipRewardsSkillPointsTaken, i));
  }
}

void PlayerVIPPass::UpdateItemsState(bool doCloudSave) {
  if (!HasTable() || FreeRewardsUnlockedState.empty()) return;
  // A player without a rank counts as 0 points, which unlocks only steps that ask for none.
  const int rating = PlayerData::Rank ? PlayerData::Rank->Points : 0;
  const auto unlock = [rating](VIPPassRewardData& reward) {
    // The old flag is kept, so a fall in rating locks nothing again: a step at 500 points reached
    // with 520 stays unlocked at 480.
    reward.SetUnlockedState(reward.IsUnlocked() || rating >= reward.PointsRequired());
  };
  std::ranges::for_each(Manager::FreeRewards, unlock);
  // VIP steps unlocked earlier keep their flag when the pass is not active; CanTake tests IsActive
  // separately before giving anything.
  if (IsActive) std::ranges::for_each(Manager::VIPRewards, unlock);

  // Brings the table's flags, including those a claim has just set, into the lists. It must come
  // before Save, which reads only the lists.
  for (std::size_t i = 0; i < FreeRewardsUnlockedState.size(); ++i) {
    const VIPPassRewardData& free = Manager::FreeRewards[i];
    const VIPPassRewardData& vip = Manager::VIPRewards[i];
    FreeRewardsUnlockedState[i] = free.IsUnlocked();
    FreeRewardsOpenedState[i] = free.IsOpened();
    FreeRewardsSkillPointsTaken[i] = free.SkillPointsTaken();
    VipRewardsUnlockedState[i] = vip.IsUnlocked();
    VipRewardsOpenedState[i] = vip.IsOpened();
    VipRewardsSkillPointsTaken[i] = vip.SkillPointsTaken();
  }
  if (UIController::Instance) UIController::Instance->UpdateTopMenu();
  Save(doCloudSave);
}

void PlayerVIPPass::PathToGloryBought() {
  // The order matters: CheckActivity derives IsActive from this date, and UpdateItemsState unlocks
  // VIP steps only when IsActive is true. VIP steps that the rating has already passed thus unlock
  // at once.
  ActivationDate = DateTime::UtcNow();
  CheckActivity();
  UpdateItemsState(true);
  if (UIController::Instance) {
    UIController::Instance->UpdateShopItemsPurchasedState();
    UIController::Instance->UpdatePathToGloryScreen();
  }
  AnalyticsController::OnVipPassBought();
}

VIPPassRewardData* PlayerVIPPass::SideOf(Side side, int step) {
  std::vector<VIPPassRewardData>& steps = StepsOf(side);
  // std::ssize is signed, so the comparison with an int step is too. The pointer leads into the
  // table, so callers mark the step in place.
  return step >= 0 && step < std::ssize(steps) ? &steps[step] : nullptr;
}

bool PlayerVIPPass::CanTake(Side side, const VIPPassRewardData& reward) const {
  return reward.IsUnlocked() && (side == Side::Free || IsActive);
}

bool PlayerVIPPass::GetReward(Side side, int step, Vec2 origin) {
  VIPPassRewardData* reward = SideOf(side, step);
  // A repeated claim of the same step stops here, as the first one set the opened flag.
  if (!reward || reward->IsOpened() || !CanTake(side, *reward)) return false;
  // Marked first, so that the chest screen, which the grant opens, finds it taken.
  reward->SetOpenedState(true);
  Grant(*reward, origin);
  if (TutorialController::IsActive) TutorialController::ClickedPathToGloryReward();
  AfterTaking();
  return true;
}

bool PlayerVIPPass::GetSkillPoints(Side side, int step, Vec2 origin) {
  VIPPassRewardData* reward = SideOf(side, step);
  // Skill points have their own flag, so they and the step's reward can be taken in either order.
  // A step that offers none is refused.
  if (!reward || reward->SkillPoints() <= 0 || reward->SkillPointsTaken() || !CanTake(side, *reward)) return false;
  reward->SetSkillPointsState(true);
  PlayerData::Skills->AddPoints(reward->SkillPoints(), origin);
  AfterTaking();
  return true;
}

// Sets no flag, so it can be granted any number of times; Save writes the lists as they stand.
void PlayerVIPPass::TakeFinalReward(const Chest& chest, Vec2) {
  OpenChestManager::Instance->OpenChest(chest, 1, /*isVipPass=*/true);
  Save(true);
}

void PlayerVIPPass::AfterTaking() {
  // Save alone would write the lists as they were before the claim; this call first copies the new
  // flags from the table.
  UpdateItemsState(true);
  if (UIController::Instance) UIController::Instance->OnRatingChanged();
}

int PlayerVIPPass::GetAvailableItemsNumber() const {
  int count = 0;
  for (const auto* steps : {&Manager::FreeRewards, &Manager::VIPRewards}) {
    for (const VIPPassRewardData& reward : *steps) {
      if (!reward.IsUnlocked()) continue;
      count += reward.IsOpened() ? 0 : 1;
      // One step can count twice: unlocked, unopened and with 3 untaken skill points it adds 2,
      // one for the reward and one for the points, whatever their number.
      count += reward.SkillPoints() > 0 && !reward.SkillPointsTaken() ? 1 : 0;
    }
  }
  return count;
}
