/*
 * Keeps the dates of timed offers and game restores as optional text, beside the counts and
 * purchase flags that go with them. An absent date stays distinct from every stored one.
 */
#pragma once

#include <optional>
#include <string>

#include "core/record.h"
#include "gamedata/save/saved_ranges.h"

// The saved form of `PlayerTiming`. A game count matters only together with the date of its restore clock.
struct TimingsData {
  std::optional<std::string> LastSpecialPromoEnableDate;
  std::optional<std::string> LastPVEGameDate;
  std::optional<std::string> LastRLGameDate;
  std::optional<std::string> X2GoldActivation;
  bool IsSpecialPromoBought = false;
  bool HasVIPBonus = false;
  bool HasVIPSoloBonus = false;
  // Starts at -1, "not stored", which differs from a count of 0; its range admits -1 for that
  // reason. `FriendshipAdsAvailable` has no such mark: it starts at 0 and its range begins there.
  int PVEGamesAvailable = -1;
  int RogueLikeGamesAvailable = -1;
  std::optional<std::string> FirstFriendshipAdDate;
  int FriendshipAdsAvailable = 0;
  bool NoAds = false;

  RECORD(TimingsData, LastSpecialPromoEnableDate, LastPVEGameDate, LastRLGameDate, X2GoldActivation,
         IsSpecialPromoBought, HasVIPBonus, HasVIPSoloBonus, PVEGamesAvailable, RogueLikeGamesAvailable,
         FirstFriendshipAdDate, FriendshipAdsAvailable, NoAds)
  RANGES(TimingsData, {"PVEGamesAvailable", SavedRange::AmountOrUnset},
         {"RogueLikeGamesAvailable", SavedRange::AmountOrUnset}, {"FriendshipAdsAvailable", SavedRange::Amount})
};
