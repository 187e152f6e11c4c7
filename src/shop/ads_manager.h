#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/math.h"
#include "core/routine.h"
#include "core/signal.h"
#include "core/single.h"
#include "engine/scene/component.h"
#include "platform/rewarded_videos.h"

// The rewarded videos, the game's only advertisements. Each placement is an operation that checks its own condition
// and names itself; the video is shown, and once it has been watched to its end the placement's reward runs on the
// main thread. A player who bought no-ads gets every reward at once, without a video.
class AdsManager final : public Component, public Single<AdsManager>, private RewardedVideos::Listener {
 public:
  // The placement names, which the analytics report as the reward's name too.
  static constexpr std::string_view kFreePostMatchChest = "Free Post-Match Chest";
  static constexpr std::string_view kFriendshipPoints = "Friendship Points";
  static constexpr std::string_view kSkillPoints = "Skill Points for Ad";
  static constexpr std::string_view kResetPromoItems = "Reset Promotion Items in Shop";
  static constexpr std::string_view kResetDailyQuests = "Reset Daily Quests";
  static constexpr std::string_view kPVPBonus = "Get PVP Bonus";
  static constexpr std::string_view kPVEPlusGame = "Get PVE Plus 1 Game";
  static constexpr std::string_view kPVEBonus = "Get PVE Bonus";
  static constexpr std::string_view kRogueLikePlusGame = "Get Rogue-Like Plus 1 Game";
  static constexpr std::string_view kRogueLikeBonus = "Get Rogue-Like Bonus";
  static constexpr std::string_view kCraftingTimeReduction = "Crafting Time Reduction";
  static constexpr std::string_view kRogueLikeBonusesRefresh = "Rogue Like Bonuses Refresh";
  static constexpr std::string_view kEqualityPlusGames = "Equality event plus games";

  // Reads the service's application key, a setting supplied with the build.
  AdsManager();

  // Each of these does nothing at all while its own condition is unmet.
  static void GetPVPBonus();
  static void GetPVEBonus();
  static void GetRogueLikeBonus();
  static void GetPVEPlusGame();
  static void GetRogueLikePlusGame();
  static void GetFriendshipPoints();
  // The points fly from `origin`, a point of the canvas.
  static void GetSkillPoints(Vec2 origin);
  static void GetFreePostMatchChest();
  // Shortens the running craft.
  static void ReductTimeOfCrafting();
  static void RefreshRogueLikeBonuses();
  static void ResetPromoItems();
  // Friendship points and a new daily list, while resets are left.
  static void ResetDailyQuests();
  // Opens the shop's free chest at once: it needs no video.
  static void GetFreeShopChest();

  // Every placement's video. Once it is watched, the quests count it, then the reward runs, once. When no video is
  // ready the player is told so and the reward never runs.
  static void WatchVideoAd(Action reward, std::string_view placement);

  // The service's application key: 48 lowercase hexadecimal characters.
  std::string appId;

 private:
  void OnStart() override;

  void OnInitializationFinished(const std::vector<std::string>& errors) override;
  void OnRewardedVideoShowFailed() override { OnVideoGone(); }
  void OnRewardedVideoShown() override { OnVideoGone(); }
  // From a thread of the service.
  void OnRewardedVideoFinished(double amount, const std::string& currency) override;
  void OnRewardedVideoClosed(bool finished) override;
  void OnRewardedVideoExpired() override { OnVideoGone(); }

  void Request(Action reward, std::string_view placement);
  // The interface stays locked for a video that the service has not yet said it shows or cannot show, but not for
  // ever.
  Routine AwaitVideo();
  // The interface is unlocked and the sound put right, whether or not the video was watched.
  static void OnVideoGone();
  void OnVideoWatched();

  // Made on the main thread, so that the service's thread only copies it.
  std::function<void()> watchedOnMainThread_;
  // The reward waits here from the request until the video has been watched, and runs only once.
  Action _rewardCallback;
  std::string _rewardName;
  RoutineHandle awaitedVideo_;
};
