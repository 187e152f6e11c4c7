#pragma once

#include <cstdint>
#include <optional>

#include "core/date_time.h"

struct TimingsData;

// Whatever of the player's runs on a clock or a count: the limited PVE and rogue-like games, the special promotion,
// the x2-gold period and the day's friendship videos.
//
// A mode's restore clock starts with the first game taken, and when it runs out all games come back at once. Those two
// clocks run in UTC, and every other date here in local time.
class PlayerTiming {
 public:
  static bool IsCooldownSpan(DateTime start, int cooldown);
  static std::int64_t GetCurrentCooldown(DateTime start, int cooldown);

  // Without a record it reads its local file. The skills must have been loaded, since they raise the limits.
  explicit PlayerTiming(const TimingsData* saved = nullptr);

  void Load(const TimingsData* saved);
  void Save(bool saveToCloud) const;
  TimingsData GetSaveSnapshot() const;

  // Gives back the games whose clock has run out, brings both cooldowns up to date, and saves.
  void CalculateTimings(bool saveToCloud);
  // Only the cooldowns.
  void UpdateCooldowns();
  void OnPVEGameStarted();
  void OnRogueLikeGameStarted();
  void AddPVEGame();
  void AddRogueLikeGame();
  void RestorePVEGames();
  void RestoreRogueLikeGames();

  // A skill level raises a limit; a reset of the skills lowers both again.
  void AddPveMaxGames(int amount);
  void AddSoloMaxGames(int amount);
  void UpdateAvailableGamesCount();

  void VipCoopBonusBought();
  void VipSoloBonusBought();
  void NoAdsBought();
  void OnX2GoldPromoBought();
  void CheckX2GoldState(bool doSave);
  void OnSpecialPromoBought();
  void CheckSpecialPromoState(bool doSave);
  void OnFriendshipAdWatched();

  int PVEGamesAvailable;
  int MaxPVEGamesCount;
  std::int64_t PVECurrentCooldown = 0;  // Seconds as of the last update; at least 1 while the clock runs.
  int RogueLikeGamesAvailable;
  int MaxRogueLikeGamesCount;
  std::int64_t RogueLikeCurrentCooldown = 0;
  bool HasVIPBonus = false;
  bool HasVIPSoloBonus = false;

  DateTime LastSpecialPromoEnableDate;
  DateTime SpecialPromoDisableDate;
  bool IsSpecialPromoEnabled = false;
  bool IsSpecialPromoBought = false;

  int FriendshipAdsAvailable;
  bool NoAdsActive = false;

  bool X2GoldActive = false;
  std::optional<DateTime> X2GoldActivationDate;
  std::optional<DateTime> X2GoldDeadline;

 private:
  struct LimitedMode;

  LimitedMode Pve();
  LimitedMode RogueLike();
  void LoadFriendshipAds(const TimingsData& data);
  void OnLimitsChanged();

  std::optional<DateTime> lastPVEGame;
  std::optional<DateTime> lastRogueLikeGame;
  std::optional<DateTime> firstFriendshipPointsAd;
};
