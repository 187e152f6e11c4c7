/*
 * Keeps four reward tracks, the main one and three that need the bonus, and moves each along a day
 * at a time. GotReward stamps a claim, and CheckClaimState opens the next day once the UTC date
 * has moved past it. Load rebuilds the tracks from the content asset and lays the saved progress
 * over them, so the content has to be read first. The tracks, the bonus flag and the picked card
 * are shared static state, and every save writes them together.
 */
#include "progression/daily/daily_rewards_manager.h"

#include <algorithm>
#include <array>

#include "core/json.h"
#include "core/log.h"
#include "core/preferences.h"
#include "core/reset_each_run.h"
#include "gamedata/save/persistence.h"
#include "services/push_notifications_manager.h"

namespace DailyRewards {

DailyRewardsManager::RewardsInfo DailyRewardsManager::MainRewards;
DailyRewardsManager::RewardsInfo DailyRewardsManager::ChestsRewards;
DailyRewardsManager::RewardsInfo DailyRewardsManager::CrystalsRewards;
DailyRewardsManager::RewardsInfo DailyRewardsManager::GoldRewards;

namespace {

// Before the bonus was saved with the tracks, the preferences held it.
constexpr const char* kLegacyBonusKey = "DailyRewardsBonusActive";
// Positions in the saved Rewards list. Changing them would read existing saves into the wrong
// tracks. Position 0 is not used here, as the main track has a field of its own.
constexpr int kChestsGroup = 1;
constexpr int kCrystalsGroup = 2;
constexpr int kGoldGroup = 3;

DailyRewardsContent content;

const ResetEachRun reset(DailyRewardsManager::MainRewards, DailyRewardsManager::ChestsRewards,
                         DailyRewardsManager::CrystalsRewards, DailyRewardsManager::GoldRewards,
                         DailyRewardsManager::BonusActivated, DailyRewardsManager::PickedCardType, content);

DailyRewardsManager::RewardsInfo FreshTrack(const std::vector<DailyRewardData>& days, bool isBonus) {
  return {.Rewards = days, .isBonus = isBonus};
}

std::array<DailyRewardsManager::RewardsInfo*, 3> BonusTracks() {
  return {&DailyRewardsManager::ChestsRewards, &DailyRewardsManager::GoldRewards,
          &DailyRewardsManager::CrystalsRewards};
}

DailyRewardsSaveData::RewardsGroup SnapshotOf(const DailyRewardsManager::RewardsInfo& track) {
  return {.Current = track.CurrentReward,
          .HasGotReward = track.HasGotReward,
          .LastClaimDate = Persistence::WriteDate(track.LastClaimTime)};
}

}  // namespace

bool DailyRewardsManager::RewardsInfo::CanTakeReward() const {
  return !Rewards.empty() && !HasGotReward && (!isBonus || BonusActivated);
}

bool DailyRewardsManager::RewardsInfo::GotAllRewards() const { return IsLastDay() && HasGotReward; }

void DailyRewardsManager::RewardsInfo::CheckClaimState(bool doSave) {
  if (!LastClaimTime) return;
  // At most one day opens per claim, however long the player was away. After a claim on Monday at
  // 23:50 UTC the next day opens on Tuesday at 00:00, and a return on Friday finds that same day
  // waiting. The last day stays taken, which GotAllRewards relies on.
  if (!IsLastDay() && HasGotReward && DateTime::UtcNow() >= GetAvailabilityDate()) {
    ++CurrentReward;
    HasGotReward = false;
  }
  if (doSave) Save(true);
}

void DailyRewardsManager::RewardsInfo::GotReward() {
  HasGotReward = true;
  // The stamp must come before CheckClaimState, which returns without saving when there is none.
  LastClaimTime = DateTime::UtcNow();
  CheckClaimState(true);
}

DateTime DailyRewardsManager::RewardsInfo::GetAvailabilityDate() const {
  return LastClaimTime ? LastClaimTime->Date().AddDays(1) : DateTime::Min();
}

DailyRewardsManager::DailyRewardsManager() {
  content = LoadAsset<DailyRewardsContent>("daily_rewards");
  Load(nullptr);
}

int DailyRewardsManager::GetAvailableRewardsCount() {
  return static_cast<int>(
      std::ranges::count_if(std::array{&MainRewards, &ChestsRewards, &CrystalsRewards, &GoldRewards},
                            [](const RewardsInfo* track) { return track->CanTakeReward(); }));
}

DailyRewardsManager::RewardsInfo& DailyRewardsManager::Track(int index) {
  const std::array tracks{&MainRewards, &ChestsRewards, &CrystalsRewards, &GoldRewards};
  return *tracks.at(static_cast<std::size_t>(index));
}

const std::string& DailyRewardsManager::BonusPrice() { return content.bonusPrice; }

void DailyRewardsManager::Load(const DailyRewardsSaveData* saved) {
  // The tracks are made fresh before the save is read, so one that gets no saved progress below is
  // still complete.
  MainRewards = FreshTrack(content.mainRewards, false);
  ChestsRewards = FreshTrack(content.chestsRewards, true);
  CrystalsRewards = FreshTrack(content.crystalsRewards, true);
  GoldRewards = FreshTrack(content.goldRewards, true);

  Persistence::Guard("DailyRewardsManager", [&] {
    const DailyRewardsSaveData data = Persistence::Load("DailyRewards", saved, LocalSaveManager::DailyRewardsPath);
    BonusActivated = data.BonusAvailable;
    PickedCardType = data.PickedCardId;
    const bool hadLegacyFlag = Preferences::HasKey(kLegacyBonusKey);
    if (hadLegacyFlag) BonusActivated = BonusActivated || Preferences::GetInt(kLegacyBonusKey) == 1;

    LoadTrack(MainRewards, data.MainRewards);
    // A size above 3 means that positions 1 to 3 all exist. With a shorter list the bonus tracks
    // stay fresh.
    if (data.Rewards.size() > kGoldGroup) {
      LoadTrack(ChestsRewards, data.Rewards[kChestsGroup]);
      LoadTrack(CrystalsRewards, data.Rewards[kCrystalsGroup]);
      LoadTrack(GoldRewards, data.Rewards[kGoldGroup]);
    }
    // The key goes only once the flag that it held is in the file.
    if (hadLegacyFlag) {
      Save(false);
      Preferences::DeleteKey(kLegacyBonusKey);
    }
    if (PushNotificationsManager::Instance) PushNotificationsManager::UpdateNotificationsStatus();
  });
  canTakeSomething_ = GetAvailableRewardsCount() > 0;
}

void DailyRewardsManager::LoadTrack(RewardsInfo& track, const DailyRewardsSaveData::RewardsGroup& group) {
  try {
    const std::optional<DateTime> claimed = Persistence::ReadPastUtc(group.LastClaimDate);
    track.LastClaimTime = claimed && *claimed != DateTime::Min() ? claimed : std::nullopt;
    // The track may now have fewer days than when it was saved: with 7 days, a saved 9 becomes 6.
    // An empty track gives 0.
    track.CurrentReward = std::clamp(group.Current, 0, std::max(static_cast<int>(track.Rewards.size()) - 1, 0));
    track.HasGotReward = group.HasGotReward;
    // Without the date of its claim, a taken day would otherwise stay taken until the track restarts.
    if (track.HasGotReward && !track.LastClaimTime && !track.IsLastDay()) {
      ++track.CurrentReward;
      track.HasGotReward = false;
    }
    // No save here, because a snapshot covers all the tracks and the later ones may not be loaded
    // yet.
    track.CheckClaimState(false);
  } catch (const std::exception& error) {
    Log::Error("DailyRewardsManager.LoadInfo -> {}", error.what());
    // A group that cannot be read restarts only its own track.
    track = FreshTrack(track.Rewards, track.isBonus);
  }
}

void DailyRewardsManager::Save(bool toCloud) {
  Persistence::Save(GetSaveSnapshot(), LocalSaveManager::DailyRewardsPath, toCloud);
}

DailyRewardsSaveData DailyRewardsManager::GetSaveSnapshot() {
  DailyRewardsSaveData data{
      .BonusAvailable = BonusActivated, .PickedCardId = PickedCardType, .MainRewards = SnapshotOf(MainRewards)};
  data.Rewards[kChestsGroup] = SnapshotOf(ChestsRewards);
  data.Rewards[kCrystalsGroup] = SnapshotOf(CrystalsRewards);
  data.Rewards[kGoldGroup] = SnapshotOf(GoldRewards);
  return data;
}

void DailyRewardsManager::ActivateBonus() {
  BonusActivated = true;
  // Progress from an earlier bonus is dropped, so each bonus track starts over with the same days.
  for (RewardsInfo* track : BonusTracks()) *track = FreshTrack(track->Rewards, true);
  // Saved before the event, so listeners run with the bonus already handed to the save.
  Save(true);
  OnBonusActivated.Raise();
}

void DailyRewardsManager::OnAdditionalRewardGot() {
  const auto tracks = BonusTracks();
  // The bonus ends only when the last day of all three tracks is taken. Until then an unfinished
  // track keeps it active for the others.
  if (!BonusActivated || !std::ranges::all_of(tracks, &RewardsInfo::GotAllRewards)) return;
  BonusActivated = false;
  Save(true);
}

// Moves the claim dates back instead of the clock. Each track still opens one day at most, even
// for SkipDays(5), and a track without a claim is left alone. The result is saved only if
// OnAdditionalRewardGot ends the bonus.
void DailyRewardsManager::SkipDays(int days) {
  for (RewardsInfo* track : {&MainRewards, &ChestsRewards, &GoldRewards, &CrystalsRewards}) {
    if (!track->LastClaimTime) continue;
    track->LastClaimTime = track->LastClaimTime->AddDays(-days);
    track->CheckClaimState(false);
  }
  OnAdditionalRewardGot();
}

}  // namespace DailyRewards
