#pragma once

#include <string>
#include <string_view>

#include "core/record.h"

// What a new player starts with, and the economy around matches: assets/data/player_data_values.json.
struct PlayerDataValues {
  static std::string_view GameVersion();

  // The rating that a PVP loss takes, as a positive number.
  int BasePointsForLose() const { return -basePointsForLose; }
  int PointsForLoseToHigherRank() const { return -pointsForLoseToHigherRank; }
  int PointsForLoseToLowerRank() const { return -pointsForLoseToLowerRank; }

  void Validate() const;

  // For development: each start resets the currencies and the rating, or the runes, to their initial values.
  bool OverrideSavedData = false;
  bool GiveRunes = false;

  std::string StoreLink;

  int FriendshipPointsForWatchedAd = 0;
  int FriendshipPointsForOtherAds = 0;
  int FriendshipPointsAdsPerDay = 0;
  int FriendshipPointsAdsCooldown = 0;  // Hours, from the midnight before the first video.

  int SpecialPromoDuration = 0;  // Days.
  int SpecialPromoCooldown = 0;  // Days.

  int BasePointsForWin = 50;
  int BaseCoinsForWin = 200;
  int basePointsForLose = -30;
  int pointsForLoseToHigherRank = -10;
  int pointsForLoseToLowerRank = -40;
  // For each win of a streak beyond the first, up to the two maxima.
  int WinStreakBonusPoints = 5;
  int WinStreakBonusCoins = 20;
  int MaxBonusPoints = 50;
  int MaxBonusCoins = 200;
  int PVPRatingPointsBonusPercent = 100;
  int PVPCoinsBonusPercent = 100;

  int PVEDefaultGamesCount = 0;
  int PVEVIPGamesCount = 0;
  int PVERestoreCooldown = 0;  // Seconds.
  int PVERestoreCost = 0;      // Crystals.
  int PVEFriendlyPointsBonusPercent = 30;

  int RogueLikeCoinsEarnInterval = 0;  // Seconds; 0 pays nothing.
  int RogueLikeCoinsBonusPercent = 0;
  int RogueLikeCoinsEarnPerInterval = 0;
  int RogueLikeDefaultGamesCount = 0;
  int RogueLikeVIPGamesCount = 0;
  int RogueLikeRestoreCooldown = 0;  // Seconds.
  int RogueLikeRestoreCost = 0;      // Crystals.

  int MaxAuthenticationDuration = 0;   // Seconds.
  int PromosRotationInterval = 86400;  // Seconds.
  int RateAppAppearanceInterval = 2;   // PVP wins.
  int AttendanceBonusInterval = 7;     // Days of absence.
  int SharingCrystalsReward = 100;

  int Coins = 0;
  int Crystals = 0;
  int FriendshipPoints = 0;
  int Rating = 0;

  int GameWithEmotionsChance = 0;  // Percent.

  // Seconds.
  int DisconnectionTimeoutInGame = 30;
  int DisconnectionTimeoutInMenu = 10;
  int ReconnectDeadline = 10;

  RECORD(PlayerDataValues, OverrideSavedData, GiveRunes, StoreLink, FriendshipPointsForWatchedAd,
         FriendshipPointsForOtherAds, FriendshipPointsAdsPerDay, FriendshipPointsAdsCooldown, SpecialPromoDuration,
         SpecialPromoCooldown, BasePointsForWin, BaseCoinsForWin, basePointsForLose, pointsForLoseToHigherRank,
         pointsForLoseToLowerRank, WinStreakBonusPoints, WinStreakBonusCoins, MaxBonusPoints, MaxBonusCoins,
         PVPRatingPointsBonusPercent, PVPCoinsBonusPercent, PVEDefaultGamesCount, PVEVIPGamesCount, PVERestoreCooldown,
         PVERestoreCost, PVEFriendlyPointsBonusPercent, RogueLikeCoinsEarnInterval, RogueLikeCoinsBonusPercent,
         RogueLikeCoinsEarnPerInterval, RogueLikeDefaultGamesCount, RogueLikeVIPGamesCount, RogueLikeRestoreCooldown,
         RogueLikeRestoreCost, MaxAuthenticationDuration, PromosRotationInterval, RateAppAppearanceInterval,
         AttendanceBonusInterval, SharingCrystalsReward, Coins, Crystals, FriendshipPoints, Rating,
         GameWithEmotionsChance, DisconnectionTimeoutInGame, DisconnectionTimeoutInMenu, ReconnectDeadline)
};
