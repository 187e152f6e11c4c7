#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/signal.h"
#include "core/single.h"
#include "engine/scene/component.h"
#include "liveops/gifts/rewards_player.h"
#include "platform/answer.h"
#include "platform/database/database_reference.h"

namespace PlayerRewards {

// The data side of the players gifts tool. It starts the backend by itself, without signing in, reads every player's
// gift node at once, keeps the operator's new, edited and deleted gifts in memory, and writes every changed player in
// one push, after which it reads everything again.
class PlayersRewardsManager final : public Component, public Single<PlayersRewardsManager> {
 public:
  static constexpr int kRulesLine = 80;

  static inline Signal<> OnUpdateStart;
  static inline Signal<bool> OnUpdateEnd;
  // Every write of a push has answered: true when all of them succeeded.
  static inline Signal<bool> OnPushEnded;
  static inline DatabaseReference PlayersRewardsRef;

  void OnStart() override;

  void LoadPlayersData();
  // Writes every changed player, then reads again at once. Does nothing unless the last read succeeded and no read
  // is running.
  void PushChanges();
  // Forgets every edit by reading again, under the same conditions.
  void DiscardChanges();
  // A gift that starts tomorrow and runs for nine days, under a new key; nothing is written before the push.
  Reward& CreateNewReward(Player& player);
  void DeleteReward(const Reward& gift, Player& player);
  void OnPlayerModified(Player& player);

  // A gift node under the player's "Rewards", as the tool lists it: for every build. A node that lacks what a gift
  // needs throws `std::invalid_argument`.
  static Reward ParseReward(const std::string& key, const DatabaseValue& node);

  bool IsLoading() const { return updatingData; }
  bool IsLoaded() const { return dataLoaded; }
  bool IsModified(const Player& player) const;

  // Each held once, so that the screen's rows may point at them until the next read.
  std::vector<std::shared_ptr<Player>> Players;

 private:
  void OnDependenciesChecked(const Result<>& status);
  void OnPlayersRead(const Result<DatabaseValue>& answer);

  std::vector<std::shared_ptr<Player>> modifiedPlayers;
  bool updatingData = false;
  bool dataLoaded = false;
};

}  // namespace PlayerRewards
