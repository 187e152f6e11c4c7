/*
 * Follows the records of owned cards and heroes through their life: creation at a level set by
 * rarity, copies gathered, levels bought with coins, and the attributes, cooldowns and critical
 * damage that result. Records built by hand test the limits, while the player's own records show
 * that an upgrade outlives a restart. Coins, skills and the card collection are static player
 * data, so a test sets the coins before it buys.
 */
#include "core/json.h"
#include "gamedata/card_data.h"
#include "gamedata/deck.h"
#include "gamedata/definitions.h"
#include "gamedata/hero_data.h"
#include "gamedata/player_data.h"
#include "modifiers/skills/economic_modifiers.h"
#include "modifiers/skills/player_skills.h"
#include "modifiers/skills/skills_database.h"
#include "support/game_test.h"

namespace {

// The rarity is the one member given, and the rest of the card keeps its defaults.
Card CardOf(const std::string& rarity) { return FromJson<Card>(R"({"_rarity": ")" + rarity + "\"}"); }

struct HalfPrice : SkillSystem::Effects::IEffectModifier,
                   SkillSystem::Effects::Economic::IEffectCardsLevelUpCostModifier {
  int GetCost(int coins) const override { return coins / 2; }
};

class Collection : public GameTest {
 protected:
  const Card common = CardOf("COMMON");
  const Card rare = CardOf("RARE");
  const Card epic = CardOf("EPIC");
  const Card legendary = CardOf("LEGENDARY");
};

TEST_F(Collection, ARecordBeginsAtItsRaritysLevelAndALoadedOneIsBroughtIntoRange) {
  const CardData fresh(rare, true);
  EXPECT_EQ(std::tuple(fresh.PublicLevel(), fresh.Points, fresh.PointsToUpgrade(), fresh.GetLevelUpCost(),
                       fresh.CriticalDamage),
            std::tuple(3, 1, 2, 50, 15));

  // Each number is out of range and is brought to the nearest allowed one: level 20 to 14, points
  // -4 to 0, cooldown 9 to 2.
  const CardData high(common, 20, -4, true, 9);
  EXPECT_EQ(std::tuple(high.Level, high.Points, high.DropCooldown, high.CriticalDamage), std::tuple(14, 0, 2, 82));
  EXPECT_EQ(CardData(epic, 0, 0, true, 0).Level, 4);
  EXPECT_EQ(CardData(epic, 9, true).CriticalDamage, 0);
}

TEST_F(Collection, ALevelTakesExactlyItsCopiesAndCoins) {
  CardData card(legendary, 6, 3, true, 0);
  // One coin short: the copies suffice, so CanUpgrade holds, yet LevelUp must change neither the
  // record nor the coins.
  PlayerData::Coins = 1999;
  EXPECT_TRUE(card.CanUpgrade());
  EXPECT_FALSE(card.CanUpgradeAndHaveMoney());
  card.LevelUp();
  EXPECT_EQ(std::tuple(card.Level, card.Points, PlayerData::Coins), std::tuple(6, 3, 1999));

  // The level costs 2000 coins and two of the three copies, so one copy is left over.
  PlayerData::Coins = 2000;
  card.LevelUp();
  EXPECT_EQ(std::tuple(card.Level, card.Points, card.CriticalDamage, PlayerData::Coins), std::tuple(7, 1, 40, 0));
}

TEST_F(Collection, NoLevelIsSoldAtTheTopWithoutCopiesOrToAnOpponent) {
  // Coins are plentiful, so a refusal must come from the top level, the missing copy or the record
  // being an opponent's.
  PlayerData::Coins = 5'000'000;
  CardData top(common, 14, 800'000, true, 0);
  CardData lacking(legendary, 6, 1, true, 0);
  CardData enemy(common, 0, true);
  HeroData enemyHero(Definitions::Instance->HeroOf(HeroType::QUEEN), 0, true);
  enemy.AddCardPoints(10, true);
  enemyHero.AddHeroPoints(10, true);

  for (CardData* card : {&top, &lacking, &enemy}) card->LevelUp();
  enemyHero.LevelUp();
  EXPECT_EQ(std::tuple(top.Level, lacking.Level, enemy.Level, enemyHero.Level), std::tuple(14, 6, 0, 0));
  EXPECT_EQ(PlayerData::Coins, 5'000'000);
  EXPECT_FALSE(top.CanUpgrade());
}

TEST_F(Collection, SkillsLowerThePriceInTurnAndTheUpgradeIsSaved) {
  for (const int skill : {0, 1}) PlayerData::Skills->Skills[skill]->EffectModifier = std::make_shared<HalfPrice>();
  // The modifiers were replaced behind the database's back, so what it has cached is dropped
  // before a price is asked.
  SkillSystem::SkillsDatabase::ClearCache();
  PlayerData::Coins = 30;
  HeroData& hero = *PlayerData::AllHeroes.front();
  hero.Level = 3;
  hero.AddHeroPoints(20, false);
  // Both skills apply, the second to the first one's result: a price of 100 would go to 50, then
  // 25.
  EXPECT_EQ(hero.GetLevelUpCost(), 25);
  hero.LevelUp();
  Frames();

  // The records are looked up again after the restart, as the check is on what was saved: level 4
  // and 30 - 25 = 5 coins.
  Restart();
  EXPECT_EQ(PlayerData::AllHeroes.front()->Level, 4);
  EXPECT_EQ(PlayerData::Coins, 5);
}

TEST_F(Collection, CopiesUnlockAndSaturateAndADropCoolsDownInTwoOpenings) {
  CardData card(common, false);
  // Two additions of 2,000,000,000 pass the largest int, where the count must stop instead of
  // wrapping round to a negative one.
  for (int i = 0; i < 2; ++i) card.AddCardPoints(2'000'000'000, true);
  EXPECT_TRUE(card.IsUnlocked);
  EXPECT_EQ(card.Points, std::numeric_limits<int>::max());

  card.OnDropped();
  for (const int left : {1, 0, 0}) {
    card.OnDropSkipped();
    EXPECT_EQ(card.DropCooldown, left);
  }
}

TEST_F(Collection, AttributesAndCooldownsFollowTheLevel) {
  const Card::Attribute shot{.Value = 20, .GlobalUpgradePerLevel = 3};
  // An epic record starts at level 4, so level 6 adds two steps: 20 + 2 * 3.
  EXPECT_FLOAT_EQ(CardData(epic, 6, true).GetAttributeValue(shot), 26);

  const auto hero =
      FromJson<Hero>(R"({"_rarity": "EPIC", "_cooldown": 3, "_cooldownReducePerLevel": 0.5, "Attributes": [
      {"_value": 10, "_upgradePerLevel": 2}, {"_value": 10, "_upgradePerLevel": 2, "SkipUpgradeOnStartLevels": true}]})");
  const HeroData fresh(hero, true);
  // These steps count from level 0, so a fresh epic hero already has four: 10 + 4 * 2. With
  // SkipUpgradeOnStartLevels the same four add nothing.
  EXPECT_FLOAT_EQ(fresh.GetAttributeValue(hero.Attributes[0]), 18);
  EXPECT_FLOAT_EQ(fresh.GetAttributeValue(hero.Attributes[1]), 10);
  EXPECT_FLOAT_EQ(fresh.GetCooldown(), 1);
  // Nine steps of 0.5 would take 3 below zero, so the cooldown stops at 0.1.
  EXPECT_FLOAT_EQ(HeroData(hero, 9, true).GetCooldown(), 0.1f);
}

TEST_F(Collection, CriticalDamageCountsEveryOwnedCardUnlessItIsConstant) {
  Deck deck = PlayerData::CurrentDeck();
  EXPECT_FLOAT_EQ(deck.GetTotalCriticalDamage(), 125);
  // The deck itself is not touched: the total is worked out anew from the owned cards, and the new
  // one brings 35.
  PlayerData::AllCards.at(static_cast<int>(CardType::SABOTAGE))->AddCardPoints(1, false);
  EXPECT_FLOAT_EQ(deck.GetTotalCriticalDamage(), 160);

  deck.SetConstantCrit(250);
  EXPECT_FLOAT_EQ(deck.GetTotalCriticalDamage(), 250);
  EXPECT_FLOAT_EQ(Deck().GetTotalCriticalDamage(), 100);
}

}  // namespace
