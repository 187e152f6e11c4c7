/*
 * Turns the backend's node of seasons into Content values and answers questions about level prices
 * and running time. ParseSeasons hands each child to ReadSeason, which reads the levels and their
 * rewards and lets SetData put them in order. A std::invalid_argument thrown anywhere on that path
 * drops only the season being read.
 */
#include "progression/passes/season_pass_content.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/log.h"
#include "gamedata/reward_ranges.h"
#include "platform/database/database_value.h"

namespace SeasonPass {
namespace {

using Reward = Content::LevelData::Reward;

// A name that is missing or that does not parse gives the first value.
template <class E>
E EnumAt(const DatabaseValue& node, std::string_view key) {
  const std::optional<std::string> name = node.TryText(key);
  return name ? ParseEnum<E>(*name).value_or(E()) : E();
}

// The keys of one side: "Type", "Amount" and so on after the side's prefix.
Reward ReadReward(const DatabaseValue& node, std::string_view prefix) {
  const auto key = [prefix](std::string_view name) { return std::string(prefix) + std::string(name); };
  Reward reward;
  // EnumAt would quietly turn a missing type into CHEST, so its absence is caught first. A type
  // that is present but unknown still becomes CHEST.
  if (!node.Has(key("Type"))) throw std::invalid_argument(fmt::format("There is no \"{}\"", key("Type")));
  reward.Type = EnumAt<Reward::RewardType>(node, key("Type"));
  // The upper limit depends on the type, so Type has to be read before this.
  reward.Amount = RewardRange::Within(key("Amount"), node.Int(key("Amount")), RewardRange::MostOf(reward.Type));
  reward.Rarity = EnumAt<CardRarity>(node, key("Rarity"));
  reward.CardType = EnumAt<CardType>(node, key("Card"));
  reward.HeroType = EnumAt<HeroType>(node, key("Hero"));
  // A missing number becomes 0 and is raised to 1, and 9 is lowered to 5, so RuneId() stays within
  // 0 to 4.
  reward.RawRuneId = std::clamp(node.TryInt(key("RuneId")).value_or(0), 1, Reward::kRuneNumbers);
  return reward;
}

std::vector<Content::LevelData> ReadLevels(const DatabaseValue& levels) {
  std::vector<Content::LevelData> result;
  for (const DatabaseValue::Child& child : levels.Children()) {
    if (!child.value.Exists()) continue;
    const DatabaseValue& level = child.value;
    // The level's number comes from the child's key and not from its position, so a skipped child
    // does not shift the others.
    result.push_back({.Level = DatabaseValue(child.key).Int(),
                      .Stars = level.Int("Stars"),
                      .FreeReward = ReadReward(level, "Free"),
                      .VipReward = ReadReward(level, "Vip")});
  }
  return result;
}

Content ReadSeason(const std::string& key, const DatabaseValue& node) {
  Content season;
  season.Key = key;
  season.Id = node.Text("Id");
  season.NameKey = node.Text("Name");
  season.DescriptionKey = node.Text("Description");
  season.RequiredGameVersion = node.Int("AppVersion");
  season.StartUnix = node.Int64("Start");
  season.Start = DateTime::FromUnixMilliseconds(season.StartUnix);
  season.DurationInHours = node.Int("DurationInHours");
  // The final reward's keys carry no side prefix: "Type" where a level has "FreeType". Its
  // VipReward keeps the defaults.
  const Content::LevelData finalReward{.Stars = node.Int("LastReward/Stars"),
                                       .FreeReward = ReadReward(node["LastReward"], "")};
  season.SetData(ReadLevels(node["Levels"]), finalReward);
  return season;
}

}  // namespace

std::vector<Content> Content::ParseSeasons(const DatabaseValue& node) {
  std::vector<Content> seasons;
  for (const DatabaseValue::Child& child : node.Children()) {
    if (!child.value.Has("Id")) continue;
    // One season that cannot be read would otherwise take every other season, and the whole pass, from every
    // player: it is logged and left out, as a malformed event is.
    try {
      seasons.push_back(ReadSeason(child.key, child.value));
    } catch (const std::invalid_argument& error) {
      Log::Error("[SPC]: Season \"{}\" is left out: {}", child.key, error.what());
    }
  }
  return seasons;
}

std::optional<int> Content::GetLevelStars(int level) const {
  // Takes the number of levels as the last level: with levels 1 to 30, level 31 costs the final
  // reward's stars, while level 0 is not found and gives none.
  if (level > LevelsCount()) return FinalReward.Stars;
  const auto found = std::ranges::find(Levels, level, &LevelData::Level);
  if (found == Levels.end()) return std::nullopt;
  return found->Stars;
}

void Content::SetData(std::vector<LevelData> levels, LevelData finalReward) {
  // Stable, so levels with the same number keep their listed order, and GetLevelStars finds the
  // first of them.
  std::ranges::stable_sort(levels, {}, &LevelData::Level);
  Levels = std::move(levels);
  FinalReward = finalReward;
  // Overrides whatever number the caller passed.
  FinalReward.Level = 0;
}

bool Content::Ongoing() const {
  // Read once, so both comparisons use the same moment. Both are strict: at the exact instant of
  // its end a season is neither ongoing nor ended.
  const DateTime now = DateTime::UtcNow();
  return Start < now && now < End();
}

bool Content::Ended() const { return End() < DateTime::UtcNow(); }

}  // namespace SeasonPass
