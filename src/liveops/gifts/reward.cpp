/*
 * Converts gift records between database nodes and `Reward`, and tells from the clock whether a
 * gift runs or has ended. `Content` holds the part that gifts share with the attendance bonus, so
 * both read and write the same "Content/..." keys.
 */
#include "liveops/gifts/reward.h"

#include <algorithm>

#include "gamedata/reward_ranges.h"
#include "platform/database/database_value.h"

namespace PlayerRewards {
namespace {

using Content = Reward::Content;

// A name that is missing or that names no value gives the first value.
template <class E>
E EnumAt(const DatabaseValue& node, std::string_view key) {
  const std::optional<std::string> name = node.TryText(key);
  return name ? ParseEnum<E>(*name).value_or(E()) : E();
}

}  // namespace

// The rune number is forced into 1 to `kRuneNumbers`: a missing "Content/RuneId" is read as 0 and
// becomes 1.
Content::Content(RewardType type, int amount, CardRarity rarity, ::CardType cardType, ::HeroType heroType, int runeId)
    : Type(type),
      Amount(amount),
      Rarity(rarity),
      CardType(cardType),
      HeroType(heroType),
      RawRuneId(std::clamp(runeId, 1, kRuneNumbers)) {}

int Content::MostOf(RewardType type) { return RewardRange::MostOf(type); }

Content Content::Read(const DatabaseValue& node) {
  // Type and amount are required, while the other fields fall back to defaults. A type that is
  // present but names no known value becomes a chest.
  const std::string type = node.Text("Content/Type");
  const int amount = node.Int("Content/Amount");
  return {ParseEnum<RewardType>(type).value_or(RewardType::CHEST),
          amount,
          EnumAt<CardRarity>(node, "Content/Rarity"),
          EnumAt<::CardType>(node, "Content/Card"),
          EnumAt<::HeroType>(node, "Content/Hero"),
          node.TryInt("Content/RuneId").value_or(0)};
}

// Writes all six fields whatever the type is, so a changed type leaves no stale values from the
// earlier content.
void Content::Write(DatabaseChanges& changes) const {
  changes["Content/Type"] = std::string(EnumName(Type));
  changes["Content/Amount"] = std::to_string(Amount);
  changes["Content/Rarity"] = std::string(EnumName(Rarity));
  changes["Content/Card"] = std::string(EnumName(CardType));
  changes["Content/Hero"] = std::string(EnumName(HeroType));
  changes["Content/RuneId"] = std::to_string(RawRuneId);
}

Reward::Reward(std::string id, std::string caption, int requiredVersion, std::int64_t startMs, std::int64_t endMs,
               bool taken)
    : Id(std::move(id)),
      CaptionKey(std::move(caption)),
      Taken(taken),
      RequiredGameVersion(requiredVersion),
      Start(DateTime::FromUnixMilliseconds(startMs)),
      End(DateTime::FromUnixMilliseconds(endMs)) {}

std::optional<Reward> Reward::Read(const std::string& key, const DatabaseValue& node, std::optional<int> build) {
  const int version = node.Int("AppVersion");
  // Checked before the other fields, so a record for a newer build may have a shape that this one
  // could not read.
  if (build && version > *build) return std::nullopt;
  node.Text("Id");  // Required, though the key is what names the gift.
  // Only the text "1" counts as taken; a missing "Taken" means that the gift is still to be
  // collected.
  Reward gift(key, node.Text("Caption"), version, node.Int64("Start"), node.Int64("End"), node.TryText("Taken") == "1");
  gift.SetContent(Content::Read(node));
  return gift;
}

bool Reward::Ongoing() const {
  // The clock is read once, so both comparisons use the same moment. Both bounds are exclusive:
  // from 1000 to 2000 ms, the gift runs at 1001 but not at 1000 or 2000.
  const DateTime now = DateTime::UtcNow();
  return Start < now && now < End;
}

// Also strict: at exactly `End` the gift is neither ongoing nor ended.
bool Reward::Ended() const { return End < DateTime::UtcNow(); }

// Includes "Taken", so writing this over an existing gift also replaces its taken mark with the
// one held here.
DatabaseChanges Reward::GetSaveData() const {
  DatabaseChanges changes{{"Id", Id},
                          {"Caption", CaptionKey},
                          {"AppVersion", RequiredGameVersion},
                          {"Start", Start.ToUnixMilliseconds()},
                          {"End", End.ToUnixMilliseconds()},
                          {"Taken", Taken ? 1 : 0}};
  RewardContent.Write(changes);
  return changes;
}

}  // namespace PlayerRewards
