/*
 * Turns the "players_data" node into `Player` objects and sends the operator's edits back as
 * partial updates. The dependency check sets the static reference that reads, pushes and new keys
 * go through, then starts the first read. A read empties both lists and its answer refills
 * `Players`; edits gather in `modifiedPlayers` until a push or discard starts the next read.
 */
#include "liveops/gifts/setup/players_rewards_manager.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

#include "core/log.h"
#include "core/reset_each_run.h"
#include "liveops/gifts/setup/push_report.h"
#include "platform/backend.h"
#include "platform/platform.h"

namespace PlayerRewards {
namespace {

const ResetEachRun reset(PlayersRewardsManager::PlayersRewardsRef);

constexpr const char* kNewCaptionKey = "You_Got_Reward_Key";
// Counted from today's midnight in UTC: a gift made at any hour of 5 March runs from 6 March 00:00
// to 15 March 00:00.
constexpr int kStartsInDays = 1;
constexpr int kEndsInDays = 10;

// A gift node without "Id" is passed over in silence, while one that throws is logged and the
// player's other gifts are still read.
std::shared_ptr<Player> ReadPlayer(const DatabaseValue::Child& child) {
  auto player = std::make_shared<Player>(child.key, child.value.TryText("Name").value_or(""));
  const DatabaseValue& gifts = child.value["Rewards"];
  std::vector<Reward> read;
  for (const auto& [key, node] : gifts.Children()) {
    if (!node.Has("Id")) continue;
    try {
      read.push_back(PlayersRewardsManager::ParseReward(key, node));
    } catch (const std::exception& error) {
      // Left out, and so never written back half understood.
      Log::Error("[PlayersGifts] The gift {} of the player {} is skipped: {}", key, child.key, error.what());
    }
  }
  player->SetRewards(std::move(read));
  std::vector<std::string> taken;
  for (const auto& [key, value] : child.value["GlobalTakenRewards"].Children()) taken.push_back(key);
  player->SetTakenGlobalRewards(std::move(taken));
  return player;
}

}  // namespace

void PlayersRewardsManager::OnStart() {
  Platform::Instance->backend.CheckDependencies({*this, &PlayersRewardsManager::OnDependenciesChecked});
}

// The database keeps nothing on the device, so there is no local persistence to switch off.
void PlayersRewardsManager::OnDependenciesChecked(const Result<>& status) {
  if (!status) {
    Log::Error("[PlayersGifts] The backend's dependencies are not available: {}", status.Error());
    OnUpdateEnd.Raise(false);
    return;
  }
  PlayersRewardsRef = DatabaseReference(Platform::Instance->database).Child("players_data");
  LoadPlayersData();
}

Reward PlayersRewardsManager::ParseReward(const std::string& key, const DatabaseValue& node) {
  // Without a build to compare with, no gift is left out.
  std::optional<Reward> gift = Reward::Read(key, node, std::nullopt);
  if (!gift) throw std::logic_error("the gift was left out");
  return std::move(*gift);
}

// `OnUpdateStart` is raised after the lists are emptied, so its listeners must drop their pointers
// to players and gifts without reading through them.
void PlayersRewardsManager::LoadPlayersData() {
  updatingData = true;
  dataLoaded = false;
  Players.clear();
  modifiedPlayers.clear();
  OnUpdateStart.Raise();
  PlayersRewardsRef.Get({*this, &PlayersRewardsManager::OnPlayersRead});
}

void PlayersRewardsManager::OnPlayersRead(const Result<DatabaseValue>& answer) {
  updatingData = false;
  if (!answer) {
    Log::Error("[PlayersGifts] The players could not be read: {}", answer.Error());
    OnUpdateEnd.Raise(false);
    return;
  }
  for (const DatabaseValue::Child& child : answer->Children()) Players.push_back(ReadPlayer(child));
  dataLoaded = true;
  OnUpdateEnd.Raise(true);
}

void PlayersRewardsManager::PushChanges() {
  if (updatingData || !dataLoaded) return;
  PushReport report(*this, kRulesLine, OnPushEnded);
  for (const auto& player : modifiedPlayers) {
    PlayersRewardsRef.Child(player->Id).Update(player->GetSaveData(), report.AnswerOne());
  }
  // Until this call no answer can end the push: if the first of three writes answered before the
  // second was sent, the pending count would already be back at 0. With no changed player it
  // reports success at once.
  report.AllSent();
  LoadPlayersData();
}

void PlayersRewardsManager::DiscardChanges() {
  if (!updatingData && dataLoaded) LoadPlayersData();
}

Reward& PlayersRewardsManager::CreateNewReward(Player& player) {
  OnPlayerModified(player);
  const std::string id = PlayersRewardsRef.Child(player.Id).Child("Rewards").Push().Key();
  const DateTime today = DateTime::UtcNow().Date();
  player.AddReward(Reward(id, kNewCaptionKey, 0, today.AddDays(kStartsInDays).ToUnixMilliseconds(),
                          today.AddDays(kEndsInDays).ToUnixMilliseconds(), false));
  return player.NewRewards.back();
}

void PlayersRewardsManager::DeleteReward(const Reward& gift, Player& player) {
  OnPlayerModified(player);
  // A copy, because the gift may be an element of `NewRewards`, and `RemoveReward` still compares
  // with its id while the erasing moves the elements.
  player.RemoveReward(Reward(gift));
}

// Players are matched by address, so a copy with the same id is ignored. Whoever edits a gift's
// fields directly must call this too, or the push passes the player by; repeated calls still give
// one write.
void PlayersRewardsManager::OnPlayerModified(Player& player) {
  if (IsModified(player)) return;
  for (const auto& held : Players) {
    if (held.get() == &player) modifiedPlayers.push_back(held);
  }
}

bool PlayersRewardsManager::IsModified(const Player& player) const {
  return std::ranges::any_of(modifiedPlayers, [&](const auto& held) { return held.get() == &player; });
}

}  // namespace PlayerRewards
