#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/record.h"
#include "gamedata/collectible_data.h"
#include "gamedata/save/saved_ranges.h"

// The saved form of the player's name, currencies, flags, collections and decks. A negative number was not stored.
struct GeneralData {
  // Levels count from 0.
  static constexpr NumberRange kLevel{-1, CollectibleData::MaxLevel - 1};

  struct Hero {
    int Level = -1;
    int Points = -1;
    bool Unlocked = false;
    std::string Type;  // The kind's name. Without one, the entry is matched by its place.
    int DropCooldown = 0;

    RECORD(Hero, Level, Points, Unlocked, Type, DropCooldown)
    RANGES(Hero, {"Level", kLevel}, {"Points", SavedRange::AmountOrUnset}, {"DropCooldown", SavedRange::Amount})
  };

  // The same fields, but the cloud graph names each type.
  struct Card {
    int Level = -1;
    int Points = -1;
    bool Unlocked = false;
    std::string Type;
    int DropCooldown = 0;

    RECORD(Card, Level, Points, Unlocked, Type, DropCooldown)
    RANGES(Card, {"Level", kLevel}, {"Points", SavedRange::AmountOrUnset}, {"DropCooldown", SavedRange::Amount})
  };

  // Places in the two collections.
  struct Deck {
    int HeroId = 0;
    std::vector<int> CardIds;

    RECORD(Deck, HeroId, CardIds)
    RANGES(Deck, {"HeroId", SavedRange::PlaceOrNone}, {"CardIds", SavedRange::PlaceOrNone})
  };

  std::string PlayerName;
  int Coins = -1;
  int Crystals = -1;
  int FriendshipPoints = -1;
  std::string FirstMatchWinDate;
  int RateAppShownSinceLastWin = 0;
  bool HasShownRateAppWindow = false;  // The player has rated the game.
  bool HasGotWelcomeGift = false;
  bool HasGotFirstFriendlyChest = false;
  bool HasDonated = false;
  bool HasGotShareReward = false;
  float TotalCriticalDamage = 0;  // Only shown, when two saves are compared.
  std::vector<Hero> Heroes;
  std::vector<Card> Cards;
  int DeckId = 0;
  std::vector<Deck> Decks;
  std::optional<std::string> LastAttendanceDate;
  // Paid, though the backend was not yet seen to hold their taken marks: ids of personal gifts, of global gifts, and
  // of the events whose place reward this is. A save from before these lists has none.
  std::vector<std::string> PaidGifts;
  std::vector<std::string> PaidGlobalGifts;
  std::vector<std::string> PaidEventPrizes;
  // The store's transactions whose rewards this game has granted, latest last: a purchase that the store delivers
  // again, because the game stopped before it let it go, is let go without being granted twice.
  std::vector<std::string> GrantedPurchases;

  RECORD(GeneralData, PlayerName, Coins, Crystals, FriendshipPoints, FirstMatchWinDate, RateAppShownSinceLastWin,
         HasShownRateAppWindow, HasGotWelcomeGift, HasGotFirstFriendlyChest, HasDonated, HasGotShareReward,
         TotalCriticalDamage, Heroes, Cards, DeckId, Decks, LastAttendanceDate, PaidGifts, PaidGlobalGifts,
         PaidEventPrizes, GrantedPurchases)
  RANGES(GeneralData, {"Coins", SavedRange::AmountOrUnset}, {"Crystals", SavedRange::AmountOrUnset},
         {"FriendshipPoints", SavedRange::AmountOrUnset}, {"RateAppShownSinceLastWin", SavedRange::Amount},
         {"TotalCriticalDamage", SavedRange::Amount}, {"DeckId", SavedRange::Place})
};
