/*
 * Turns a request for a rewarded video into a reward that is paid once the video has been watched.
 * A placement's operation hands `WatchVideoAd` a closure and a name; `Request` then pays at once
 * when no-ads is active, or locks the buttons, stores the closure and shows the video. From there
 * two paths run apart: `OnVideoGone` unlocks the interface, and `OnVideoWatched` pays on the main
 * thread. They share one `_rewardCallback` and one `_rewardName`, so there is room for a single
 * pending video.
 */
#include "shop/ads_manager.h"

#include <algorithm>

#include "core/json.h"
#include "core/log.h"
#include "core/main_thread.h"
#include "core/record.h"
#include "gamedata/player/player_stats.h"
#include "gamedata/player/player_timing.h"
#include "gamedata/player_data.h"
#include "modifiers/buffs/buffs_controller.h"
#include "modifiers/skills/player_skills.h"
#include "platform/platform.h"
#include "progression/chests/chests_manager.h"
#include "progression/chests/open_chest_manager.h"
#include "progression/crafting/player_crafting.h"
#include "progression/quests/player_quests.h"
#include "services/analytics_controller.h"
#include "shell/popup_manager.h"
#include "shell/screen_manager.h"
#include "shell/sounds_manager.h"
#include "shell/ui_controller.h"
#include "shell/widgets/custom_ui_button.h"
#include "shop/daily_deals.h"

namespace {

constexpr std::size_t kAppIdLength = 48;
// Real time that a locked interface waits for the service to show the video or refuse it. A service that never answers
// would otherwise keep every button locked until the game is closed; a video that still comes pays as usual.
constexpr int kVideoPatienceMilliseconds = 10000;

// Supplied with the build, in assets/data/rewarded_videos.json.
struct Settings {
  std::string appId;

  void Validate() const {
    Require(appId.size() == kAppIdLength &&
                std::ranges::all_of(appId, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }),
            "appId needs 48 lowercase hexadecimal characters");
  }
  RECORD(Settings, appId)
};

// The friendship points that most videos add to their own reward, flying in from the middle of the screen.
void PlusFriendshipPointsForAd() {
  PlayerData::PlusFriendshipPoints(PlayerData::InitDataValues.FriendshipPointsForOtherAds,
                                   ScreenManager::CenterOfScreen);
}

// Does nothing when there is no `UIController`, as the reward itself has been booked by then.
void UpdateGameModeButtons() {
  if (UIController::Instance) UIController::Instance->UpdateGameModeButtons();
}

}  // namespace

AdsManager::AdsManager()
    : appId(LoadAsset<Settings>("rewarded_videos").appId),
      watchedOnMainThread_(WhileAlive([this] { OnVideoWatched(); })) {}

void AdsManager::OnStart() {
  RewardedVideos& videos = Platform::Instance->rewardedVideos;
  videos.Initialize(appId, *this, *this);
  // Asks for a video ahead of time, since `Request` shows one only if it is already loaded.
  videos.Cache();
}

void AdsManager::OnInitializationFinished(const std::vector<std::string>& errors) {
  // A failed start is not retried: the requests that follow simply find no video.
  Log::Info("[Ads]: Initialization finished with {} errors", errors.size());
}

void AdsManager::WatchVideoAd(Action reward, std::string_view placement) {
  // Without an instance the reward is dropped, even for a player with no-ads.
  if (!Instance) return Log::Error("[Ads]: no rewarded videos in this scene for {}", placement);
  Instance->Request(std::move(reward), placement);
}

void AdsManager::Request(Action reward, std::string_view placement) {
  // Set before anything else, because the timeout's warning and the analytics read it after this
  // call has returned.
  _rewardName = placement;
  if (PlayerData::Timings->NoAdsActive) {
    PlayerData::Quests->OnAdWatched();
    // Drops a reward still waiting from an earlier request, so that a late report of that video
    // cannot pay it as well.
    _rewardCallback = nullptr;
    if (reward) reward();
    return;
  }
  // Locked before the service is asked, so a second tap cannot start another request; the branch
  // without a video unlocks again below.
  CustomUIButton::SetGlobalInteractable(false);
  RewardedVideos& videos = Platform::Instance->rewardedVideos;
  if (videos.IsLoaded()) {
    _rewardCallback = std::move(reward);
    // The wait starts before `Show`, so that an answer given during that call finds it running and
    // can stop it. Started afterwards, it would outlive the answer and unlock a later request too
    // early.
    Restart(awaitedVideo_, AwaitVideo());
    return videos.Show();
  }
  PopupManager::Instance->ShowNoAdsForAMomentWindow();
  CustomUIButton::SetGlobalInteractable(true);
}

// Gives up on the lock, not on the reward: `_rewardCallback` stays in place for a video that is
// watched after all.
Routine AdsManager::AwaitVideo() {
  co_await RealMilliseconds(kVideoPatienceMilliseconds);
  Log::Warning("[Ads]: the video of {} went unanswered for {} s; the interface is unlocked", _rewardName,
               kVideoPatienceMilliseconds / 1000);
  OnVideoGone();
}

// One video can bring this about twice, when it is shown and when it is closed, so its steps must
// bear repeating. It leaves `_rewardCallback` alone, because the posted `OnVideoWatched` may run
// after the video has closed.
void AdsManager::OnVideoGone() {
  if (Instance) Instance->awaitedVideo_.Stop();
  CustomUIButton::SetGlobalInteractable(true);
  SoundsManager::FixAfterAdWatched();
}

// Nothing of the game's state is touched on this thread; the quests, the analytics and the reward
// wait for the main thread.
void AdsManager::OnRewardedVideoFinished(double, const std::string&) { MainThread::Post(watchedOnMainThread_); }

void AdsManager::OnRewardedVideoClosed(bool) { OnVideoGone(); }

void AdsManager::OnVideoWatched() {
  // Counted before the reward runs, so a video for `ResetDailyQuests` is counted before the list
  // is reset.
  PlayerData::Quests->OnAdWatched();
  if (AnalyticsController::Instance) AnalyticsController::OnAdRewardGot(_rewardName);
  // Taken out first, so that a second report of the same video pays nothing, and the reward may ask for another.
  if (const Action reward = std::exchange(_rewardCallback, nullptr)) reward();
}

void AdsManager::GetFreePostMatchChest() {
  WatchVideoAd(
      [] {
        PlusFriendshipPointsForAd();
        if (OpenChestManager::Instance) OpenChestManager::Instance->OpenChest(ChestsManager::HelpChest());
      },
      kFreePostMatchChest);
}

// Pays its own amount of friendship points, without the extra ones that
// `PlusFriendshipPointsForAd` adds elsewhere.
void AdsManager::GetFriendshipPoints() {
  WatchVideoAd(
      [] {
        PlayerData::Timings->OnFriendshipAdWatched();
        PlayerData::PlusFriendshipPoints(PlayerData::InitDataValues.FriendshipPointsForWatchedAd,
                                         ScreenManager::CenterOfScreen);
      },
      kFriendshipPoints);
}

void AdsManager::GetSkillPoints(Vec2 origin) {
  WatchVideoAd(
      [origin] {
        PlayerData::Skills->WatchedAdForPoints(origin);
        if (UIController::Instance) UIController::Instance->UpdateSkillsScreen();
      },
      kSkillPoints);
}

// `DailyDeals::ResetClick` comes here for the resets that cost no coins; `ResetPromo` checks once
// more that one is left.
void AdsManager::ResetPromoItems() {
  WatchVideoAd(
      [] {
        PlusFriendshipPointsForAd();
        if (DailyDeals::Instance) DailyDeals::Instance->ResetPromo();
      },
      kResetPromoItems);
}

void AdsManager::ResetDailyQuests() {
  WatchVideoAd(
      [] {
        PlusFriendshipPointsForAd();
        PlayerData::Quests->OnResetUsed();
        PopupManager::Instance->UpdateQuestsWindow();
      },
      kResetDailyQuests);
}

void AdsManager::GetPVPBonus() {
  // Checked when the video is asked for, not again when it pays. The other bonuses and extra games
  // below work alike.
  if (PlayerData::Stats->PVPMatchBonusActive) return;
  WatchVideoAd(
      [] {
        PlusFriendshipPointsForAd();
        PlayerData::Stats->ActivatePVPBouns();
        UpdateGameModeButtons();
      },
      kPVPBonus);
}

void AdsManager::GetPVEPlusGame() {
  // An extra game is offered only once none is left: with 1 available the call returns without a
  // video.
  if (PlayerData::Timings->PVEGamesAvailable > 0) return;
  WatchVideoAd(
      [] {
        PlusFriendshipPointsForAd();
        PlayerData::Timings->AddPVEGame();
        UpdateGameModeButtons();
      },
      kPVEPlusGame);
}

void AdsManager::GetPVEBonus() {
  if (PlayerData::Stats->PVEMatchBonusActive) return;
  WatchVideoAd(
      [] {
        PlusFriendshipPointsForAd();
        PlayerData::Stats->ActivatePVEBouns();
        UpdateGameModeButtons();
      },
      kPVEBonus);
}

void AdsManager::GetRogueLikePlusGame() {
  if (PlayerData::Timings->RogueLikeGamesAvailable > 0) return;
  WatchVideoAd(
      [] {
        PlusFriendshipPointsForAd();
        PlayerData::Timings->AddRogueLikeGame();
        UpdateGameModeButtons();
      },
      kRogueLikePlusGame);
}

void AdsManager::GetRogueLikeBonus() {
  if (PlayerData::Stats->RogueLikeMatchBonusActive) return;
  WatchVideoAd(
      [] {
        PlusFriendshipPointsForAd();
        PlayerData::Stats->ActivateRogueLikeBouns();
        UpdateGameModeButtons();
      },
      kRogueLikeBonus);
}

void AdsManager::ReductTimeOfCrafting() {
  WatchVideoAd(
      [] {
        PlusFriendshipPointsForAd();
        PlayerData::Crafting->ReductTheTime();
        if (UIController::Instance) UIController::Instance->UpdateCraftingPage();
      },
      kCraftingTimeReduction);
}

void AdsManager::RefreshRogueLikeBonuses() {
  WatchVideoAd(
      [] {
        if (BuffSystem::BuffsController::Instance) BuffSystem::BuffsController::Instance->RefreshBuffs();
        // Given without a starting point on the screen, unlike the points of the other placements.
        PlayerData::PlusFriendshipPoints(PlayerData::InitDataValues.FriendshipPointsForOtherAds);
      },
      kRogueLikeBonusesRefresh);
}

// Bypasses `WatchVideoAd`, so no quest counts it, no analytics report it and no friendship points
// are added.
void AdsManager::GetFreeShopChest() {
  if (OpenChestManager::Instance) OpenChestManager::Instance->OpenChest(ChestsManager::FreeShopChest());
}
