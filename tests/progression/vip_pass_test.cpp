/*
 * Checks the reward track that follows the player's rating, first as data and then on its screen.
 * A rating change goes through PlayerRank, PlayerVIPPass::UpdateItemsState() unlocks the steps it
 * has reached, and GetReward() and GetSkillPoints() pay them out once. The state of the steps sits
 * in the two tables of VIPPassRewardsManager, which the tests read directly, and a saved record
 * carries it over a restart. A screen that is already open needs UpdateRating() or UpdateScreen()
 * to follow such a change.
 */
#include "engine/ui/scroll_view.h"
#include "gamedata/chest_price_data.h"
#include "gamedata/player/player_stats.h"
#include "modifiers/skills/player_skills.h"
#include "progression/passes/player_vip_pass.h"
#include "progression/passes/ui/vip_pass_screen.h"
#include "progression/passes/vip_pass_data.h"
#include "progression/passes/vip_pass_rewards_manager.h"
#include "progression/rank/player_rank.h"
#include "shell/screen_manager.h"
#include "support/player_test.h"

namespace {

using Manager = VIPPassRewardsManager;
using Side = PlayerVIPPass::Side;
using RewardType = VIPPassRewardData::RewardType;

// Base of the tests without a screen. Steps are indexes from 0 here, into two tables of equal
// length, while the paths on the screen count from 1: index 0 is step_1.
class VipPassTest : public PlayerTest {
 protected:
  static PlayerVIPPass& Pass() { return *PlayerData::VIPPass; }
  static PlayerRank& Rank() { return *PlayerData::Rank; }

  // The rating moves as a match moves it, and the track hears of it.
  static void SetRating(int points) {
    // AddPoints() takes a difference, so the target may lie below the present rating: from 50,
    // SetRating(20) adds -30.
    Rank().AddPoints(points - Rank().Points);
    Pass().UpdateItemsState(true);
  }

  static std::vector<bool> Unlocked(const std::vector<VIPPassRewardData>& steps) {
    std::vector<bool> flags;
    for (const auto& step : steps) flags.push_back(step.IsUnlocked());
    return flags;
  }

  // The first step at a currency reward of that side.
  static int CurrencyStep(Side side, RewardType type) {
    const auto& steps = side == Side::Free ? Manager::FreeRewards : Manager::VIPRewards;
    // If no step matches, find() gives the end and the result equals the table's size, an index
    // that must not be used. Callers check for it first.
    return static_cast<int>(std::ranges::find(steps, type, &VIPPassRewardData::Type) - steps.begin());
  }
};

TEST_F(VipPassTest, TheTablesAreTwoEquallyLongRisingLadders) {
  ASSERT_EQ(Manager::FreeRewards.size(), Manager::VIPRewards.size());
  EXPECT_EQ(Manager::MaxPoints, Manager::FreeRewards.back().PointsRequired());
  EXPECT_EQ(Manager::FinalRewardChest, &ChestsManager::GloriousChest()) << "The chest window shows this one";
  // The next step is strictly above the rating: standing exactly on the first step already gives
  // the second. Above the top the rating itself comes back, so MaxPoints + 7 gives MaxPoints + 7.
  EXPECT_EQ(Manager::NextRewardPoints(0), Manager::FreeRewards[0].PointsRequired());
  EXPECT_EQ(Manager::NextRewardPoints(Manager::FreeRewards[0].PointsRequired()),
            Manager::FreeRewards[1].PointsRequired());
  EXPECT_EQ(Manager::NextRewardPoints(Manager::MaxPoints + 7), Manager::MaxPoints + 7);
}

TEST_F(VipPassTest, TheFirstWinOfATutorialReachesAFreeChest) {
  // The test does not call UpdateItemsState() itself, so the win has to bring the unlock along.
  PlayerData::Stats->WinStreak = 1;
  Rank().OnGameWon(0);
  const VIPPassRewardData& first = Manager::FreeRewards.front();
  EXPECT_TRUE(first.IsUnlocked());
  EXPECT_TRUE(first.IsChest());
  // One and not two: the first step carries no skill points, which would count as an item of their
  // own.
  EXPECT_EQ(Pass().GetAvailableItemsNumber(), 1);
}

TEST_F(VipPassTest, StepsUnlockAsTheRatingReachesThemAndStayUnlocked) {
  const int second = Manager::FreeRewards[1].PointsRequired();
  // Exactly the second step's rating, so the bound is inclusive and two steps open.
  SetRating(second);
  EXPECT_EQ(std::ranges::count(Unlocked(Manager::FreeRewards), true), 2);
  EXPECT_EQ(std::ranges::count(Unlocked(Manager::VIPRewards), true), 0) << "Not without the pass";

  // The paid side catches up with the rating already reached, without a further rating change.
  Pass().PathToGloryBought();
  EXPECT_TRUE(Pass().IsActive);
  EXPECT_EQ(std::ranges::count(Unlocked(Manager::VIPRewards), true), 2) << "At once";
  const std::string bought = Pass().GetSaveSnapshot().ActivationDate;

  // The rating is 0 from here on, so the steps found open after the restart can come from the
  // saved flags alone.
  SetRating(0);
  EXPECT_EQ(std::ranges::count(Unlocked(Manager::FreeRewards), true), 2) << "A lost rating relocks nothing";
  Restart();
  EXPECT_TRUE(Pass().IsActive);
  EXPECT_EQ(std::ranges::count(Unlocked(Manager::VIPRewards), true), 2);
  EXPECT_EQ(Pass().GetSaveSnapshot().ActivationDate, bought);
}

TEST_F(VipPassTest, ASideIsTakenOnceAndOnlyWhenItMayBe) {
  const int step = CurrencyStep(Side::Free, RewardType::GOLD);
  const int vipStep = CurrencyStep(Side::Vip, RewardType::CRYSTALS);
  // CurrencyStep() answers with the table's size when it finds nothing, so this has to come before
  // the table is indexed.
  ASSERT_LT(step, std::ssize(Manager::FreeRewards));
  const VIPPassRewardData& gold = Manager::FreeRewards[step];
  const int coins = PlayerData::Coins;

  EXPECT_FALSE(Pass().GetReward(Side::Free, step, {})) << "Locked";
  // The higher of the two steps, so one rating reaches both. What still holds back the paid one is
  // then the pass alone.
  SetRating(std::max(gold.PointsRequired(), Manager::VIPRewards[vipStep].PointsRequired()));
  EXPECT_TRUE(Pass().GetReward(Side::Free, step, {}));
  EXPECT_EQ(PlayerData::Coins, coins + gold.Amount());
  EXPECT_FALSE(Pass().GetReward(Side::Free, step, {})) << "Taken";
  EXPECT_EQ(PlayerData::Coins, coins + gold.Amount());

  EXPECT_FALSE(Pass().GetReward(Side::Vip, vipStep, {})) << "Without the pass";
  // Indexes outside the table are refused, below it as well as above.
  EXPECT_FALSE(Pass().GetReward(Side::Free, -1, {}));
  EXPECT_FALSE(Pass().GetReward(Side::Free, 1000, {}));
  Pass().PathToGloryBought();
  const int crystals = PlayerData::Crystals;
  EXPECT_TRUE(Pass().GetReward(Side::Vip, vipStep, {}));
  EXPECT_EQ(PlayerData::Crystals, crystals + Manager::VIPRewards[vipStep].Amount());

  Restart();
  EXPECT_TRUE(Manager::FreeRewards[step].IsOpened());
  EXPECT_FALSE(Pass().GetReward(Side::Free, step, {})) << "Nor after a restart";
}

TEST_F(VipPassTest, SkillPointsAreTakenApartFromTheRewardAndCountInTheBadge) {
  // Taken from the table by condition instead of by number, so the test holds when steps are
  // rearranged.
  const auto withPoints =
      std::ranges::find_if(Manager::FreeRewards, [](const auto& step) { return step.SkillPoints() > 0; });
  ASSERT_NE(withPoints, Manager::FreeRewards.end());
  const int step = static_cast<int>(withPoints - Manager::FreeRewards.begin());
  SetRating(withPoints->PointsRequired());
  int expected = 0;
  for (const auto& free : Manager::FreeRewards) {
    // An open step gives one item for its reward and a second one if it has skill points: three
    // open steps, one of them with points, make 4. The paid side adds nothing without the pass.
    if (free.IsUnlocked()) expected += 1 + (free.SkillPoints() > 0 ? 1 : 0);
  }
  EXPECT_EQ(Pass().GetAvailableItemsNumber(), expected);

  const int points = PlayerData::Skills->Points;
  EXPECT_TRUE(Pass().GetSkillPoints(Side::Free, step, {}));
  EXPECT_FALSE(Pass().GetSkillPoints(Side::Free, step, {}));
  EXPECT_EQ(PlayerData::Skills->Points, points + withPoints->SkillPoints());
  // Taking the points removes their own item; the reward of the same step still waits.
  EXPECT_EQ(Pass().GetAvailableItemsNumber(), expected - 1);
  EXPECT_FALSE(Pass().GetSkillPoints(Side::Free, 0, {})) << "A step without points";
}

TEST_F(VipPassTest, OnlyTheRatingAboveTheLastStepBuysFinalChests) {
  const int max = Manager::MaxPoints;
  const int price = Manager::PointsRequiredForFinalReward;
  const ChestPriceData cost{ChestPriceData::CurrencyType::RATING_POINTS, price};
  struct Case {
    int above, chests;
  };
  // The first element names its type so that the list can be deduced; the others follow it. The
  // cases sit just below a price, on it, and at two and a half prices, where the half buys
  // nothing.
  for (const auto [above, chests] : {Case{0, 0}, {price - 1, 0}, {price, 1}, {2 * price + price / 2, 2}}) {
    SetRating(max + above);
    EXPECT_EQ(Manager::GetFinalRewardAvailableNumber(), chests) << above;
    EXPECT_EQ(PlayerData::CanPayThePrice(cost), chests > 0) << above;
    // Starts at -1, so a value that is not written shows. The progress reports the whole rating
    // above the last step, not the rest after full prices: at two and a half prices it stays two
    // and a half.
    int available = -1, of = -1;
    Manager::GetFinalRewardProgress(available, of);
    EXPECT_EQ(std::pair(available, of), std::pair(above, price));
  }
  EXPECT_TRUE(Manager::IsMaxLevel());
  // The loop ends at two and a half prices above the top. Paying once leaves one and a half, which
  // is enough for one more chest and does not sink below the last step.
  PlayerData::PayThePrice(cost);
  EXPECT_EQ(Rank().Points, max + price + price / 2);
  EXPECT_EQ(Manager::GetFinalRewardAvailableNumber(), 1);
  EXPECT_TRUE(Manager::FreeRewards.back().IsUnlocked());
}

TEST_F(VipPassTest, ARecordIsFittedToTheTable) {
  const std::size_t steps = Manager::FreeRewards.size();
  // A date that cannot be read counts as no pass, yet the flags of the same record are kept.
  VipPassData longer{.ActivationDate = "not a date"};
  // Three entries more than the table has steps. The surplus is cut off, and the entries that fit
  // keep their place, so the last step is open.
  longer.Rewards.assign(steps + 3, {.FreeUnlocked = true, .FreeOpened = true, .VIPUnlocked = true});
  RestartWith(longer, LocalSaveManager::VipPassPath);
  EXPECT_FALSE(Pass().IsActive);
  EXPECT_EQ(Pass().GetSaveSnapshot().Rewards.size(), steps);
  EXPECT_TRUE(Manager::FreeRewards.back().IsOpened());

  // Activated a day ago, so the pass runs. The record knows two steps; the third gets locked flags
  // and opens on both sides when the rating reaches it.
  VipPassData shorter{.ActivationDate = DateTime::UtcNow().AddDays(-1).ToString()};
  shorter.Rewards.assign(2, {.FreeUnlocked = true});
  RestartWith(shorter, LocalSaveManager::VipPassPath);
  EXPECT_TRUE(Pass().IsActive);
  EXPECT_FALSE(Manager::FreeRewards[2].IsUnlocked()) << "A new step waits for its rating";
  SetRating(Manager::FreeRewards[2].PointsRequired());
  EXPECT_TRUE(Manager::FreeRewards[2].IsUnlocked());
  EXPECT_TRUE(Manager::VIPRewards[2].IsUnlocked());

  // One day more than Duration, in days, so the pass has run out by the time the record is loaded.
  VipPassData expired{.ActivationDate = DateTime::UtcNow().AddDays(-PlayerVIPPass::Duration - 1).ToString()};
  RestartWith(expired, LocalSaveManager::VipPassPath);
  EXPECT_FALSE(Pass().IsActive);
}

// The screen, for a player who is in the menu.
class VipPassScreenTest : public GameTest {
 protected:
  VipPassScreenTest() : GameTest("veteran") {}
};

// The bar climbs one row for each step, in proportion between two steps.
TEST_F(VipPassScreenTest, TheRatingBarClimbsOneRowAStep) {
  Wait(2);
  Tap("open_path_to_glory");
  Wait(1);
  // Throws when nothing is found, which ends the test with the path in the message; a lambda that
  // returns a size could not use ASSERT.
  const auto sizeOf = [](std::string_view path) {
    const auto* widget = dynamic_cast<const Widget*>(FindUnclipped(path));
    if (!widget) throw std::runtime_error(fmt::format("There is no {}", path));
    return widget->Size();
  };
  // Sets the rating and refreshes the bar alone, then gives the layout two frames before the
  // height is read.
  const auto barAt = [&](int rating) {
    PlayerData::Rank->AddPoints(rating - PlayerData::Rank->Points);
    VIPPassScreen::Instance->UpdateRating();
    Frames(2);
    return sizeOf("rating_bar").y;
  };
  const auto& steps = Manager::FreeRewards;
  const float row = sizeOf("step_1").y;
  // The height at rating 0 is the base of all the sums below, so nothing depends on the room under
  // the first step.
  const float foot = barAt(0);
  EXPECT_NEAR(barAt(steps[0].PointsRequired()), foot + row, 0.5f);
  // The integer division may land beside the true middle, so the share is worked out from the
  // result: with steps at 100 and 175 it gives 137 and a share of 37/75. Index 2 is the third
  // step, hence 3 rows.
  const int between = (steps[2].PointsRequired() + steps[3].PointsRequired()) / 2;
  const float share = static_cast<float>(between - steps[2].PointsRequired()) /
                      static_cast<float>(steps[3].PointsRequired() - steps[2].PointsRequired());
  EXPECT_NEAR(barAt(between), foot + (3 + share) * row, 0.5f);
  const float belowTop = barAt(steps[steps.size() - 2].PointsRequired());
  // The top step adds its own row and a further half, so more than one and a half rows must
  // separate it from the step before.
  EXPECT_GT(barAt(Manager::MaxPoints), belowTop + 1.5f * row) << "Half a row more at the top";
}

// The coins and crystals of a step are grouped like every amount of the game.
TEST_F(VipPassScreenTest, AStepsAmountIsGroupedWithDots) {
  Wait(2);
  Tap("open_path_to_glory");
  Wait(1);
  // The first step of each side that pays a thousand or more.
  const auto firstLarge = [](const auto& steps) {
    const auto found = std::ranges::find_if(steps, [](const auto& step) { return step.Amount() >= 1000; });
    // The position is raised by one to match the step_ paths. The amount is read without a check
    // for the end, so both tables need a step of a thousand or more.
    return std::pair(static_cast<int>(found - steps.begin()) + 1, found->Amount());
  };
  for (const auto& [side, steps] : {std::pair("free", &Manager::FreeRewards), {"vip", &Manager::VIPRewards}}) {
    const auto [step, amount] = firstLarge(*steps);
    // 1250 becomes 1.250 and 1005 becomes 1.005; without the padding the latter would read 1.5.
    // One dot is enough below a million.
    const std::string grouped = fmt::format("{}.{:03}", amount / 1000, amount % 1000);
    const std::string path = fmt::format("step_{}/{}", step, side);
    auto* const tile = dynamic_cast<Widget*>(FindUnclipped(path));
    ASSERT_NE(tile, nullptr) << path;
    // The tile may lie outside the visible part of the list. Each scroll view above it is moved to
    // centre it, or RequireVisible() would not find it.
    for (Node* above = tile->Parent(); above; above = above->Parent()) {
      if (auto* const view = dynamic_cast<ScrollView*>(above)) view->SetOffset(view->OffsetOf(*tile, Align::Center));
    }
    Frames(2);
    EXPECT_THAT(TextsOf(*RequireVisible(path).node), testing::Contains(grouped));
  }
}

// A reward that waits wears the claimable look: its Collect pill lies inside its own tile, clear of the next step's.
// At the ladder's foot, below the first step, a plaque says how the ladder is climbed.
TEST_F(VipPassScreenTest, AWaitingRewardWearsTheClaimableLookInsideItsTile) {
  Wait(2);
  Tap("open_path_to_glory");
  Wait(1);
  EXPECT_TRUE(FindVisible("path_to_glory_screen/ladder/foot/hint")) << "the foot is not bare at rating 0";
  EXPECT_FALSE(FindVisible("step_1/free/collect"));

  // Reaches the first two steps and not the third. The screen is already open, so the steps are
  // updated first and the screen after them.
  PlayerData::Rank->AddPoints(Manager::FreeRewards[1].PointsRequired() - PlayerData::Rank->Points);
  PlayerData::VIPPass->UpdateItemsState(false);
  VIPPassScreen::Instance->UpdateScreen();
  Frames(2);
  // The tile is widened by one unit on each side, and the far corner of a part is drawn in by one,
  // so a part that just touches the edge still passes.
  const Rect tile = RequireVisible("step_1/free").rect.Expanded({1, 1});
  for (const char* part : {"step_1/free/collect/pill", "step_1/free/collect/rim"}) {
    const Rect inside = RequireVisible(part).rect;
    EXPECT_TRUE(tile.Contains(inside.min) && tile.Contains(inside.max - Vec2(1))) << part;
  }
  // Both breathe, and still the glow stops short of the next step's tile.
  for (int frame = 0; frame < 30; ++frame, Frames(1)) {
    const Rect glow = RequireVisible("step_1/free/collect/glow").rect;
    ASSERT_TRUE(glow.Intersection(RequireVisible("step_2/free").rect).IsEmpty()) << "frame " << frame;
  }
  EXPECT_THAT(TextsOf(*RequireVisible("step_1/free/collect").node), testing::Contains("Collect"));
  EXPECT_TRUE(FindVisible("step_2/free/collect"));
  EXPECT_FALSE(FindVisible("step_3/free/collect")) << "a step above the rating waits for nothing";
  EXPECT_FALSE(FindVisible("step_1/vip/collect")) << "nor does a VIP side without the pass";

  Tap("step_1/free");
  Frames(2);
  EXPECT_FALSE(FindVisible("step_1/free/collect")) << "a taken reward has nothing more to collect";
}

// The rating tag rides beside the bar: just under a step, or on it, it covers neither the step's label nor its medal,
// nor the skill points that wait beside the bar.
TEST_F(VipPassScreenTest, TheRatingTagLeavesTheStepLabelsAndSkillPointsInSight) {
  Wait(2);
  Tap("open_path_to_glory");
  Wait(1);
  for (const auto& step : Manager::FreeRewards) {
    // Two points under the step and exactly on it are where the tag comes closest to the step's
    // marker.
    for (const int rating : {step.PointsRequired() - 2, step.PointsRequired()}) {
      PlayerData::Rank->AddPoints(rating - PlayerData::Rank->Points);
      VIPPassScreen::Instance->UpdateRating();
      Frames(2);
      const Rect tag = RequireVisible("path_to_glory_screen/current_rating").rect;
      int marks = 0;
      for (const VisibleNode& seen : VisibleNodes()) {
        const std::string path = PathOf(*seen.node);
        const bool isMark = path.ends_with("marker/points") || path.ends_with("marker/medal");
        // Paths are matched by their ending, so the marks of whichever steps are in view are
        // checked. "_points" takes in names such as step_1/free_points.
        if (!isMark && !path.ends_with("_points")) continue;
        ++marks;
        EXPECT_TRUE(tag.Intersection(seen.rect).IsEmpty()) << "At " << rating << " the tag covers " << path;
      }
      EXPECT_GT(marks, 0) << "The ladder shows the steps about " << rating;
    }
  }
}

// Skill points taken on the screen fly to a counter of its own, which shows them once they arrive.
TEST_F(VipPassScreenTest, SkillPointsTakenOnTheScreenShowOnItsOwnCounter) {
  Wait(2);
  const auto& steps = Manager::FreeRewards;
  const auto withPoints = std::ranges::find_if(steps, [](const auto& step) { return step.SkillPoints() > 0; });
  ASSERT_NE(withPoints, steps.end());
  PlayerData::Rank->AddPoints(withPoints->PointsRequired() - PlayerData::Rank->Points);
  // Brought up to date before the screen opens, so it is built with the points already waiting.
  PlayerData::VIPPass->UpdateItemsState(false);
  Tap("open_path_to_glory");
  Wait(1);
  // Looks the node up at each call, so it reads the present text, also after the screen was closed
  // and opened again.
  const auto counter = [] { return TextsOf(*RequireVisible("path_to_glory_screen/skill_points").node); };
  const int before = PlayerData::Skills->Points;
  EXPECT_THAT(counter(), testing::Contains(std::to_string(before)));
  Tap(fmt::format("step_{}/free_points", withPoints - steps.begin() + 1));
  Wait(2);
  EXPECT_EQ(PlayerData::Skills->Points, before + withPoints->SkillPoints());
  EXPECT_THAT(counter(), testing::Contains(std::to_string(PlayerData::Skills->Points)));

  // Spent on the skill tree meanwhile, they show when the screen opens again.
  Tap("path_to_glory_screen/back");
  Wait(1);
  PlayerData::Skills->LevelUpSkill(PlayerData::Skills->Skills.front()->Skill);
  // Makes sure that points were really spent; otherwise a counter still showing the old sum would
  // pass the last check.
  ASSERT_LT(PlayerData::Skills->Points, before + withPoints->SkillPoints());
  Tap("open_path_to_glory");
  Wait(1);
  EXPECT_THAT(counter(), testing::Contains(std::to_string(PlayerData::Skills->Points)));
}

// The chest window sells the final chest for the rating above the top step, and opens it.
TEST_F(VipPassScreenTest, TheFinalChestIsPaidWithTheRatingAboveTheTopStep) {
  Wait(2);
  // Ten points beyond the price tell a payment of one price from one that takes the whole surplus:
  // MaxPoints + price + 10 has to end at MaxPoints + 10, which is too little for another chest.
  const int spare = 10;
  PlayerData::Rank->AddPoints(Manager::MaxPoints + Manager::PointsRequiredForFinalReward + spare -
                              PlayerData::Rank->Points);
  PlayerData::VIPPass->UpdateItemsState(false);
  Tap("open_path_to_glory");
  Wait(1);
  VIPPassScreen::Instance->FinalRewardClick();
  Wait(0.7f);
  Tap("chest/open");
  EXPECT_EQ(PlayerData::Rank->Points, Manager::MaxPoints + spare);
  EXPECT_EQ(Manager::GetFinalRewardAvailableNumber(), 0);
  // The opening follows with some delay, so the test waits up to five seconds for it instead of a
  // fixed time.
  EXPECT_TRUE(WaitUntil([] { return FindVisible("open_chest/open").has_value(); }, 5)) << "The chest opens";
  EXPECT_TRUE(Manager::FreeRewards.back().IsUnlocked()) << "The top step stays reached";
}

}  // namespace
