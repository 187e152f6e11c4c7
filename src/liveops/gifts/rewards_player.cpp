#include "liveops/gifts/rewards_player.h"

#include <algorithm>

#include "platform/database/database_value.h"

namespace PlayerRewards {
namespace {

bool Contains(const std::vector<Reward>& gifts, const Reward& gift) {
  return std::ranges::find(gifts, gift.Id, &Reward::Id) != gifts.end();
}

// A stored gift keeps its "Taken" as the database holds it: the player may have taken it since the node was read,
// and writing back the mark as read would offer it again.
void AddGift(DatabaseChanges& changes, const Reward& gift, bool withTaken) {
  for (auto& [key, value] : gift.GetSaveData()) {
    if (withTaken || key != "Taken") changes["Rewards/" + gift.Id + "/" + key] = value;
  }
}

}  // namespace

void Player::RemoveReward(const Reward& gift) {
  if (Contains(NewRewards, gift)) {
    std::erase_if(NewRewards, [&](const Reward& made) { return made.Id == gift.Id; });
  } else {
    DeletedRewards.push_back(gift);
  }
}

void Player::SetTakenGlobalRewards(std::vector<std::string> ids) {
  globalTakenRewards_ = std::move(ids);
  globalTaken_ = {globalTakenRewards_.begin(), globalTakenRewards_.end()};
}

bool Player::CanTakeGlobalReward(const Reward& gift) const { return !globalTaken_.contains(gift.Id); }

DatabaseChanges Player::GetSaveData() const {
  DatabaseChanges changes{{"Id", Id}, {"Name", Name}};
  for (const std::string& id : globalTakenRewards_) changes["GlobalTakenRewards/" + id] = 1;
  for (const Reward& gift : Rewards) {
    if (!Contains(DeletedRewards, gift)) AddGift(changes, gift, false);
  }
  for (const Reward& gift : DeletedRewards) changes["Rewards/" + gift.Id] = DatabaseValue();
  for (const Reward& gift : NewRewards) AddGift(changes, gift, true);
  return changes;
}

}  // namespace PlayerRewards
