/*
 * Reads the "quests" asset into a DatabaseAsset and copies its pools, counts and daily gifts into
 * the class-wide fields of Database. Each pool entry is a TemplateEntry, an object with one slot
 * for each kind of quest, and Kind turns the filled slot into a plain Template pointer with its
 * name. The Validate methods hold the rules that the asset has to meet, and both rely on Kind, so
 * an entry with no kind or with two is refused there as well. Once the constructor has run, the
 * asset is dropped and the pools keep the templates alive.
 */
#include "progression/quests/quests_database.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <set>
#include <string_view>

#include "core/json.h"
#include "core/reset_each_run.h"
#include "progression/quests/quest_kinds.h"

namespace Quests {

namespace {

// A quest of a pool, written as {"KindName": {its fields}}: exactly one member is given.
struct TemplateEntry {
  // Each member bears the name of its own type, so the types are written with Quests:: in front;
  // unqualified, the name would mean the member inside this struct.
  std::shared_ptr<Quests::BreakRunesToFragments> BreakRunesToFragments;
  std::shared_ptr<Quests::CastCards> CastCards;
  std::shared_ptr<Quests::CollectStars> CollectStars;
  std::shared_ptr<Quests::CompleteAllQuests> CompleteAllQuests;
  std::shared_ptr<Quests::CompleteWaves> CompleteWaves;
  std::shared_ptr<Quests::CraftCard> CraftCard;
  std::shared_ptr<Quests::EarnGold> EarnGold;
  std::shared_ptr<Quests::EarnMana> EarnMana;
  std::shared_ptr<Quests::KillBosses> KillBosses;
  std::shared_ptr<Quests::KillUnits> KillUnits;
  std::shared_ptr<Quests::LastGameTime> LastGameTime;
  std::shared_ptr<Quests::LevelUpCards> LevelUpCards;
  std::shared_ptr<Quests::MaxCardsFieldLevel> MaxCardsFieldLevel;
  std::shared_ptr<Quests::MergeCards> MergeCards;
  std::shared_ptr<Quests::OpenChests> OpenChests;
  std::shared_ptr<Quests::PlayGames> PlayGames;
  std::shared_ptr<Quests::PlayGamesWithCardPowerups> PlayGamesWithCardPowerups;
  std::shared_ptr<Quests::SpendMana> SpendMana;
  std::shared_ptr<Quests::WatchAds> WatchAds;
  std::shared_ptr<Quests::WatchEqualityAds> WatchEqualityAds;

  // Kind walks the members that are described for this struct, so a new kind of quest needs both a
  // field above and a place in this list.
  RECORD(TemplateEntry, BreakRunesToFragments, CastCards, CollectStars, CompleteAllQuests, CompleteWaves, CraftCard,
         EarnGold, EarnMana, KillBosses, KillUnits, LastGameTime, LevelUpCards, MaxCardsFieldLevel, MergeCards,
         OpenChests, PlayGames, PlayGamesWithCardPowerups, SpendMana, WatchAds, WatchEqualityAds)

  // The one kind that is given, with its name.
  std::pair<std::string_view, std::shared_ptr<const Template>> Kind() const {
    std::pair<std::string_view, std::shared_ptr<const Template>> found;
    int given = 0;
    // Visits the slots in turn and keeps the last filled one. An entry with PlayGames and EarnGold
    // ends with a count of 2, and an empty one with 0 and a null pointer; the check below accepts
    // neither.
    boost::mp11::mp_for_each<boost::describe::describe_members<TemplateEntry, boost::describe::mod_public>>(
        [&](auto member) {
          if (const auto& kind = this->*member.pointer) {
            found = {member.name, kind};
            ++given;
          }
        });
    Require(given == 1, "a quest names exactly one kind, such as {\"PlayGames\": {...}}");
    return found;
  }

  void Validate() const {
    // Kind comes first because the checks below read through the pointer, which is null in an
    // entry without a kind.
    const auto [name, quest] = Kind();
    Require(quest->TargetValue() > 0, fmt::format("{} \"{}\": the target must be above 0", name, quest->Id));
    Require(!quest->_descriptionKey.empty(), fmt::format("{} \"{}\": the _descriptionKey is missing", name, quest->Id));
    // Checked for every quest, whether or not it pays runes.
    Require(quest->Rune.Number >= 1, fmt::format("{} \"{}\": runes are numbered from 1", name, quest->Id));
  }
};

// The kinds whose events an equality event passes on to its quests.
constexpr std::array<std::string_view, 10> kEqualityKinds = {
    "PlayGames",  "CompleteWaves", "EarnMana",   "LastGameTime",     "PlayGamesWithCardPowerups",
    "KillBosses", "CastCards",     "MergeCards", "WatchEqualityAds", "CompleteAllQuests"};

// The field names are the keys of the JSON file, so renaming one here means renaming it there. The
// counts start from the same values as the fields of Database.
struct DatabaseAsset {
  std::vector<TemplateEntry> _allQuests;
  std::vector<TemplateEntry> _equalityQuests;
  std::vector<TemplateEntry> weeklyQuests;
  TemplateEntry _firstWinQuest;
  int _defaultQuestsCount = 4;
  int _questsCountWithBonus = 6;
  int weeklyQuestsCount = 4;
  int _dailyRewardsCount = 3;
  int _defaultResetsCount = 3;
  int adsRequiredForChest = 10;
  std::vector<ShopItemData> dailyRewards;

  RECORD(DatabaseAsset, _allQuests, _equalityQuests, weeklyQuests, _firstWinQuest, _defaultQuestsCount,
         _questsCountWithBonus, weeklyQuestsCount, _dailyRewardsCount, _defaultResetsCount, adsRequiredForChest,
         dailyRewards)

  void Validate() const {
    Require(_defaultQuestsCount >= 1 && _questsCountWithBonus >= _defaultQuestsCount,
            "_questsCountWithBonus must be at least _defaultQuestsCount, which must be at least 1");
    // The larger list has to be filled without repeating a quest: with the counts 4 and 6, the
    // pool needs 6 entries even for players who see only 4.
    Require(std::ssize(_allQuests) >= _questsCountWithBonus,
            "_allQuests must hold at least _questsCountWithBonus quests");
    Require(
        std::ranges::count(_allQuests, "CompleteAllQuests", [](const auto& entry) { return entry.Kind().first; }) <= 1,
        "_allQuests may hold one CompleteAllQuests at most");
    Require(weeklyQuestsCount >= 1 && std::ssize(weeklyQuests) >= weeklyQuestsCount,
            "weeklyQuests must hold at least weeklyQuestsCount quests, which must be at least 1");
    // The views point into the Ids of the templates, which the entries keep alive for the whole
    // loop.
    std::set<std::string_view> ids;
    for (const TemplateEntry& entry : _equalityQuests) {
      const auto [name, quest] = entry.Kind();
      Require(std::ranges::find(kEqualityKinds, name) != kEqualityKinds.end(),
              fmt::format("_equalityQuests: an equality event never counts for {}", name));
      // The insertion fails on an Id that is already in the set, so one expression finds both
      // empty and repeated Ids.
      Require(!quest->Id.empty() && ids.insert(quest->Id).second,
              fmt::format("_equalityQuests: the Id \"{}\" is empty or given twice", quest->Id));
    }
    Require(_defaultResetsCount >= 0 && adsRequiredForChest >= 1,
            "_defaultResetsCount cannot be negative, nor adsRequiredForChest below 1");
    // An exact match, so that any index below DailyRewardsCount has a gift.
    Require(std::ssize(dailyRewards) == _dailyRewardsCount, "dailyRewards must have _dailyRewardsCount entries");
    for (const ShopItemData& gift : dailyRewards) {
      using Resource = ShopItemData::ResourceType;
      const Resource type = gift.Type();
      // These are the types that QuestsDailyReward::Click knows how to grant. A new one needs a
      // case there and in its constructor before it is allowed here.
      Require(type == Resource::COINS || type == Resource::CRYSTALS || type == Resource::CARD_COMMON,
              "dailyRewards: a gift grants COINS, CRYSTALS or CARD_COMMON");
      Require(gift.Amount() > 0, "dailyRewards: a gift grants at least 1");
    }
  }
};

// Keeps the order of the asset, so a quest's index in the pool is its index in the file, which is
// what saves refer to.
TemplateList TemplatesOf(const std::vector<TemplateEntry>& entries) {
  TemplateList templates;
  for (const TemplateEntry& entry : entries) templates.push_back(entry.Kind().second);
  return templates;
}

// Names the same eleven fields that the constructor below fills; a field added to one list belongs
// in the other.
const ResetEachRun reset(Database::AllQuests, Database::EqualityQuests, Database::WeeklyQuests, Database::FirstWinQuest,
                         Database::DefaultQuestsCount, Database::QuestsCountWithBonus, Database::WeeklyQuestsCount,
                         Database::DailyRewardsCount, Database::DefaultResetsCount, Database::AdsRequiredForChest,
                         Database::DailyRewards);

}  // namespace

// Assigns rather than appends, so creating the component again replaces the pools instead of
// doubling them.
Database::Database() {
  const auto asset = LoadAsset<DatabaseAsset>("quests");
  AllQuests = TemplatesOf(asset._allQuests);
  EqualityQuests = TemplatesOf(asset._equalityQuests);
  WeeklyQuests = TemplatesOf(asset.weeklyQuests);
  FirstWinQuest = asset._firstWinQuest.Kind().second;
  DefaultQuestsCount = asset._defaultQuestsCount;
  QuestsCountWithBonus = asset._questsCountWithBonus;
  WeeklyQuestsCount = asset.weeklyQuestsCount;
  DailyRewardsCount = asset._dailyRewardsCount;
  DefaultResetsCount = asset._defaultResetsCount;
  AdsRequiredForChest = asset.adsRequiredForChest;
  DailyRewards = asset.dailyRewards;
}

// Leaves the class-wide fields as they are.
Database::~Database() = default;

}  // namespace Quests
