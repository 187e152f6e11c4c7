#pragma once

#include <string>

#include "core/single.h"
#include "engine/scene/component.h"
#include "gamedata/game_mode_type.h"
#include "gamedata/rarity.h"

// The one sender of usage events, to the analytics and to the attribution service. It also reports each minute of the
// first hour that the game is used on a device. Sending is never awaited and never fails.
class AnalyticsController final : public Component, public Single<AnalyticsController> {
 public:
  AnalyticsController();

  // Matches.
  static void OnPVPGameStart();
  static void OnPVEGameStart();
  static void OnRLGameStart();
  static void OnEqualityGameStart();
  static void OnPVPWin();
  static void OnPVPLoss();
  static void OnPVELoss();
  static void OnRogueLikeLoss();
  static void OnEqualityLoss();
  static void OnPVPWaveCompleted();
  static void OnPVEWaveCompleted();

  // Progress. The totals include the chest or the craft that is being reported.
  static void OnTutorialCompleted();
  static void OnChestOpened(const std::string& analyticsType, int totalOpened);
  static void OnSeasonPassLevelUpdate(int level, bool isActivated);
  static void OnCraftStarted();
  static void OnCraftCompleted(CardRarity rarity, int thisRarityCrafts);

  // Purchases and videos.
  static void OnVipPassBought();
  static void OnVipCoopBought();
  static void OnVipSoloBought();
  static void OnNoAdsBought();
  static void OnMoreQuestsBought();
  static void OnX2GoldBought();
  static void OnSeasonPassBought();
  static void OnSeasonPassWithLevelsBought();
  static void OnAdRewardGot(const std::string& rewardName);
  // `revenue` is the store's price in `currency`; `price` is the product's own price text, such as "0.99$".
  static void OnPurchaseCompleted(const std::string& currency, double revenue, int quantity,
                                  const std::string& productId, const std::string& price);

  // The account. The first two are sent once a run.
  static void OnAuthorizationCompleted();
  static void OnCloudSaveLoaded();
  static void OnShared(const std::string& platform);

 private:
  static constexpr int maxMinutesToTrack = 60;

  void OnUpdate() override;
  static void SendGameStartedEvent(GameModeType gameMode);
  static void SendGameFinishEvent(GameModeType gameMode);
  static void SendAttributionProgressEvent(bool isWin, GameModeType mode);

  static const class ResetEachRun reset_;
  static inline bool initialAuthorization = false;
  static inline bool initialCloudSaveLoad = false;
  int totalMinutesInGame;
  float seconds = 0;  // Since the last minute that was counted.
};
