#pragma once

#include <string>

namespace DailyRewards {

// What one day of a track gives.
struct DailyRewardData {
  // TODO(unbuilt): the reward itself

  // Text keys of the notification that announces it.
  std::string NotificationCaption;
  std::string NotificationBody;
};

}  // namespace DailyRewards
