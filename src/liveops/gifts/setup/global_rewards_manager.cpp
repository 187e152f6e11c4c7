#include "liveops/gifts/setup/global_rewards_manager.h"

#include <algorithm>

#include "core/log.h"
#include "core/reset_each_run.h"
#include "liveops/gifts/setup/push_report.h"
#include "platform/backend.h"
#include "platform/platform.h"
#include "services/game_version_checker.h"

namespace PlayerRewards {
namespace {

const ResetEachRun reset(GlobalRewardsManager::GlobalRewardsRef);

constexpr const char* kBonusKey = "AttendanceBonus";
constexpr const char* kNewCaptionKey = "You_Got_Reward_Key";
constexpr const char* kNewBonusCaptionKey = "Caption";
constexpr int kStartsInDays = 1;
constexpr int kEndsInDays = 10;

bool Contains(const std::vector<Reward>& gifts, const Reward& gift) {
  return std::ranges::find(gifts, gift.Id, &Reward::Id) != gifts.end();
}

}  // namespace

void GlobalRewardsManager::OnStart() {
  Platform::Instance->backend.CheckDependencies({*this, &GlobalRewardsManager::OnDependenciesChecked});
}

// The database keeps nothing on the device, so there is no local persistence to switch off.
void GlobalRewardsManager::OnDependenciesChecked(const Result<>& status) {
  if (!status) {
    Log::Error("[GlobalGifts] The backend's dependencies are not available: {}", status.Error());
    OnUpdateEnd.Raise(false);
    return;
  }
  GlobalRewardsRef = DatabaseReference(Platform::Instance->database).Child("global_rewards");
  LoadData();
}

std::optional<Reward> GlobalRewardsManager::ParseReward(const std::string& key, const DatabaseValue& node) {
  return Reward::Read(key, node, GameVersionChecker::CurrentBundleVersion);
}

std::optional<InGameRewards::AttendanceBonus> GlobalRewardsManager::ParseAttendanceBonus(const DatabaseValue& node) {
  return InGameRewards::AttendanceBonus::Read(node, GameVersionChecker::CurrentBundleVersion);
}

void GlobalRewardsManager::LoadData() {
  _updatingData = true;
  loaded = false;
  Rewards.clear();
  NewRewards.clear();
  DeletedRewards.clear();
  AttendanceBonus.reset();
  hiddenBonus = false;
  bonusTouched = false;
  OnUpdateStart.Raise();
  GlobalRewardsRef.Get({*this, &GlobalRewardsManager::OnRead});
}

// A child that cannot be read is logged by its key and left out, so that no push writes it back half understood.
void GlobalRewardsManager::OnRead(const Result<DatabaseValue>& answer) {
  _updatingData = false;
  if (!answer) {
    Log::Error("[GlobalGifts] The global gifts could not be read: {}", answer.Error());
    OnUpdateEnd.Raise(false);
    return;
  }
  std::vector<Reward> read;
  for (const auto& [key, node] : answer->Children()) ReadChild(key, node, read);
  std::ranges::stable_sort(read, std::less<>(), &Reward::Start);
  Rewards = std::move(read);
  loaded = true;
  OnUpdateEnd.Raise(true);
}

// A function of its own rather than the body of the read's loop: through a loop, a try and its catch, clang-tidy's
// analysis of the optional bonus ran for many minutes, where this takes it seconds.
void GlobalRewardsManager::ReadChild(const std::string& key, const DatabaseValue& node, std::vector<Reward>& read) {
  try {
    if (node.Has("Id")) {
      if (auto gift = ParseReward(key, node)) read.push_back(std::move(*gift));
    } else if (node.Has("Attendance")) {
      AttendanceBonus = ParseAttendanceBonus(node);
      hiddenBonus = key == kBonusKey && !AttendanceBonus;
    }
  } catch (const std::exception& error) {
    Log::Error("[GlobalGifts] The node {} is skipped: {}", key, error.what());
    if (key == kBonusKey) {
      AttendanceBonus.reset();
      hiddenBonus = true;
    }
  }
}

void GlobalRewardsManager::PushChanges() {
  if (_updatingData || !loaded) return;
  PushReport report(*this, kRulesLine, OnPushEnded);
  const DatabaseReference bonusRef = GlobalRewardsRef.Child(kBonusKey);
  if (AttendanceBonus) {
    bonusRef.Update(AttendanceBonus->GetSaveData(), report.AnswerOne());
  } else if (!hiddenBonus || bonusTouched) {
    bonusRef.Set(DatabaseValue(), report.AnswerOne());
  }
  for (const Reward& gift : NewRewards) GlobalRewardsRef.Child(gift.Id).Update(gift.GetSaveData(), report.AnswerOne());
  for (const Reward& gift : Rewards) {
    if (!IsDeleted(gift)) GlobalRewardsRef.Child(gift.Id).Update(gift.GetSaveData(), report.AnswerOne());
  }
  for (const Reward& gift : DeletedRewards) GlobalRewardsRef.Child(gift.Id).Set(DatabaseValue(), report.AnswerOne());
  report.AllSent();
  LoadData();
}

// Without the backend's dependencies the start-up never set the reference, and there is nothing to read again.
void GlobalRewardsManager::DiscardChanges() {
  if (!_updatingData && GlobalRewardsRef) LoadData();
}

Reward& GlobalRewardsManager::CreateNewReward() {
  const std::string id = GlobalRewardsRef.Push().Key();
  const DateTime today = DateTime::UtcNow().Date();
  NewRewards.emplace_back(id, kNewCaptionKey, 0, today.AddDays(kStartsInDays).ToUnixMilliseconds(),
                          today.AddDays(kEndsInDays).ToUnixMilliseconds(), false);
  return NewRewards.back();
}

// By value: the gift may be an element of the list that the erasing moves.
void GlobalRewardsManager::DeleteReward(const Reward& gift) {
  const std::string id = gift.Id;
  if (std::ranges::find(Rewards, id, &Reward::Id) != Rewards.end()) {
    if (std::ranges::find(DeletedRewards, id, &Reward::Id) == DeletedRewards.end()) DeletedRewards.push_back(gift);
  } else {
    std::erase_if(NewRewards, [&](const Reward& made) { return made.Id == id; });
  }
}

void GlobalRewardsManager::CreateAttendanceBonus() {
  AttendanceBonus.emplace(kNewBonusCaptionKey, 0);
  bonusTouched = true;
}

void GlobalRewardsManager::DeleteAttendanceBonus() {
  AttendanceBonus.reset();
  bonusTouched = true;
}

bool GlobalRewardsManager::IsNew(const Reward& gift) const { return Contains(NewRewards, gift); }

bool GlobalRewardsManager::IsDeleted(const Reward& gift) const { return Contains(DeletedRewards, gift); }

}  // namespace PlayerRewards
