/*
 * Checks rune crafting from three sides: the content tables of runes, recipes and drop tiers, the
 * player's own collection, and the running craft with its deadline, refund and payout. The content
 * tests parse small JSON texts or look at the shipped database, while the player tests drive the
 * global crafting state of a started game and compare counts, coins and dates. Time is moved by
 * shifting the calendar, and saving is checked by restarting or by closing and reopening the game.
 * Recipes and runes are compared by address, so a pointer is only good for the database it came
 * from, and a restart brings a new one.
 */
#include "battle/game.h"
#include "core/files.h"
#include "core/json.h"
#include "core/preferences.h"
#include "gamedata/card.h"
#include "gamedata/card_data.h"
#include "gamedata/definitions.h"
#include "gamedata/player/player_timing.h"
#include "menus/tutorial/tutorial_controller.h"
#include "platform/database/database_value.h"
#include "progression/crafting/crafting_controller.h"
#include "progression/crafting/crafting_data.h"
#include "progression/crafting/crafting_database.h"
#include "progression/crafting/crafting_rewards_data.h"
#include "progression/crafting/player_crafting.h"
#include "support/player_test.h"

namespace {

using Crafting::Recipe;
using Crafting::Rune;
using MainPlayerData::PlayerCrafting;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The global pointer is read again on every call, so after a restart this gives the new database.
// A reference kept from an earlier call does not follow.
const Crafting::Database& Content() { return *Crafting::Controller::Database; }
PlayerCrafting& State() { return *PlayerData::Crafting; }
// The position is in the order of the content file, across the rarities. An index outside the list
// throws instead of reading past the end.
const Rune& RuneAt(int index) { return Content().Runes.at(index); }

// Three usual runes and one of each other rarity, with the recipes given.
std::unique_ptr<Crafting::Database> SmallDatabase(std::string_view recipes = "", std::string_view settings = "") {
  // The runes stand between the settings and the recipes, so a settings text must end with its own
  // comma, while recipes are separated by commas without one at the end. The usual rune u3 comes
  // last on purpose: it is the sixth rune, but number 2 among the usual ones.
  const std::string runes = R"("Runes": [
    {"Id": "u1", "Rarity": "USUAL", "Logo": "runes/rune_0"}, {"Id": "u2", "Rarity": "USUAL", "Logo": "runes/rune_1"},
    {"Id": "r1", "Rarity": "RARE", "Logo": "runes/rune_5"}, {"Id": "e1", "Rarity": "EPIC", "Logo": "runes/rune_10"},
    {"Id": "l1", "Rarity": "LEGENDARY", "Logo": "runes/rune_15"}, {"Id": "u3", "Rarity": "USUAL", "Logo": "runes/rune_2"}
  ])";
  return Crafting::Database::Parse("{" + std::string(settings) + runes + R"(, "Recipes": [)" + std::string(recipes) +
                                   "]}");
}

// Recipes are keyed by the exact sequence of their runes. Both recipes here use u1 twice and u2
// once, and only the order tells ICE from FIRE.
TEST(CraftingDatabase, FindsRecipesByOrderAndRewardRunesByClampedIndex) {
  const auto database = SmallDatabase(R"({"Runes": ["u1", "u2", "u1"], "Card": "ICE"},
                                        {"Runes": ["u2", "u1", "u1"], "Card": "FIRE"})");
  const Rune* u1 = database->GetRuneById("u1");
  const Rune* u2 = database->GetRuneById("u2");
  ASSERT_TRUE(u1 && u2);
  EXPECT_EQ(database->FindRecipe({u1, u2, u1})->Card, CardType::ICE);
  EXPECT_EQ(database->FindRecipe({u2, u1, u1})->Card, CardType::FIRE);
  // The same three runes in a third order match nothing, and the lookup answers with null rather
  // than with a near match.
  EXPECT_EQ(database->FindRecipe({u1, u1, u2}), nullptr);
  EXPECT_EQ(database->GetRuneById("nothing"), nullptr);

  struct Case {
    RuneRarity rarity;
    int index;
    const char* id;
  };
  // The index counts within one rarity and is pulled into its range. With three usual runes, 9
  // becomes 2 and gives u3, and -1 becomes 0 and gives u1. The single legendary rune answers to
  // index 4 too.
  for (const Case& test : {Case{RuneRarity::USUAL, 0, "u1"},
                           {RuneRarity::USUAL, 2, "u3"},
                           {RuneRarity::USUAL, 9, "u3"},
                           {RuneRarity::USUAL, -1, "u1"},
                           {RuneRarity::LEGENDARY, 4, "l1"}}) {
    EXPECT_EQ(database->GetRewardRune(test.rarity, test.index)->Id, test.id) << test.index;
  }
  // With no runes there is nothing to clamp to: the indexed lookup returns null, but the random
  // pick throws, so its callers need a rarity that has runes.
  Crafting::Database empty;
  EXPECT_EQ(empty.GetRewardRune(RuneRarity::EPIC, 0), nullptr);
  EXPECT_THROW(empty.GetRandomRune(RuneRarity::EPIC), std::logic_error);
}

TEST(CraftingDatabase, RefusesBrokenContent) {
  // Matches both the exception type and a part of its message. The parsing is wrapped in a lambda
  // because the matcher has to make the call itself to catch what it throws.
  const auto refusal = [](const char* part) { return ThrowsMessage<std::invalid_argument>(HasSubstr(part)); };
  EXPECT_THAT([] { SmallDatabase(R"({"Runes": ["u1", "u2", "x9"], "Card": "ICE"})"); }, refusal("unknown rune"));
  EXPECT_THAT([] { SmallDatabase(R"({"Runes": ["u1", "u2", "u1"], "Card": "NOT_A_CARD"})"); }, refusal("NOT_A_CARD"));
  // Two cards on one rune sequence would leave the lookup by runes without a single answer, so the
  // second recipe is refused.
  EXPECT_THAT(
      [] {
        SmallDatabase(R"({"Runes": ["u1", "u1", "u1"], "Card": "ICE"},
                                    {"Runes": ["u1", "u1", "u1"], "Card": "FIRE"})");
      },
      refusal("earlier one"));
  // One usual rune alone is not enough: parsing wants runes of the higher rarities too, and the
  // message names the first one it misses.
  EXPECT_THAT([] { Crafting::Database::Parse(R"({"Runes": [{"Id": "u1", "Rarity": "USUAL"}]})"); },
              refusal("no rune of the rarity RARE"));
  // The craft duration is divided by this multiplier while the offer runs, so zero cannot be
  // accepted.
  EXPECT_THAT([] { SmallDatabase("", R"("CraftDurationOfferMultiplier": 0, )"); }, refusal("multiplier"));
  // The value is added to the deadline when a video is used, so it has to be negative; 60 would
  // lengthen the craft.
  EXPECT_THAT([] { SmallDatabase("", R"("TimeReductionValue": 60, )"); }, refusal("take seconds away"));
  EXPECT_THAT([] { FromJson<Crafting::RewardsData>(R"({"rewards": []})", JsonRules::Asset); },
              refusal("no drop tiers"));
}

using CraftingContentTest = PlayerTest;

// What the tutorial and the daily rewards take for granted of the content that ships.
TEST_F(CraftingContentTest, ShipsARecipeForEveryCardAndWhatTheTutorialNeeds) {
  for (const auto& card : Definitions::Instance->AllCards()) {
    EXPECT_NE(Content().FindRecipeFor(card->Type()), nullptr) << card->NameKey();
  }
  // Five runes per rarity are expected, so an index from 0 to 4 within a rarity is met without
  // clamping.
  for (RuneRarity rarity : {RuneRarity::USUAL, RuneRarity::RARE, RuneRarity::EPIC, RuneRarity::LEGENDARY}) {
    EXPECT_EQ(Content().RunesOf(rarity).size(), 5);
  }
  EXPECT_LT(Content().TimeReductionValue, 0);
  EXPECT_FALSE(Values().GiveRunes);

  // The lookup is by rune order, so moving runes 0, 2 or 3 in the content file, or changing this
  // recipe, breaks the tutorial. The player here is a new one, who must already have the recipe,
  // its runes and its price.
  const Recipe* tutorial = Content().FindRecipe({&RuneAt(0), &RuneAt(2), &RuneAt(3)});
  ASSERT_NE(tutorial, nullptr);
  EXPECT_TRUE(State().IsUnlocked(*tutorial));
  EXPECT_TRUE(State().HasRunesFor(*tutorial));
  EXPECT_LE(tutorial->CraftCost, PlayerData::Coins);
  EXPECT_FALSE(tutorial->OnlyCollectedCard);
  EXPECT_EQ(State().GetRuneCount(RuneAt(4)), 5);
  // Destroying the five starting runes at position 4 has to yield enough blanks to craft one rune
  // at position 5.
  EXPECT_GE(5 * RuneAt(4).BlanksForDestroying, RuneAt(5).BlanksNeededForCrafting);
}

using RuneDropsTest = PlayerTest;

// The tiers are listed out of order on purpose, so a lookup that trusted the order of the file
// would fail. Init runs once after reading and before the first lookup.
TEST_F(RuneDropsTest, TheLongestTierReachedPaysAndFailuresRaiseTheChance) {
  auto table = FromJson<Crafting::RewardsData>(R"({"rewards": [
      {"MinimumTime": 600, "Runes": [{"RuneRarity": "EPIC", "chance": 1}]},
      {"MinimumTime": 60, "Runes": [{"RuneRarity": "USUAL", "chance": 1, "AmountRange": [2, 5]}]},
      {"MinimumTime": 300, "Runes": [{"RuneRarity": "RARE", "chance": 0.1, "escalatingChance": 0.1,
                                      "MinChanceNeeded": 0.5}]}]})",
                                               JsonRules::Asset);
  table.Init();
  // The tier with the greatest minimum not above the match time wins: 599.9 seconds still gives
  // 300, and exactly 600 gives 600. A match shorter than the lowest minimum, such as 30 seconds,
  // falls to the 60 tier rather than to none.
  for (const auto& [seconds, minimum] : {std::pair(30.0f, 60), {599.9f, 300}, {600.0f, 600}, {5000.0f, 600}}) {
    EXPECT_EQ(table.GetReward(seconds).MinimumTime, minimum) << seconds;
  }

  const auto database = SmallDatabase();
  const auto& rare = table.GetReward(300).Runes.front();
  const std::string key = Crafting::RewardsData::Reward::RuneInfo::TriesKeyOf(RuneRarity::RARE);
  EXPECT_EQ(key, "rl_rw_rare");
  // The chance is 0.1 plus 0.1 for each counted failure. The first four rolls see 0.1, 0.2, 0.3
  // and 0.4, below the 0.5 needed, so they fail whatever the random number is, and each failure is
  // counted in the preferences.
  for (int match = 0; match < 4; ++match) {
    EXPECT_TRUE(table.Roll(300, *database, false, false).empty()) << match;
    EXPECT_EQ(Preferences::GetInt(key), match + 1);
  }
  // With the third argument set, the roll leaves the count at 4 whether or not a rune falls. At
  // four failures the chance is 0.1 + 4 * 0.1 = 0.5, so the outcome is open and is not checked.
  table.Roll(300, *database, true, false);
  EXPECT_EQ(Preferences::GetInt(key), 4);
  EXPECT_FLOAT_EQ(rare.Chance(), 0.5f);
  // Nine failures bring the chance to 0.1 + 9 * 0.1 = 1, which makes the drop certain. A drop sets
  // the count back to zero. The small database has one rare rune, so it must be r1.
  Preferences::SetInt(key, 9);
  const RuneCounts dropped = table.Roll(300, *database, false, false);
  ASSERT_EQ(dropped.size(), 1);
  EXPECT_EQ(dropped[0].rune->Id, "r1");
  EXPECT_EQ(Preferences::GetInt(key), 0);

  // Without escalation nothing is counted; the least amount is taken when asked.
  const std::string usualKey = Crafting::RewardsData::Reward::RuneInfo::TriesKeyOf(RuneRarity::USUAL);
  // Even rounds ask for the least amount and must give exactly 2; odd rounds draw from 2 to 5. The
  // repetition gives a wrong bound a chance to show.
  for (int match = 0; match < 20; ++match) {
    const RuneCounts usual = table.Roll(60, *database, false, match % 2 == 0);
    ASSERT_EQ(usual.size(), 1);
    EXPECT_EQ(usual[0].rune->Rarity, RuneRarity::USUAL);
    if (match % 2 == 0) EXPECT_EQ(usual[0].count, 2);
    EXPECT_TRUE(usual[0].count >= 2 && usual[0].count <= 5);
  }
  EXPECT_FALSE(Preferences::HasKey(usualKey));
}

class PlayerCraftingTest : public PlayerTest {
 protected:
  // Fails hard if the card has no recipe, which the content test rules out for the shipped cards.
  static const Recipe& RecipeOf(CardType card) { return *Content().FindRecipeFor(card); }
  // Enough of every rune of the recipe, and the coins.
  static void Afford(const Recipe& recipe) {
    // Adds two per slot, so a rune that stands twice in the recipe gets four. The last argument
    // lets the runes in even when the collection is full. The coins are set to the exact price, so
    // a paid craft leaves zero.
    for (const Rune* rune : recipe.Runes) State().AddRuneToCollection(*rune, 2, true);
    PlayerData::Coins = recipe.CraftCost;
  }
  // Measured from the saved start and not from now, so the time that a test itself takes does not
  // change the result.
  static double SecondsToDeadline() { return (State().GetCraftDeadline() - State().CraftingStartDate).TotalSeconds(); }
};

TEST_F(PlayerCraftingTest, ANewCollectionStartsWithItsBlanksRunesAndBookAndAnOldOneKeepsItsOwn) {
  EXPECT_EQ(State().Blanks, Content().StartBlanksCount);
  for (const Rune& rune : Content().Runes) EXPECT_EQ(State().GetRuneCount(rune), rune.StartAmount) << rune.Id;
  EXPECT_EQ(State().UnlockedRecipes.size(), std::ranges::count_if(Content().Recipes, &Recipe::InitiallyUnlocked));
  EXPECT_EQ(State().TimeReductionAvailable, Content().TimeReductionUsesOerDay);
  EXPECT_FALSE(State().IsCrafting() || State().CraftingCompleted);

  std::vector<std::string> swords;
  for (const Rune* rune : RecipeOf(CardType::SWORDS).Runes) swords.push_back(rune->Id);
  // A save from an older content: the rune "gone", the recipe with "nope" and the rarity "SHINY"
  // are unknown now. Recipes are saved as lists of rune ids. Loading has to drop the unknown
  // entries one by one and keep the rest.
  CraftingData saved{.Runes = {{"usual_2", 7}, {"gone", 3}},
                     .UnlockedRecipes = {{{"nope", "usual_1", "usual_1"}}, {swords}},
                     .GotStartBlanks = true,
                     .CurrentRecipe = std::vector<std::string>{"usual_1", "gone", "usual_1"},
                     .StartDate = DateTime::Now().ToString(),
                     .Crafts = std::vector<CraftingData::RarityCrafts>{{"EPIC", 2}, {"SHINY", 1}}};
  RestartWith(saved, LocalSaveManager::CraftingPath);
  // The start blanks are marked as received, so they are not given again. In the same way a rune
  // that the save does not mention counts as zero instead of its start amount.
  EXPECT_EQ(State().Blanks, 0);
  EXPECT_EQ(State().GetRuneCount(RuneAt(1)), 7);
  EXPECT_EQ(State().GetRuneCount(RuneAt(4)), 0);
  EXPECT_EQ(State().GetTotalRunesCount(), 7);
  EXPECT_TRUE(State().IsUnlocked(RecipeOf(CardType::SWORDS)));
  // The recipes that are open from the start are joined to the saved ones: SWORDS adds one, and
  // the unknown recipe adds none.
  EXPECT_EQ(State().UnlockedRecipes.size(), std::ranges::count_if(Content().Recipes, &Recipe::InitiallyUnlocked) + 1);
  // The saved craft names an unknown rune, so no recipe can be found for it and nothing is
  // running.
  EXPECT_FALSE(State().IsCrafting());
  EXPECT_EQ(State().CompletedCraftsCount, (std::map<CardRarity, int>{{CardRarity::EPIC, 2}}));
}

// A recipe can be crafted before it is unlocked; receiving the result is what unlocks it, together
// with the card.
TEST_F(PlayerCraftingTest, ACraftTakesItsRunesAndCoinsRunsOutEvenWhileClosedAndPaysItsCards) {
  const Recipe& recipe = RecipeOf(CardType::CROSSBOW);
  ASSERT_FALSE(State().IsUnlocked(recipe));
  Afford(recipe);
  const int runesBefore = State().GetTotalRunesCount();
  State().StartCraft(recipe);
  ASSERT_TRUE(State().IsCrafting());
  EXPECT_EQ(PlayerData::Coins, 0);
  EXPECT_EQ(State().GetTotalRunesCount(), runesBefore - 3);
  EXPECT_EQ(State().GetCraftDuration(), recipe.TimeToCraft);
  // A second start during a craft must not take another three runes.
  State().StartCraft(recipe);
  EXPECT_EQ(State().GetTotalRunesCount(), runesBefore - 3);

  // The content goes with the game, and is loaded anew with it.
  const int timeToCraft = recipe.TimeToCraft;
  Close();
  // One second past the end, while the game is closed, so the completion has to be worked out on
  // loading.
  MoveCalendar(TimeSpan::FromSeconds(timeToCraft + 1));
  Open();
  const Recipe& same = RecipeOf(CardType::CROSSBOW);
  EXPECT_EQ(State().CurrentCraftRecipe, &same);
  EXPECT_TRUE(State().CraftingCompleted);
  EXPECT_FALSE(State().IsCrafting());
  // A finished craft can no longer be cancelled: no coins come back, and the result stays to be
  // received.
  State().CancelCraft();
  EXPECT_EQ(PlayerData::Coins, 0);

  CardData& card = PlayerData::CardOf(CardType::CROSSBOW);
  const int points = card.Points;
  State().ReceiveCraftingResult();
  EXPECT_TRUE(card.IsUnlocked);
  EXPECT_EQ(card.Points, points + same.Amount);
  EXPECT_TRUE(State().IsUnlocked(same));
  EXPECT_EQ(State().TotalCompletedCraftsCount, 1);
  EXPECT_EQ(State().CompletedCraftsCount.at(card.CardInfo.Rarity()), 1);
  EXPECT_EQ(State().CurrentCraftRecipe, nullptr);
  Restart();
  EXPECT_TRUE(State().IsUnlocked(RecipeOf(CardType::CROSSBOW)));
  EXPECT_EQ(State().TotalCompletedCraftsCount, 1);
  EXPECT_FALSE(State().IsCrafting() || State().CraftingCompleted);
}

TEST_F(PlayerCraftingTest, ARuneListedTwiceIsNeededTwice) {
  const auto twice = std::ranges::find_if(Content().Recipes, [](const Recipe& recipe) {
    return recipe.Runes[0] == recipe.Runes[2] || recipe.Runes[0] == recipe.Runes[1] ||
           recipe.Runes[1] == recipe.Runes[2];
  });
  ASSERT_NE(twice, Content().Recipes.end());
  // With the coins in place, only the runes can be the reason for refusing.
  PlayerData::Coins = twice->CraftCost;
  State().RunesCollection.clear();
  // Adds one entry with a count of 1 per slot, so the repeated rune gets two entries. These do not
  // add up to the two that the recipe needs, and the craft does not start.
  for (const Rune* rune : twice->Runes) State().RunesCollection.push_back({rune, 1});
  EXPECT_FALSE(State().HasRunesFor(*twice));
  State().StartCraft(*twice);
  EXPECT_FALSE(State().IsCrafting());
}

// The first base lets the object sit in a skill as its modifier, the second is what the crafting
// time is asked through.
struct SlowerCrafts final : SkillSystem::Effects::IEffectModifier,
                            SkillSystem::Effects::Economic::IEffectCraftingTimeModifier {
  int GetCraftingTime(int seconds) const override { return seconds + 100; }
};

TEST_F(PlayerCraftingTest, TheDeadlineFollowsTheOfferTheSkillsTheVideosAndTheTutorial) {
  const Recipe& recipe = RecipeOf(CardType::ARROW);
  Afford(recipe);
  State().StartCraft(recipe);
  const double base = recipe.TimeToCraft;
  EXPECT_EQ(SecondsToDeadline(), base);
  State().ActivateOffer();
  // The divided duration is cut to whole seconds: 100 seconds with a multiplier of 3 would give
  // 33.
  EXPECT_EQ(SecondsToDeadline(), std::trunc(base / Content().CraftDurationOfferMultiplier));
  PlayerData::Skills->Skills.front()->EffectModifier = std::make_shared<SlowerCrafts>();
  // The modifier is put straight into the skill, so cached skill data is dropped before the
  // deadline is read again. The 100 seconds come after the division and are not divided
  // themselves.
  SkillSystem::SkillsDatabase::ClearCache();
  EXPECT_EQ(SecondsToDeadline(), std::trunc(base / Content().CraftDurationOfferMultiplier) + 100);

  const int videos = State().TimeReductionAvailable;
  State().ReductTheTime();
  EXPECT_EQ(SecondsToDeadline(),
            std::trunc(base / Content().CraftDurationOfferMultiplier) + 100 + Content().TimeReductionValue);
  EXPECT_EQ(State().TimeReductionAvailable, videos - 1);
  EXPECT_EQ(State().TimeReductionUsageDate, DateTime::Now().Date());

  // During the tutorial the deadline is a fixed 10 seconds, whatever the offer, skills and videos
  // say. The flag is static, so it is cleared again before the next checks.
  TutorialController::IsActive = true;
  EXPECT_EQ(SecondsToDeadline(), 10);
  TutorialController::IsActive = false;

  // The videos come back on the first look after the midnight that follows the day of the first one.
  MoveCalendar(TimeSpan::FromHours(24));
  State().UpdateTimeReductionAvailability(false);
  if (DateTime::Now() > State().TimeReductionUsageDate.value_or(DateTime::Max()).AddDays(1)) {
    EXPECT_EQ(State().TimeReductionAvailable, Content().TimeReductionUsesOerDay);
  }
  // Two full days after the first video its following midnight has surely passed, so the uses are
  // full again and the date is gone. The next video then starts a new count.
  MoveCalendar(TimeSpan::FromHours(24));
  State().UpdateTimeReductionAvailability(false);
  EXPECT_EQ(State().TimeReductionAvailable, Content().TimeReductionUsesOerDay);
  EXPECT_FALSE(State().TimeReductionUsageDate.has_value());
}

// A clock set back under a running craft neither stretches it nor leaves its notification a set-back late.
TEST_F(PlayerCraftingTest, AClockSetBackUnderACraftCountsItFromNowAndItsNotificationFollows) {
  const Recipe& recipe = RecipeOf(CardType::ARROW);
  Afford(recipe);
  State().StartCraft(recipe);
  // The start date now lies two days ahead, and without a correction the craft would last that
  // much longer. The state update notices this and moves the start.
  MoveCalendar(TimeSpan::FromHours(-48));
  State().UpdateCraftingState(false);
  EXPECT_EQ(State().GetCraftDuration(), recipe.TimeToCraft);
  // Lets the game run on so that the rescheduled notification reaches the file that is read next.
  Frames();
  const DatabaseValue state = DatabaseValue::FromJson(ReadFile(DataPath() / "notifications.json"));
  std::optional<DateTime> fires;
  for (const auto& [index, entry] : state["entries"].Children()) {
    if (entry.Int("id") == Preferences::GetInt("CraftingKey", -1))
      fires = DateTime::FromUnixMilliseconds(entry.Int64("fireTime"));
  }
  ASSERT_TRUE(fires);
  // Ten seconds are allowed for rounding and running time. A notification left at the old deadline
  // would be about 172800 seconds late and fail clearly.
  EXPECT_LE((*fires - DateTime::Now()).TotalSeconds(), recipe.TimeToCraft + 10.0);
}

TEST_F(PlayerCraftingTest, CancellingRefundsTheCostOnceEvenWhileGoldIsDoubledAndKeepsTheRunes) {
  const Recipe& recipe = RecipeOf(CardType::FIRE);
  Afford(recipe);
  // Doubling must not touch the refund, or starting and cancelling a craft would earn coins.
  PlayerData::Timings->X2GoldActive = true;
  const int runes = State().GetTotalRunesCount();
  State().StartCraft(recipe);
  State().CancelCraft();
  EXPECT_EQ(PlayerData::Coins, recipe.CraftCost);
  EXPECT_EQ(State().GetTotalRunesCount(), runes - 3);
  EXPECT_FALSE(State().IsCrafting() || State().CurrentCraftRecipe);
  // With no recipe left to cancel, a second call pays nothing.
  State().CancelCraft();
  EXPECT_EQ(PlayerData::Coins, recipe.CraftCost);
}

TEST_F(PlayerCraftingTest, CappedAdditionsFillTheRoomFirstComeFirstAndBlanksTradeForRunes) {
  // The room is 180 runes. With 175 held, the first three fit and make 178, and of the next five
  // only two do. The flag set to true passes the limit, so 2 + 8 gives 10.
  State().RunesCollection = {{&RuneAt(0), 175}};
  State().AddRunesToCollection({{&RuneAt(1), 3}, {&RuneAt(2), 5}}, false);
  EXPECT_EQ(State().GetRuneCount(RuneAt(1)), 3);
  EXPECT_EQ(State().GetRuneCount(RuneAt(2)), 2);
  State().AddRunesToCollection({{&RuneAt(2), 8}}, false);
  EXPECT_EQ(State().GetTotalRunesCount(), 180);
  State().AddRunesToCollection({{&RuneAt(2), 8}}, true);
  EXPECT_EQ(State().GetRuneCount(RuneAt(2)), 10);

  const Rune& rare = RuneAt(5);
  // One blank short, so the first attempt changes nothing. Destroying one rune then covers the
  // gap, while destroying four where three are held is refused as a whole and pays no blanks.
  State().Blanks = rare.BlanksNeededForCrafting - 1;
  State().CraftRune(rare, 1);
  EXPECT_EQ(State().GetRuneCount(rare), 0);
  State().DestroyRune(RuneAt(0), 1);
  State().DestroyRune(RuneAt(1), 4);
  EXPECT_EQ(State().GetRuneCount(RuneAt(1)), 3);
  // The collection holds 187 here, above the limit of 180, and the crafted rune is still added.
  // The price leaves the blanks of the destroyed rune minus the one that was short.
  State().CraftRune(rare, 1);
  EXPECT_EQ(State().Blanks, RuneAt(0).BlanksForDestroying - 1);
  Restart();
  EXPECT_EQ(State().GetRuneCount(RuneAt(5)), 1);
  EXPECT_EQ(State().GetRuneCount(RuneAt(0)), 174);
  EXPECT_EQ(State().Blanks, RuneAt(0).BlanksForDestroying - 1);
}

TEST_F(PlayerCraftingTest, ARogueLikeMatchPaysRunesWithinTheRoom) {
  // A full collection: the reward is still worked out, and the capped addition is what drops it.
  // The second call shows that the reward itself is not empty.
  State().RunesCollection = {{&RuneAt(0), Content().MaxRunesCount}};
  Game::GameTime = 5000;
  PlayerData::Crafting->AddRunesToCollection(Crafting::Controller::GetMatchReward(true, true), false);
  EXPECT_EQ(State().GetTotalRunesCount(), Content().MaxRunesCount);
  const RuneCounts reward = Crafting::Controller::GetMatchReward(true, true);
  ASSERT_FALSE(reward.empty());
  EXPECT_EQ(reward.front().rune->Rarity, RuneRarity::USUAL);
}

}  // namespace
