/*
 * Checks definitions in two ways. Small JSON records, each with one fault, show that loading or
 * checking refuses them with a message that names the field. The definitions the game ships with
 * are then walked as a whole, for what other parts rely on: fixed places in the card list, texts,
 * particle effects and the balance table of each mode.
 */
#include "gamedata/definitions.h"

#include <set>

#include "core/json.h"
#include "engine/particles/particles.h"
#include "gamedata/balance_data.h"
#include "gamedata/card.h"
#include "gamedata/hero_data.h"
#include "gamedata/hero_kinds.h"
#include "shell/localization_manager.h"
#include "support/game_test.h"

namespace {

using testing::HasSubstr;

// A kind made up for the test, with one field that is an attribute index and one that is a plain
// number. ValidateKind reads Attributes without a bounds check, so the indices must have been
// checked before it runs.
class SniperCard final : public Card {
  void ValidateKind() const override { Require(Attributes[shotAttributeID].Value > 0, "the shot must hurt"); }

  int shotAttributeID = -1;
  // With two attributes, 7 would be out of range as an index; the faultless case shows that a
  // plain number is not taken for one.
  int barrels = 7;

  DERIVED_RECORD(SniperCard, Card, shotAttributeID, barrels)
};

// What is wrong with a definition; empty when nothing is.
template <class Kind>
std::string FaultOf(const std::string& fields) {
  // Reading the JSON and checking the result may both throw, and either message is returned.
  // Another type of exception is not caught and fails the test.
  try {
    FromJson<Kind>(R"({"_sprite": "cards/wind", )" + fields + "}", JsonRules::Asset).Check(TypeOf<Kind>());
    return "";
  } catch (const std::invalid_argument& error) {
    return error.what();
  }
}

TEST(CardDefinition, AKindsIndicesAndOwnRulesAreChecked) {
  // The base to which each case is appended. Indices 0 and 1 exist, and attribute 0 has no value,
  // so pointing the shot at it breaks the kind's own rule and no other.
  const std::string shooter = R"("_hasAttack": true, "_projectile": {}, "Attributes": [{"Value": 0}, {"Value": 20}])";
  EXPECT_EQ(FaultOf<SniperCard>(shooter + R"(, "shotAttributeID": 1)"), "");

  const std::pair<std::string, std::string> faults[] = {
      {"", "shotAttributeID: there is no attribute -1"},
      {R"(, "shotAttributeID": 2)", "shotAttributeID: there is no attribute 2"},
      {R"(, "shotAttributeID": 1, "_cooldownAttributeId": 2)", "_cooldownAttributeId"},
      {R"(, "shotAttributeID": 0)", "the shot must hurt"},
      {R"(, "shotAttributeID": 1, "_rarity": "MYTHICAL")", "_rarity"},
      {R"(, "shotAttributeID": 1, "_projectile": {"_moveSpeed": 0})", "_projectile"},
  };
  for (const auto& [fields, fault] : faults) EXPECT_THAT(FaultOf<SniperCard>(shooter + fields), HasSubstr(fault));
}

TEST(HeroDefinition, IndicesAndHealthAreChecked) {
  // One attribute makes 0 the last valid index, so 1 in the next case is just past the end.
  EXPECT_EQ(FaultOf<KingHero>(R"("_health": 3, "Attributes": [{}], "_durationId": 0)"), "");
  EXPECT_THAT(FaultOf<KingHero>(R"("_health": 3, "Attributes": [{}], "_durationId": 1)"), HasSubstr("_durationId"));
  EXPECT_THAT(FaultOf<DruidHero>(R"("_health": 6)"), HasSubstr("_health"));
}

class ShippedDefinitions : public GameTest {
 protected:
  // The base class is constructed first, so the instance must be in place by the time this
  // reference is bound.
  const Definitions& all = *Definitions::Instance;
};

TEST_F(ShippedDefinitions, CardsKeepThePlacesThatSavesAndTheTutorialRelyOn) {
  // An assertion that stops the test, since the places below index the list directly, up to 59.
  ASSERT_EQ(all.AllCards().size(), 60);
  const std::map<int, std::string> places{{1, "LIGHTNING"},   {2, "WIND"},      {3, "POISON"},
                                          {22, "DAO_BLADES"}, {40, "CROSSBOW"}, {59, "SABOTAGE"}};
  for (const auto& [place, name] : places) EXPECT_EQ(EnumName(all.AllCards()[place]->Type()), name);
  EXPECT_EQ(all.CardOf(CardType::ARROW).Rarity(), CardRarity::COMMON);
  EXPECT_EQ(all.CardOf(CardType::OGRE_AXE).Rarity(), CardRarity::COMMON);

  std::array<int, 4> kindsByRarity{};
  // A rarity beyond the four counted makes at() throw instead of writing outside the array.
  for (const auto& card : all.AllCards()) ++kindsByRarity.at(static_cast<int>(card->Rarity()));
  EXPECT_THAT(kindsByRarity, testing::Each(testing::Ge(5)));
}

TEST_F(ShippedDefinitions, TheTutorialsHeroHasACooldownLeftAfterItsTenSecondDiscount) {
  const Hero& first = *all.AllHeroes().front();
  EXPECT_EQ(first.Type(), HeroType::QUEEN);
  // Taken at the highest level, where the reductions per level have added up: above 10 there, some
  // cooldown is left after the discount.
  EXPECT_GT(HeroData(first, HeroData::MaxLevel, true).GetCooldown(), 10);
}

// A missing text shows its key, and every key is plain ASCII, as no Chinese text is.
TEST_F(ShippedDefinitions, EveryTextIsInTheTableAndNoTwoCardsShareAName) {
  LocalizationManager::SetLanguage(LocalizationManager::LanguageType::CHINESE);
  std::set<std::string> texts;
  std::set<std::string> names;
  for (const auto& card : all.AllCards()) {
    // insert reports false when the name is already in the set, that is, when an earlier card has
    // it.
    EXPECT_TRUE(names.insert(card->Name()).second) << card->NameKey();
    texts.insert({card->Name(), card->Description(), card->RarityText(), card->TargetText(), card->BehaviourText()});
    for (const auto& attribute : card->Attributes) texts.insert(attribute.Name());
  }
  for (const auto& hero : all.AllHeroes()) {
    texts.insert({hero->Name(), hero->Description(), hero->AbilityName(), hero->AbilityDescription()});
    for (const auto& attribute : hero->Attributes) texts.insert(attribute.Name());
  }
  // One byte outside ASCII is enough, so digits and Latin letters may stand within a Chinese text.
  // A key shown in place of a text has none and fails.
  for (const std::string& text : texts) EXPECT_THAT(text, testing::Contains(testing::Not(testing::Truly(isascii))));
}

TEST_F(ShippedDefinitions, EveryParticleEffectThatTheyNameExists) {
  // The cast is to a reference, so it throws if the bandit's definition is of another kind. The
  // set asks for an effect once, however many cards share it.
  std::set<std::string> effects{dynamic_cast<const BanditHero&>(all.HeroOf(HeroType::BANDIT)).ExplosionAnimation()};
  for (const auto& card : all.AllCards()) {
    if (const auto& projectile = card->Projectile()) effects.insert({projectile->trail, projectile->impact});
  }
  effects.erase("");
  for (const std::string& effect : effects) EXPECT_NO_THROW(ParticleEffect::Named(effect)) << effect;
}

TEST_F(ShippedDefinitions, EachModesTableLetsItsWavesAndRewardsHappen) {
  EXPECT_FALSE(all.BalanceOf(GameModeType::PVP).ConstantWaves);
  EXPECT_GT(all.BalanceOf(GameModeType::PVE).FreeChestFrequency, 1);
  EXPECT_TRUE(all.BalanceOf(GameModeType::EQUALITY).ConstantWaves);

  const BalanceData& rogueLike = all.BalanceOf(GameModeType::ROGUE_LIKE);
  // Forced bosses go with a cooldown, which must be above zero as well.
  EXPECT_TRUE(rogueLike.ConstantWaves && rogueLike.ForceBossSpawn);
  EXPECT_GT(rogueLike.ForceBossSpawnCooldown, 0);
}

}  // namespace
