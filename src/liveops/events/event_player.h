#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "gamedata/deck.h"
#include "platform/database/database.h"

// One participant's row of results in an event: a row of the board, or the player's own.
class EventPlayer {
 public:
  // A final place that has not been given yet.
  static constexpr std::int32_t PlacePlaceholder = 99999999;

  EventPlayer() = default;
  // The negative score is always the score's negation, so the stored one is not taken.
  EventPlayer(std::string id, std::string name, std::int32_t rank, bool isVip, std::int64_t score,
              std::int64_t negativeScore, std::int32_t suspicionsCount, std::int32_t place, bool gotReward);

  // Clamped to 0..2147483647.
  void SetScore(std::int64_t score);
  void OnRewardGot() { GotReward = true; }
  void SetDeck(std::shared_ptr<const Deck> attached) { deck = std::move(attached); }
  void SetInGamePlace(std::int32_t place) { InGamePlace = place; }

  // The keys of the row that the player writes: name, rank, scores, reward, suspicions, VIP, and the deck if any.
  DatabaseChanges GetSaveData() const;
  DatabaseChanges GetRewardSaveData() const;

  bool HasPlace() const { return Place != PlacePlaceholder && Place >= 1; }

  std::string Id;  // The participant's backend user id.
  std::int32_t SuspicionsCount = 0;
  std::int32_t InGamePlace = 0;  // Shown on the event screen; never stored.
  std::int32_t Place = PlacePlaceholder;
  bool IsVip = false;
  std::string Name;
  std::int32_t Rank = 1;  // The public rank level, 1..20.
  std::int32_t Score = 0;
  std::int32_t NScore = 0;
  bool GotReward = false;
  std::shared_ptr<const Deck> deck;  // Sent with a long enough rogue-like run.
};
