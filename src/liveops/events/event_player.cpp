/*
 * Holds one participant's result and turns it into the key and value changes that are written to
 * the database. The constructor hands the score to SetScore, which keeps Score and NScore in step.
 * The two save methods produce either the player's row or just the reward mark.
 */
#include "liveops/events/event_player.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "gamedata/card_data.h"
#include "gamedata/hero_data.h"

EventPlayer::EventPlayer(std::string id, std::string name, std::int32_t rank, bool isVip, std::int64_t score,
                         std::int64_t /*negativeScore*/, std::int32_t suspicionsCount, std::int32_t place,
                         bool gotReward)
    : Id(std::move(id)),
      SuspicionsCount(suspicionsCount),
      Place(place),
      IsVip(isVip),
      Name(std::move(name)),
      Rank(rank),
      GotReward(gotReward) {
  SetScore(score);
}

void EventPlayer::SetScore(std::int64_t score) {
  // Clamping at 0 and at the largest 32-bit value also keeps the negation in range: 3000000000
  // becomes 2147483647 with NScore -2147483647, and -5 becomes 0.
  Score = static_cast<std::int32_t>(std::clamp<std::int64_t>(score, 0, std::numeric_limits<std::int32_t>::max()));
  NScore = -Score;
}

DatabaseChanges EventPlayer::GetSaveData() const {
  // Place is left out, so a freshly posted row does not send its placeholder.
  DatabaseChanges changes{{"Name", Name},
                          {"Rank", Rank},
                          {"Score", Score},
                          {"NScore", NScore},
                          {"GotReward", GotReward ? 1 : 0},
                          {"SuspicionsCount", SuspicionsCount},
                          {"VIP", IsVip ? 1 : 0}};
  if (!deck) return changes;
  for (std::size_t i = 0; i < deck->Cards.size(); ++i) {
    const CardData* card = deck->Cards[i].get();
    // An empty slot is skipped but keeps its number, so cards 0 and 2 are written as Card_0 and
    // Card_2.
    if (card == nullptr) continue;
    changes[fmt::format("Deck/Cards/Card_{}/Type", i)] = std::string(EnumName(card->CardInfo.Type()));
    changes[fmt::format("Deck/Cards/Card_{}/Level", i)] = card->PublicLevel();
  }
  if (deck->Hero) {
    changes["Deck/Hero/Type"] = std::string(EnumName(deck->Hero->Hero.Type()));
    changes["Deck/Hero/Level"] = deck->Hero->PublicLevel();
  }
  return changes;
}

DatabaseChanges EventPlayer::GetRewardSaveData() const { return {{"GotReward", GotReward ? 1 : 0}}; }
