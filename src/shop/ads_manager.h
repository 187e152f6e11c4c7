#pragma once

#include <string_view>

#include "core/math.h"
#include "core/signal.h"
#include "core/single.h"
#include "engine/scene/component.h"

// The rewarded videos. Each operation shows the video of one placement, and grants its reward once it is watched.
class AdsManager final : public Component, public Single<AdsManager> {
 public:
  static void GetPVPBonus();
  static void GetPVEBonus();
  static void GetRogueLikeBonus();
  static void GetPVEPlusGame();
  static void GetRogueLikePlusGame();
  static void GetFriendshipPoints();
  // The points fly from `origin`.
  static void GetSkillPoints(Vec2 origin);
  static void GetFreePostMatchChest();
  // Shortens the running craft.
  static void ReductTimeOfCrafting();
  static void RefreshRogueLikeBonuses();
  // "Reset Daily Quests": friendship points and a new daily list, while resets are left.
  static void ResetDailyQuests();
  // Every placement's video; once it is watched, the quests count it, then the reward runs.
  static void WatchVideoAd(Action reward, std::string_view placement);
};
