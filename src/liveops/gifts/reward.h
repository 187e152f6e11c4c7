#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/date_time.h"
#include "core/enum_names.h"
#include "gamedata/card_type.h"
#include "gamedata/hero_type.h"
#include "gamedata/rarity.h"
#include "platform/database/database.h"

namespace PlayerRewards {

// A gift that the operators hand out through the backend: to one player under "players_data/<user id>/Rewards", or
// to everyone under "global_rewards". It grants one content, shows a caption, is meant for builds from a number on,
// and is offered only within its window of UTC dates.
class Reward {
 public:
  // The operators' tools take a caption, the gift's or the attendance bonus's, of at most so many characters: what the
  // window of a gift shows whole, without scrolling. One written by other means may be longer, and scrolls.
  static constexpr int kLongestCaption = 200;

  // What a gift grants. Every content carries all six values, whichever of them its type uses, and writes them all.
  struct Content {
    enum class RewardType { CHEST, CARD, HERO, RUNE, GOLD, CRYSTALS };
    BOOST_DESCRIBE_NESTED_ENUM(RewardType, CHEST, CARD, HERO, RUNE, GOLD, CRYSTALS)

    static constexpr int kRuneNumbers = 5;  // Within a rune rarity, counted from 1.

    Content() = default;
    // The rune number is kept within 1..kRuneNumbers; assigning the fields later keeps what is given.
    Content(RewardType type, int amount, CardRarity rarity, ::CardType cardType, ::HeroType heroType, int runeId);

    // The "Content/..." keys of a gift or bonus node. A missing or malformed type or amount throws
    // `std::invalid_argument`; the other keys fall back to their first value, and the rune number to 1.
    static Content Read(const DatabaseValue& node);
    // Adds the six "Content/..." keys.
    void Write(DatabaseChanges& changes) const;

    // The most that one content of that type may grant (see RewardRange).
    static int MostOf(RewardType type);

    // The rune's place, from 0, in the crafting database's list of runes of its rarity.
    int RuneId() const { return RawRuneId - 1; }
    bool IsChest() const { return Type == RewardType::CHEST; }
    bool IsCard() const { return Type == RewardType::CARD; }
    bool IsHero() const { return Type == RewardType::HERO; }
    bool IsRune() const { return Type == RewardType::RUNE; }
    bool IsGold() const { return Type == RewardType::GOLD; }
    bool IsCrystals() const { return Type == RewardType::CRYSTALS; }

    RewardType Type = RewardType::GOLD;
    // Chests, card or hero points, runes, coins or crystals.
    int Amount = 0;
    // The chest of that rarity (COMMON is the usual chest), or the rune's rarity (COMMON and MYTHICAL are USUAL).
    CardRarity Rarity = CardRarity::COMMON;
    ::CardType CardType = ::CardType::FIRE;
    ::HeroType HeroType = ::HeroType::QUEEN;
    int RawRuneId = 1;
  };

  // Dates in Unix milliseconds. A new gift gives 100 coins until `SetContent`.
  Reward(std::string id, std::string caption, int requiredVersion, std::int64_t startMs, std::int64_t endMs,
         bool taken);

  // A gift node under its key, which is the gift's id whatever its "Id" says. Nothing when it is meant for builds
  // after `build`, however malformed the rest; without a build it is read for every build. A missing key that the
  // gift needs, or a number that does not parse, throws `std::invalid_argument`.
  static std::optional<Reward> Read(const std::string& key, const DatabaseValue& node, std::optional<int> build);

  // Strictly inside the window, by the UTC clock.
  bool Ongoing() const;
  bool Ended() const;

  void SetContent(const Content& content) { RewardContent = content; }
  // UTC, as shown to the operator.
  void SetStartDate(DateTime date) { Start = date; }
  void SetEndDate(DateTime date) { End = date; }
  void OnRewardTaken() { Taken = true; }

  // The node's keys, to be written as one partial update of the gift's node.
  DatabaseChanges GetSaveData() const;

  Content RewardContent{Content::RewardType::GOLD, 100, CardRarity::COMMON, ::CardType::FIRE, ::HeroType::QUEEN, 1};
  std::string Id;
  std::string CaptionKey;
  bool Taken = false;
  int RequiredGameVersion = 0;  // The oldest build that may see it.
  DateTime Start;               // UTC.
  DateTime End;                 // UTC.
};

}  // namespace PlayerRewards
