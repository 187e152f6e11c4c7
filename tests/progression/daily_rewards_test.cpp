/*
 * Checks the daily reward tracks: the main one and the three that a bought bonus opens. A claim
 * marks the current day as taken, and the step to the next day happens on loading or by skipping
 * days, not while the game simply runs. The tests therefore set the clock or a save, restart, and
 * read the static track state; others claim through the window to see that it obeys the same
 * rules. The rune days also depend on the card picked earlier and on the crafting database.
 */
#include "core/preferences.h"
#include "progression/crafting/crafting_controller.h"
#include "progression/crafting/crafting_database.h"
#include "progression/daily/daily_rewards_manager.h"
#include "progression/daily/daily_rewards_save_data.h"
#include "progression/daily/ui/daily_rewards_window.h"
#include "shell/popup_manager.h"
#include "support/player_test.h"

namespace {

using DailyRewards::DailyRewardData;
using DailyRewards::DailyRewardsManager;
using Group = DailyRewardsSaveData::RewardsGroup;
using Track = DailyRewardsManager::RewardsInfo;

// The text must be a valid date, as the parsed result is used without a check.
DateTime Date(std::string_view text) { return *DateTime::Parse(text); }

class DailyRewardsTest : public PlayerTest {
 protected:
  static Track& Main() { return DailyRewardsManager::MainRewards; }

  // Sets the clock in the start options, which suits the first start of a test; later jumps go
  // through the calendar instead.
  void StartAt(std::string_view utc) {
    options.utc = Date(utc);
    Restart();
  }

  // The clock moves to that time, and the game starts again there.
  void RestartAt(std::string_view utc) {
    // The shift is the distance from the present game time, so the target is reached wherever the
    // clock stands.
    MoveCalendar(Date(utc) - DateTime::UtcNow());
    Restart();
  }

  // Packs the day index, counted from zero, and the taken flag, so one comparison checks both.
  static std::pair<int, bool> DayOf(const Track& track) { return {track.CurrentReward, track.HasGotReward}; }

  void RestartWithGroups(const DailyRewardsSaveData& data) { RestartWith(data, LocalSaveManager::DailyRewardsPath); }
};

TEST_F(DailyRewardsTest, ATakenDayGivesWayToTheNextAtTheFirstStartAfterUtcMidnight) {
  StartAt("2027-01-15T23:59:00");
  ASSERT_TRUE(Main().CanTakeReward());
  EXPECT_TRUE(DailyRewardsManager::CanTakeSomething());
  // Claiming sets the flag but leaves the index; the next day is due at the coming UTC midnight,
  // here one minute later.
  Main().GotReward();
  EXPECT_EQ(DayOf(Main()), std::pair(0, true));
  EXPECT_EQ(Main().GetAvailabilityDate(), Date("2027-01-16T00:00:00"));
  EXPECT_FALSE(Main().CanTakeReward()) << "Nothing is taken twice";

  MoveCalendar(TimeSpan::FromMinutes(2));  // Past midnight, but a running game keeps its day.
  EXPECT_EQ(DayOf(Main()), std::pair(0, true));
  Restart();
  EXPECT_EQ(DayOf(Main()), std::pair(1, false));
  Main().GotReward();

  // Three days away move the track on by one day only.
  RestartAt("2027-01-19T08:00:00");
  // Day 1 was claimed on the 16th, so the track stands at 2 on the 19th and not at 4: missed days
  // are neither lost nor skipped.
  EXPECT_EQ(DayOf(Main()), std::pair(2, false));
  EXPECT_FALSE(DailyRewardsManager::ChestsRewards.CanTakeReward()) << "The bonus was never bought";
  // The closed bonus tracks do not count, which leaves the main one alone.
  EXPECT_EQ(DailyRewardsManager::GetAvailableRewardsCount(), 1);
}

TEST_F(DailyRewardsTest, TheLastDayOfTheMainTrackIsNeverOfferedAgain) {
  const int last = static_cast<int>(Main().Rewards.size()) - 1;
  DailyRewardsSaveData data;
  // The last day is already taken and dated. Neither the load nor skipping days may move past it
  // or clear the flag, or the day could be claimed again.
  data.MainRewards = {.Current = last, .HasGotReward = true, .LastClaimDate = "01/10/2027 10:00:00"};
  RestartWithGroups(data);
  EXPECT_EQ(DayOf(Main()), std::pair(last, true));
  EXPECT_TRUE(Main().GotAllRewards());
  EXPECT_FALSE(Main().CanTakeReward());
  EXPECT_FALSE(DailyRewardsManager::CanTakeSomething());
  DailyRewardsManager::SkipDays(5);
  EXPECT_EQ(DayOf(Main()), std::pair(last, true));
}

TEST_F(DailyRewardsTest, ALoadRepairsWhatTheTrackCannotHold) {
  const int last = static_cast<int>(Main().Rewards.size()) - 1;
  DailyRewardsSaveData data;
  // Each group breaks the track in its own way: an index past the end goes to the last day, and
  // one below zero goes to the first. Group 1 holds the chests, 2 the crystals and 3 the gold.
  data.MainRewards = {.Current = 99, .HasGotReward = false, .LastClaimDate = "not a date"};
  // A taken day without a date could never tell when the next one is due, so the load moves on at
  // once, from 2 to 3, and opens that day.
  data.Rewards[1] = {.Current = 2, .HasGotReward = true, .LastClaimDate = std::nullopt};
  data.Rewards[2] = {.Current = last, .HasGotReward = true, .LastClaimDate = "01/01/0001 00:00:00"};
  data.Rewards[3] = {.Current = -4, .HasGotReward = false};
  RestartWithGroups(data);
  EXPECT_EQ(DayOf(Main()), std::pair(last, false)) << "The day stands within its track";
  EXPECT_FALSE(Main().LastClaimTime);
  EXPECT_EQ(DayOf(DailyRewardsManager::ChestsRewards), std::pair(3, false)) << "A taken day without a date moves on";
  EXPECT_EQ(DayOf(DailyRewardsManager::CrystalsRewards), std::pair(last, true)) << "but not past the last";
  EXPECT_EQ(DayOf(DailyRewardsManager::GoldRewards), std::pair(0, false));
}

TEST_F(DailyRewardsTest, TheBonusRestartsItsTracksAndEndsWhenAllThreeAreDone) {
  Track* const bonus[] = {&DailyRewardsManager::ChestsRewards, &DailyRewardsManager::CrystalsRewards,
                          &DailyRewardsManager::GoldRewards};
  // Puts the tracks on a later day first, so that going back to day zero can be seen.
  for (Track* track : bonus) track->CurrentReward = 3;
  Main().GotReward();
  DailyRewardsManager::ActivateBonus();
  EXPECT_TRUE(DailyRewardsManager::BonusActivated);
  for (const Track* track : bonus) EXPECT_EQ(DayOf(*track), std::pair(0, false));
  EXPECT_EQ(DayOf(Main()), std::pair(0, true)) << "The main track goes on as it was";
  // The main day is already taken, so the three come from the bonus tracks alone.
  EXPECT_EQ(DailyRewardsManager::GetAvailableRewardsCount(), 3);

  Restart();
  ASSERT_TRUE(DailyRewardsManager::BonusActivated);
  for (Track* track : bonus) {
    track->CurrentReward = static_cast<int>(track->Rewards.size()) - 1;
    track->GotReward();
    // The end of the bonus is checked by this call after a claim. It has to stay active after the
    // first and second track and stop with the third.
    DailyRewardsManager::OnAdditionalRewardGot();
    EXPECT_EQ(DailyRewardsManager::BonusActivated, track != bonus[2]);
  }
  Restart();
  EXPECT_FALSE(DailyRewardsManager::BonusActivated);
  EXPECT_FALSE(DailyRewardsManager::GoldRewards.CanTakeReward());
  // Buying again starts the finished tracks over from their first day.
  DailyRewardsManager::ActivateBonus();
  EXPECT_EQ(DayOf(DailyRewardsManager::GoldRewards), std::pair(0, false));
}

TEST_F(DailyRewardsTest, TheOldBonusFlagJoinsTheSavedOneAndGoesOnceItIsInTheFile) {
  struct Case {
    bool saved;
    int legacy;
    bool active;
  };
  // Either flag is enough to make the bonus active. The old key is removed even when it holds 0,
  // and the second start has only the file to read, so a flag that was not saved before the key
  // went would be lost here.
  for (const auto [saved, legacy, active] : {Case{true, 0, true}, {false, 1, true}, {false, 0, false}}) {
    Preferences::SetInt("DailyRewardsBonusActive", legacy);
    DailyRewardsSaveData data{.BonusAvailable = saved};
    RestartWithGroups(data);
    EXPECT_EQ(DailyRewardsManager::BonusActivated, active);
    EXPECT_FALSE(Preferences::HasKey("DailyRewardsBonusActive"));
    Restart();
    EXPECT_EQ(DailyRewardsManager::BonusActivated, active) << "The flag is in the file";
  }
}

TEST_F(DailyRewardsTest, SkippedDaysOpenTheNextDayOfEveryClaimedTrack) {
  DailyRewardsManager::ActivateBonus();
  Main().GotReward();
  DailyRewardsManager::GoldRewards.GotReward();
  // Skipping works as if the claim were a day older, so it moves only tracks whose current day is
  // taken.
  DailyRewardsManager::SkipDays(1);
  EXPECT_EQ(DayOf(Main()), std::pair(1, false));
  EXPECT_EQ(DayOf(DailyRewardsManager::GoldRewards), std::pair(1, false));
  EXPECT_EQ(DayOf(DailyRewardsManager::ChestsRewards), std::pair(0, false)) << "Never claimed, it stays";
}

// The runes of a rune day come from the recipe of the card picked before, or else from the day's own pool.
TEST_F(DailyRewardsTest, ARuneDayGivesTheRunesOfThePickedCardsRecipe) {
  Crafting::Database database;
  // The list gets its final size before pointers into it are taken; growing it later would move
  // the runes and leave the recipe with dead pointers.
  database.Runes.resize(4);
  for (int i = 0; i < 4; ++i) database.Runes[i].Id = fmt::format("rune_{}", i);
  const auto& runes = database.Runes;
  database.Recipes.push_back({.Runes = {&runes[0], &runes[2], &runes[0]}, .Card = CardType::METEOR});
  // The database is a local object, so the global pointer has to be put back before the test ends.
  const Crafting::Database* const before = Crafting::Controller::Database;
  Crafting::Controller::Database = &database;

  const DailyRewardData day{.Type = DailyRewardData::RewardType::RunesForPickedCard,
                            .EachRuneAmount = 3,
                            .DefaultRunesPool = {{RuneRarity::USUAL, 1}, {RuneRarity::RARE, 2}}};
  std::vector<const Crafting::Rune*> defaults;
  for (const auto& rune : day.DefaultRunesPool) {
    // Numbers in the pool count from one, while the lookup counts from zero. A rarity without
    // runes gives null and is left out.
    if (const Crafting::Rune* found = database.GetRewardRune(rune.Rarity, rune.Number - 1)) defaults.push_back(found);
  }
  EXPECT_EQ(day.RunesPool(), defaults) << "No card was picked";

  // The pick is kept as the name of the card, and is turned back into a card to find its recipe.
  DailyRewardsManager::PickedCardType = "METEOR";
  EXPECT_EQ(day.RunesPool(), (std::vector<const Crafting::Rune*>{&runes[0], &runes[2], &runes[0]}));
  // Equal runes are merged into one entry in the order of their first place: rune 0 stands twice
  // and gives 2 * 3 = 6, rune 2 gives 3.
  const RuneCounts given = day.RunesToGive();
  ASSERT_EQ(given.size(), 2);
  EXPECT_EQ(std::tuple(given[0].rune, given[0].count, given[1].rune, given[1].count),
            std::tuple(&runes[0], 6, &runes[2], 3))
      << "A rune that stands twice in the recipe comes twice";

  DailyRewardsManager::PickedCardType = "STORM";
  EXPECT_EQ(day.RunesPool(), defaults) << "A card without a recipe";
  Crafting::Controller::Database = before;
}

// What the build supplies: whichever card the player picks, the rune days give the runes of its recipe.
TEST_F(DailyRewardsTest, EveryCardThatCanBePickedHasTheRecipeThatTheRuneDaysGive) {
  const Crafting::Database& database = *Crafting::Controller::Database;
  std::vector<const DailyRewardData*> cardPicks, runeDays;
  // The four tabs are the main track and the three bonus tracks. The pointers stay good because
  // the reward lists are not changed in this test.
  for (int tab = 0; tab < 4; ++tab) {
    for (const DailyRewardData& day : DailyRewardsManager::Track(tab).Rewards) {
      if (day.Type == DailyRewardData::RewardType::CardPick) cardPicks.push_back(&day);
      if (day.Type == DailyRewardData::RewardType::RunesForPickedCard) runeDays.push_back(&day);
    }
  }
  // Without these two checks the loops below could run over nothing and pass.
  ASSERT_FALSE(cardPicks.empty());
  ASSERT_FALSE(runeDays.empty());
  for (const DailyRewardData* pick : cardPicks) {
    for (const CardType card : pick->PickPool) {
      const Crafting::Recipe* recipe = database.FindRecipeFor(card);
      ASSERT_NE(recipe, nullptr) << EnumName(card);
      DailyRewardsManager::PickedCardType = std::string(EnumName(card));
      // Copied into a vector to compare with the pool, including the order and any repeated rune.
      const std::vector<const Crafting::Rune*> runes(recipe->Runes.begin(), recipe->Runes.end());
      for (const DailyRewardData* day : runeDays) EXPECT_EQ(day->RunesPool(), runes) << EnumName(card);
    }
  }
}

TEST_F(DailyRewardsTest, TheTracksComeBackFromTheCloudSnapshot) {
  DailyRewardsManager::ActivateBonus();
  DailyRewardsManager::CrystalsRewards.GotReward();
  DailyRewardsManager::PickedCardType = "TORNADO";
  // The snapshot is a copy taken before the file is removed, so the restart below cannot change
  // it.
  const DailyRewardsSaveData snapshot = DailyRewardsManager::GetSaveSnapshot();
  // Four groups for three bonus tracks: the index is the tab number, and the main track, tab 0, is
  // saved apart.
  EXPECT_EQ(snapshot.Rewards.size(), 4);
  EXPECT_EQ(snapshot.Rewards[0].LastClaimDate, std::nullopt) << "The first group stays empty";

  std::filesystem::remove(DataPath() / LocalSaveManager::DailyRewardsPath);
  Restart();
  EXPECT_FALSE(DailyRewardsManager::BonusActivated);
  // Loading from a snapshot replaces the fresh state, including the taken flag, so a day claimed
  // before cannot be claimed again after a transfer.
  DailyRewardsManager::Instance->Load(&snapshot);
  EXPECT_TRUE(DailyRewardsManager::BonusActivated);
  EXPECT_EQ(DailyRewardsManager::PickedCardType, "TORNADO");
  EXPECT_EQ(DayOf(DailyRewardsManager::CrystalsRewards), std::pair(0, true));
  EXPECT_FALSE(DailyRewardsManager::CrystalsRewards.CanTakeReward());
}

// A tile gives its day only while its track can: not before the bonus is bought, and not twice.
TEST_F(DailyRewardsTest, ATileGivesNothingThatItsTrackCannotGive) {
  using DailyRewards::RewardsWindow::DailyReward;
  // The cast to a reference throws if the path leads to something else, so a renamed tile fails
  // here and not later.
  const auto tile = [](std::string_view path) -> DailyReward& {
    return dynamic_cast<DailyReward&>(*FindUnclipped(path));
  };
  PopupManager::Instance->ShowDailyRewardsWindow();
  Wait(0.7f);
  Tap("daily_rewards/Daily_Chests_Tab_Key");
  Wait(0.5f);
  // Calls the tile directly, without a tap, so the refusal has to come from the tile and its track
  // and not from a blocked button. The tile day_1 stands for index 0.
  tile("daily_rewards/page_1/day_1").GetReward();
  Wait(1);
  EXPECT_EQ(DayOf(DailyRewardsManager::ChestsRewards), std::pair(0, false));
  EXPECT_FALSE(FindVisible("open_chest")) << "No chest without the bonus";

  Tap("daily_rewards/Daily_Main_Tab_Key");
  Wait(0.5f);
  Tap("daily_rewards/page_0/day_1");
  // Read after the tap has paid, so only a second payment could change it.
  const int coins = PlayerData::Coins;
  EXPECT_EQ(DayOf(Main()), std::pair(0, true));
  tile("daily_rewards/page_0/day_1").GetReward();
  Wait(1);
  EXPECT_EQ(PlayerData::Coins, coins) << "A day is given once";
}

TEST_F(DailyRewardsTest, BuyingTheBonusWhileItsTabShowsSwitchesThePanelAndOpensItsFirstDay) {
  PopupManager::Instance->ShowDailyRewardsWindow();
  Wait(0.7f);
  EXPECT_FALSE(FindVisible("daily_rewards/bonus")) << "The main tab sells nothing";
  Tap("daily_rewards/Daily_Chests_Tab_Key");
  Wait(0.5f);
  EXPECT_TRUE(FindVisible("bonus/buy"));
  // A tap on something that cannot be pressed throws, which is how the closed day is seen.
  EXPECT_THROW(Tap("daily_rewards/page_1/day_1"), std::exception) << "Not before the bonus is bought";

  // The window stays open during the purchase, and two frames are given for the panel to follow
  // the new state by itself.
  DailyRewardsManager::ActivateBonus();
  Frames(2);
  EXPECT_FALSE(FindVisible("bonus/buy"));
  EXPECT_TRUE(FindVisible("bonus/bought"));
  EXPECT_TRUE(FindVisible("daily_rewards/page_1/day_1/collect"));
  Tap("daily_rewards/page_1/day_1");
  EXPECT_EQ(DayOf(DailyRewardsManager::ChestsRewards), std::pair(0, true));
  // The claim belongs to the track of the open tab, so the main day is still free.
  EXPECT_EQ(DayOf(Main()), std::pair(0, false));
}

}  // namespace
