/*
 * Checks the skill effects in three places: the economy outside a match, the numbers used within
 * one, and the saved progress and points of the player. Have puts chosen effects into the learnt
 * skills, after which SkillsDatabase::Modify folds them for the economy and StartMatch takes them
 * into the match. The later tests use the real tree and its prices, and the last feeds broken
 * content to the parsers and the validation.
 */
#include "core/json.h"
#include "gamedata/player/player_timing.h"
#include "gamedata/player_data.h"
#include "gamedata/save/local_save_manager.h"
#include "modifiers/skills/economic_modifiers.h"
#include "modifiers/skills/in_game_skills.h"
#include "modifiers/skills/player_skills.h"
#include "modifiers/skills/skills_data.h"
#include "modifiers/skills/skills_database.h"
#include "modifiers/skills/skills_settings.h"
#include "shell/localization_manager.h"
#include "support/match_test.h"

namespace {

using namespace SkillSystem;
using namespace SkillSystem::Effects::Economic;
using enum EffectType;
using Location::Save::SkillsData;

class SkillsTest : public MatchTest {
 protected:
  // One effect to install: value becomes its main attribute and extras its further attributes, in
  // the order given.
  struct Numbers {
    EffectType type;
    float value;
    std::vector<float> extras;
  };

  static PlayerSkills& Learnt() { return *PlayerData::Skills; }
  static const ISkill& SkillOf(std::string_view id) { return *SkillsDatabase::GetSkillById(id); }
  static int LevelOf(std::string_view id) { return Learnt().ProgressOf(SkillOf(id)).Level; }

  // Replaces the player's skills by these effects, so that no test depends on the tuning.
  static void Have(const std::vector<Numbers>& effects) {
    // Slot i takes effect i, so the order of the list is the order of folding. The loop writes
    // into skills that already exist, so a list must not be longer than the tree.
    Learnt().Skills.resize(effects.size());
    for (std::size_t i = 0; i < effects.size(); ++i) {
      EffectData data{.Type = effects[i].type, .mainAttribute = {.Value = effects[i].value}};
      for (const float extra : effects[i].extras) data.attributes.push_back({.Value = extra});
      Learnt().Skills[i]->EffectModifier = data.CreateModifierInstance();
    }
    // Modify may otherwise still answer from the modifiers it gathered before the change.
    SkillsDatabase::ClearCache();
  }
};

TEST_F(SkillsTest, TheEconomyFoldsInTreeOrderAndTruncatesAfterEveryStep) {
  Have({{CardsLevelUpCostDecrease, 12.5f},
        {CardsLevelUpCostDecrease, 50},
        {MatchRewardCoinsIncrease, 25.9f},
        {MatchRewardCoinsIncrease, 50},
        {RuneCraftDurationDecrease, 25},
        {MoneyBoxCapacityIncrease, 2.9f},
        {FriendshipPointsPVEIncrease, 50},
        {NewCardsChestsDropChanceIncrease, 25.5f},
        {PVEandSoloMatchesAvailableGamesCountIncrease, 1},
        {PVEandSoloMatchesAvailableGamesCountIncrease, 2}});
  // 1003 less 12.5% is 877.625, cut to 877, and half of that is 438.5, cut to 438.
  EXPECT_EQ(SkillsDatabase::Modify(&IEffectCardsLevelUpCostModifier::GetCost, 1003), 438);
  // The other order gives 5, and so does truncating once.
  EXPECT_EQ(SkillsDatabase::Modify(&IEffectMatchCoinsRewardModifier::GetCoinsReward, 3), 4);
  // The 25.9 counts as 25: 1000 * 1.25 * 1.5 = 1875, where the full fraction would give 1888.
  EXPECT_EQ(SkillsDatabase::Modify(&IEffectMatchCoinsRewardModifier::GetCoinsReward, 1000), 1875);
  EXPECT_EQ(SkillsDatabase::Modify(&IEffectCraftingTimeModifier::GetCraftingTime, 101), 75);
  EXPECT_EQ(SkillsDatabase::Modify(&IEffectMoneyBoxMaxStarsModifier::GetMoneyBoxMaxStars, 10), 12);
  EXPECT_EQ(SkillsDatabase::Modify(&IEffectFriendshipPointsModifier::GetPoints, 7), 10);
  // The percentage is cut to 25 and added as 0.25, while the chance itself stays a fraction.
  EXPECT_EQ(SkillsDatabase::Modify(&IEffectNewCardsChestDropChanceModifier::GetChance, 0.5f), 0.75f);
  EXPECT_EQ(SkillsDatabase::Modify(&IEffectPveAndSoloGamesModifier::GetGamesCount, 5), 8);
}

TEST_F(SkillsTest, AMatchTakesTheLastSkillOfEachKindForItsOwnerOnly) {
  Have({{DamageAmplify, 900},
        {DamageAmplify, 25},
        {DamageAmplifyDependingOnRank, 50, {3, 4}},
        {MonstersMoveSpeedDecrease, 25},
        {AttackSpeedAmplify, 50},
        {CriticalChanceAmplify, 3},
        {CriticalDamageAmplify, 40},
        {MonsterHealthDecrease, 75},
        {DamageToBossesAmplify, 50},
        {StartManaIncrease, 30.9f},
        {CardManacostDecrease, 12.5f},
        {MonsterKillPlusManaAmplify, 25},
        {MonsterCritKillPlusMana, 7},
        {MergingCardsPlusManaChance, 100, {50}},
        {MergingCardsPlusManaAlways, 4}});
  StartMatch();
  InGameSkills& skills = Game::Player->Skills();
  // The last DamageAmplify wins, so 900 is ignored and 25 gives 125. Field levels 3 and 4, both
  // named in the extras, add 50 more to the same base: 100 * (1 + 0.25 + 0.5) = 175, not 125 *
  // 1.5.
  for (const auto& [fieldLevel, damage] : {std::pair(2, 125), {3, 175}, {4, 175}, {5, 125}}) {
    EXPECT_EQ(skills.GetCardDamage(100, fieldLevel), damage);
  }
  EXPECT_EQ(skills.GetMoveSpeed(100), 75);
  // The attack speed is taken off the cooldown as a percentage; 100 / 1.5 would give 66.
  EXPECT_EQ(skills.GetCooldown(100), 50);
  EXPECT_EQ(skills.GetCritChance(5), 8);
  // Added as plain points, since 40% more would make 280.
  EXPECT_EQ(skills.GetCritDamage(200), 240);
  EXPECT_EQ(skills.GetMonsterHealth(100), 25);
  EXPECT_EQ(skills.GetDamageToBoss(100), 150);
  EXPECT_EQ(skills.GetInitialManaAmount(100), 130);
  EXPECT_EQ(skills.GetCardManaCost(10), 8);
  EXPECT_EQ(skills.GetManaForKillingMonster(10), 12);
  EXPECT_EQ(Game::Enemy->Skills().GetCardDamage(100, 3), 100);

  Game::Player->SetEnergy(0);
  skills.OnCardsMerged();
  // A merge pays 50 from the chance of 100% and 4 from the skill that always pays. The critical
  // kill then adds 7.
  EXPECT_EQ(Game::Player->Energy, 54);
  skills.GiveManaForKillingMonsterWithCrit();
  EXPECT_EQ(Game::Player->Energy, 61);
}

TEST_F(SkillsTest, EqualityIgnoresSkills) {
  Have({{DamageAmplify, 25}});
  StartMatch({.mode = GameModeType::EQUALITY});
  // The learnt skill would make this 125 in another mode.
  EXPECT_EQ(Game::Player->Skills().GetCardDamage(100, 1), 100);
}

TEST_F(SkillsTest, TheManaIncomeRunsOnlyWhileTheMatchDoes) {
  Have({{PlusManaPerInterval, 5, {10}}});
  StartMatch();
  Game::Player->SetEnergy(0);
  // Five mana come every ten seconds, so 21 seconds pay twice and leave the timer one second into
  // its third interval.
  Wait(21);
  EXPECT_EQ(Game::Player->Energy, 10);
  Game::FreezeObjects();
  // Enough to complete the third interval if frozen time counted. The ten seconds after it then
  // pay exactly once.
  Wait(11);
  EXPECT_EQ(Game::Player->Energy, 10);
  Game::UnfreezeObjects();
  Wait(10);
  EXPECT_EQ(Game::Player->Energy, 15);
}

TEST_F(SkillsTest, OnlyThePlayersOwnLevelsMoveTheGameLimits) {
  const ISkill& skill = SkillOf("extra_games");
  const int before = PlayerData::Timings->MaxPVEGamesCount;
  // The progress of an opponent has the same skill and effect, but must not reach the limits kept
  // in the player's timings.
  SkillProgress(skill, SkillProgress::Learner::Opponent).LevelUp();
  EXPECT_EQ(PlayerData::Timings->MaxPVEGamesCount, before);

  const int price = skill.GetLevelUpPrice(0) + skill.GetLevelUpPrice(1);
  // Pays for two levels with one point to spare, so the third try must neither raise the level nor
  // take that point.
  Learnt().Points = price + 1;
  for (int tries = 0; tries < 3; ++tries) Learnt().LevelUpSkill(skill);
  EXPECT_EQ(Learnt().Points, 1);
  EXPECT_EQ(PlayerData::Timings->PVEGamesAvailable, before + 2);
  // Shows that the raised limit also holds after the saved skills are loaded again, not only at
  // the moment of learning.
  Restart();
  EXPECT_EQ(PlayerData::Timings->MaxPVEGamesCount, before + 2);
  Learnt().ResetAllSkills();
  EXPECT_EQ(Learnt().Points, price + 1);
  EXPECT_EQ(PlayerData::Timings->PVEGamesAvailable, before);
}

TEST_F(SkillsTest, AnOddSaveLosesNothing) {
  // An id the tree does not have, a negative level and a level far above the top.
  const SkillsData saved{.SaveExists = true, .Skills = {{"gone", 2}, {"damage", -4}, {"extra_games", 99}}};
  LocalSaveManager::EncodeAndSaveObject(saved, LocalSaveManager::SkillsPath);
  // The save is only on disk so far; it takes effect when PlayerSkills is constructed below.
  EXPECT_EQ(SkillsDatabase::Modify(&IEffectPveAndSoloGamesModifier::GetGamesCount, 0), 0);
  PlayerData::Skills = std::make_unique<PlayerSkills>();
  // Level 99 acts as the top level, which gives 3 games.
  EXPECT_EQ(SkillsDatabase::Modify(&IEffectPveAndSoloGamesModifier::GetGamesCount, 0), 3);
  Learnt().Save(false);
  Restart();
  EXPECT_EQ(Learnt().Points, 0);
  EXPECT_EQ(LevelOf("damage"), 0);
  // The level is kept as saved, through a save and a restart, although its effect and its refund
  // stop at the top. The negative one reads as 0.
  EXPECT_EQ(LevelOf("extra_games"), 99);
  Learnt().ResetAllSkills();
  // Three levels are paid back, not 99, and the unknown and the negative entry add nothing.
  EXPECT_EQ(Learnt().Points, 3 * SkillOf("extra_games").GetLevelUpPrice(0));
}

TEST_F(SkillsTest, TheDaysVideosComeBackAfterMidnight) {
  const int before = Learnt().Points;
  Learnt().WatchedAdForPoints({});
  Restart();
  EXPECT_EQ(Learnt().Points, before + SkillsDatabase::Settings().pointsPerAd);
  EXPECT_EQ(Learnt().AdsWatchedToday, 1);
  EXPECT_EQ(Learnt().LastAdWatchDate, DateTime::Now().Date());
  // Moves the last video to yesterday instead of the clock to tomorrow. The check then clears the
  // count of the day but keeps the total.
  Learnt().LastAdWatchDate = Learnt().LastAdWatchDate.AddDays(-1);
  Learnt().CheckAdsDate(false);
  EXPECT_EQ(Learnt().AdsWatchedToday, 0);
  EXPECT_EQ(Learnt().AdsWatchedTotal, 1);
}

TEST_F(SkillsTest, TheTreeHasEveryEffectNeutralAtFirstAndTranslated) {
  std::set<EffectType> types;
  for (const ISkill* skill : SkillsDatabase::AllSkills()) {
    // The insertion fails on a repeated type, so no two skills may share one. With the count of 22
    // below, the tree has 22 different effects.
    EXPECT_TRUE(types.insert(skill->GetEffect(0).Type).second) << skill->Id;
    EXPECT_EQ(skill->GetEffect(0).MainAttribute().Value, 0) << skill->Id;
    for (const std::string& key : {skill->Name, skill->Description, skill->GetEffect(1).MainAttribute().Name}) {
      // Getting the key itself back means that it has no translation.
      EXPECT_NE(LocalizationManager::GetTranslate(key), key);
    }
  }
  EXPECT_EQ(types.size(), 22);
}

TEST(SkillsContentTest, BadContentIsRefused) {
  // An unknown name, a number just past the last of the 22 types, an income with an interval of
  // zero, and a rank effect that names one rank where two are needed.
  for (const char* effect : {R"({"Type": "Telepathy"})", R"({"Type": 22})",
                             R"({"Type": "PlusManaPerInterval", "attributes": [{"Value": 0}]})",
                             R"({"Type": "DamageAmplifyDependingOnRank", "attributes": [{"Value": 1}]})"}) {
    EXPECT_ANY_THROW(FromJson<EffectData>(effect, JsonRules::Asset)) << effect;
  }
  for (const char* skill :
       {R"({"levels": [{"Price": 0}]})", R"({"levels": [{"Price": 1, "Effect": {"Type": "DamageAmplify"}}]})"}) {
    EXPECT_ANY_THROW(FromJson<SkillData>(skill, JsonRules::Asset)) << skill;
  }
  for (const std::vector<std::string>& children : {std::vector<std::string>{}, {"missing"}, {"damage"}}) {
    // Loaded anew for each case, so that the children of this one skill are the only difference
    // from the real asset.
    auto settings = LoadAsset<SkillsSettings>("skills");
    settings.allSkills[1].childrenSkills = children;
    EXPECT_ANY_THROW(settings.Validate());
  }
}

}  // namespace
