#pragma once

#include <optional>
#include <vector>

#include "core/signal.h"
#include "core/single.h"
#include "engine/scene/component.h"
#include "liveops/gifts/attendance_bonus.h"
#include "liveops/gifts/reward.h"
#include "platform/answer.h"
#include "platform/database/database_reference.h"

namespace PlayerRewards {

// The data side of the global gifts tool: the gifts for every player and the attendance bonus. It starts the backend
// by itself, reads the whole node at once, keeps the operator's edits in memory and writes the bonus and every gift
// in one push, after which it reads everything again.
class GlobalRewardsManager final : public Component, public Single<GlobalRewardsManager> {
 public:
  static constexpr int kRulesLine = 141;

  static inline Signal<> OnUpdateStart;
  static inline Signal<bool> OnUpdateEnd;
  // Every write of a push has answered: true when all of them succeeded.
  static inline Signal<bool> OnPushEnded;
  static inline DatabaseReference GlobalRewardsRef;

  void OnStart() override;

  void LoadData();
  // Does nothing unless the last read succeeded and no read is running.
  void PushChanges();
  // Reads again unless a read is running, also after a failed one.
  void DiscardChanges();
  // Under a new key; nothing is written before the push.
  Reward& CreateNewReward();
  void DeleteReward(const Reward& gift);
  void CreateAttendanceBonus();
  void DeleteAttendanceBonus();

  // Nothing for a gift or bonus meant for a later build; a node that lacks what it needs throws
  // `std::invalid_argument`.
  static std::optional<Reward> ParseReward(const std::string& key, const DatabaseValue& node);
  static std::optional<InGameRewards::AttendanceBonus> ParseAttendanceBonus(const DatabaseValue& node);

  bool IsLoading() const { return _updatingData; }
  bool IsLoaded() const { return loaded; }
  bool IsNew(const Reward& gift) const;
  bool IsDeleted(const Reward& gift) const;

  // Earliest start first.
  std::vector<Reward> Rewards;
  std::vector<Reward> NewRewards;
  // Still in `Rewards`.
  std::vector<Reward> DeletedRewards;
  std::optional<InGameRewards::AttendanceBonus> AttendanceBonus;

 private:
  void OnDependenciesChecked(const Result<>& status);
  void OnRead(const Result<DatabaseValue>& answer);
  void ReadChild(const std::string& key, const DatabaseValue& node, std::vector<Reward>& read);

  bool _updatingData = false;
  bool loaded = false;
  // The node holds a bonus that this build does not show, or cannot read: a push leaves it alone unless the operator
  // puts a bonus of their own in its place.
  bool hiddenBonus = false;
  // The operator added or removed the bonus since the read.
  bool bonusTouched = false;
};

}  // namespace PlayerRewards
