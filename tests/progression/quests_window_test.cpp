/*
 * Drives the quests window through taps and checks both what it shows and what the player
 * receives. Tests prepare the live quest list first and then open the window, which builds its
 * rows from it. Collecting pays the reward, takes the row away and can advance other quests on
 * show. The waits between taps give the row animations and the reward windows time to finish,
 * because a covered button cannot be tapped.
 */
#include "progression/quests/ui/quests_window.h"

#include "gamedata/card_data.h"
#include "gamedata/hero_data.h"
#include "gamedata/save/all_save_data.h"
#include "menus/tutorial/tutorial_controller.h"
#include "progression/crafting/crafting_controller.h"
#include "progression/crafting/crafting_database.h"
#include "progression/crafting/player_crafting.h"
#include "progression/quests/player_quests.h"
#include "progression/quests/quest_kinds.h"
#include "progression/quests/quest_progress.h"
#include "progression/quests/quest_template.h"
#include "progression/quests/quests_data.h"
#include "progression/quests/ui/quests_daily_reward.h"
#include "progression/rank/player_rank.h"
#include "shell/popup_manager.h"
#include "support/player_test.h"

namespace {

using testing::AnyOf;
using testing::ElementsAre;

class QuestsWindowTest : public GameTest {
 protected:
  QuestsWindowTest() : GameTest("veteran") {}

  void Open() {
    PopupManager::Instance->ShowQuestsWindow();
    Wait(1);
  }

  // The live list by reference, so a test can complete its quests or replace it as a whole.
  static Quests::ProgressList& Daily() { return PlayerData::Quests->CurrentQuests; }
  static void Complete(Quests::Progress& quest) { quest.SetProgress(quest.TargetValue()); }

  // Waits until the element is visible and a point on it can be reached, not covered by something
  // else, for up to 10 seconds. A failed ASSERT leaves this helper alone; the calling test runs
  // on.
  void TapWhenReady(std::string_view path) {
    const auto isReady = [path] {
      const auto found = FindVisible(path);
      return found && PointReaching(*found);
    };
    ASSERT_TRUE(WaitUntil(isReady, 10)) << path;
    Tap(path);
  }
};

TEST_F(QuestsWindowTest, RowsCollectedOneAfterAnotherLeaveOnceAndTheRestMovesUp) {
  Complete(*Daily()[1]);
  Complete(*Daily()[2]);
  // Worked out before anything is collected, so a reward paid twice or not at all shows as a
  // difference.
  const int coins = PlayerData::Coins + Daily()[1]->Task().Coins + Daily()[2]->Task().Coins;
  Open();
  // The last ready row is on top.
  const float top = RequireVisible("quest_1").rect.min.y;
  const std::string lastTask = TextsOf(*RequireVisible("quest_2/task").node).at(0);

  Tap("quest_0/collect");
  // The second row is collected a mere 0.2 seconds after the first, so the two removals can
  // overlap. The longer wait then lets the remaining rows settle before their position is
  // compared.
  Wait(0.2f);
  Tap("quest_1/collect");
  Wait(1.5f);
  EXPECT_FALSE(FindVisible("quest_0"));
  EXPECT_FALSE(FindVisible("quest_1"));
  EXPECT_EQ(RequireVisible("quest_2").rect.min.y, top) << "the rows below closed the gap";
  EXPECT_EQ(TextsOf(*RequireVisible("quest_2/task").node).at(0), lastTask);
  EXPECT_EQ(PlayerData::Coins, coins);
  EXPECT_TRUE(Daily()[1]->IsRewardTaken() && Daily()[2]->IsRewardTaken());
  // Collected quests no longer count as available rewards.
  EXPECT_EQ(PlayerData::Quests->AvailableDailyRewardsCount, 3) << "the gifts alone";
}

// A ready, B open and C ready show as C, A, B.
TEST_F(QuestsWindowTest, EachReadyRowGoesToTheTopInTurn) {
  Complete(*Daily()[0]);
  Complete(*Daily()[2]);
  Open();
  std::vector<std::pair<float, const Node*>> rows;
  for (const char* row : {"quest_0", "quest_1", "quest_2"}) {
    const auto found = RequireVisible(row);
    rows.emplace_back(found.rect.min.y, found.node);
  }
  // Row names do not tell the place on the screen, so the rows are sorted by their upper edge; the
  // smallest y is the top.
  std::ranges::sort(rows);
  const int expected[] = {2, 0, 1};
  for (int place = 0; place < 3; ++place) {
    EXPECT_THAT(TextsOf(*rows[place].second), testing::Contains(Daily()[expected[place]]->Task().GetDescription()))
        << "place " << place;
  }
}

TEST_F(QuestsWindowTest, RuneCardAndHeroRewardsReachTheCollection) {
  // The quest below names this rune as RARE and 1, while the lookup here takes RARE and 0. The
  // rise of this rune's count by 2 confirms that both mean the same one.
  const Crafting::Rune& rune = *Crafting::Controller::Database->GetRewardRune(RuneRarity::RARE, 0);
  CardData& card = *PlayerData::AllCards.front();
  HeroData& hero = *PlayerData::AllHeroes.front();
  // Builds a quest that is already complete; the callback fills in the reward through the Template
  // base, so one kind serves all three rewards.
  const auto quest = [](auto fill) {
    auto task = std::make_shared<Quests::OpenChests>();
    task->_descriptionKey = "Quest_Open_Chests_Key";
    fill(*task);
    auto progress = std::make_shared<Quests::Progress>(std::move(task));
    Complete(*progress);
    return progress;
  };
  // Ready rows show last first: the rune's on top, the hero's at the bottom.
  Daily() = {quest([&hero](Quests::Template& task) {
               task.RewardIsHero = true;
               task.HeroType = hero.Hero.Type();
               task.HeroAmount = 4;
             }),
             quest([&card](Quests::Template& task) {
               task.RewardIsCard = true;
               task.CardType = card.CardInfo.Type();
               task.CardAmount = 3;
             }),
             quest([](Quests::Template& task) {
               task.RewardIsRune = true;
               task.Rune = {RuneRarity::RARE, 1};
               task.RunesAmount = 2;
             })};
  const int runes = PlayerData::Crafting->GetRuneCount(rune);
  const int cardPoints = card.Points;
  const int heroPoints = hero.Points;
  Open();
  // Runes show the bare amount, cards show it with an x.
  EXPECT_EQ(TextsOf(*RequireVisible("quest_2/collect").node), (std::vector<std::string>{"2", "Collect"}));
  EXPECT_EQ(TextsOf(*RequireVisible("quest_1/collect").node), (std::vector<std::string>{"x3", "Collect"}));

  Tap("quest_2/collect");
  EXPECT_EQ(PlayerData::Crafting->GetRuneCount(rune), runes + 2);
  Wait(1);
  Tap("quest_1/collect");
  // The points are added at the tap, before the window that presents the card is closed.
  EXPECT_EQ(card.Points, cardPoints + 3);
  // The card's window lies over the list and has to be skipped and confirmed before the hero's row
  // can be reached.
  ASSERT_TRUE(WaitUntil([] { return FindVisible("open_chest/skip").has_value(); }, 5));
  Tap("open_chest/skip");
  ASSERT_TRUE(WaitUntil([] { return FindVisible("open_chest/ok").has_value(); }, 5));
  Tap("open_chest/ok");
  ASSERT_TRUE(WaitUntil([] { return FindVisible("quest_0/collect").has_value(); }, 5));
  Wait(0.6f);
  Tap("quest_0/collect");
  EXPECT_EQ(hero.Points, heroPoints + 4);
  EXPECT_EQ(PlayerData::Quests->AvailableDailyRewardsCount, 3) << "the gifts alone";
}

TEST_F(QuestsWindowTest, ARowThatShowsAnotherQuestRollsUpFromNothing) {
  const auto quest = [](int target, int value) {
    auto task = std::make_shared<Quests::SpendMana>();
    task->_amount = target;
    task->_descriptionKey = "Quest_Spend_Mana_Key";
    auto progress = std::make_shared<Quests::Progress>(std::move(task));
    progress->SetProgress(value);
    return progress;
  };
  Daily() = {quest(2000, 1500)};
  PlayerData::Quests->WeeklyQuests = {quest(20, 3)};
  Open();
  // Lets the daily row finish counting up to 1500, so that it would have a large number to roll
  // down from.
  Wait(1.5f);
  Tap("Quests_Weekly_Key");
  Wait(0.35f);
  // The tab change reuses the row name for the weekly quest at 3 of 20. Part of the way through
  // the animation the number may be anything from 0 to 3; a count coming down from 1500 would pass
  // through higher ones.
  EXPECT_THAT(TextsOf(*RequireVisible("quest_0/progress").node), ElementsAre(AnyOf("0/20", "1/20", "2/20", "3/20")))
      << "and not down from the daily quest's numbers";
}

TEST_F(QuestsWindowTest, RowsOnShowFollowWhatTheRewardsJustTakenCount) {
  auto cast = std::make_shared<Quests::CastCards>();
  cast->Coins = 60;
  cast->_descriptionKey = "Quest_Cast_Cards_Key";
  auto gold = std::make_shared<Quests::EarnGold>();
  // The 60 coins of the first quest do not reach 110, so the gift has to count as earned gold too.
  // Progress stops at the target, hence 110/110 even if the gift pays more than the missing 50.
  gold->_amount = 110;
  gold->Crystals = 5;
  gold->_descriptionKey = "Quest_Earn_Gold_Key";
  auto chests = std::make_shared<Quests::OpenChests>();
  // Two chests are asked for so that the ad chest leaves the row open at 1/2.
  chests->_amount = 2;
  chests->_descriptionKey = "Quest_Open_Chests_Key";
  Daily() = {std::make_shared<Quests::Progress>(cast), std::make_shared<Quests::Progress>(gold),
             std::make_shared<Quests::Progress>(chests)};
  Complete(*Daily()[0]);
  // Enough videos to make the ad chest ready to open.
  for (int i = 0; i < PlayerData::Quests->AdsRequiredForChest; ++i) PlayerData::Quests->OnAdWatched();
  Open();

  Tap("quest_0/collect");
  Tap("gifts/gift_0/gift");
  Wait(1.5f);
  EXPECT_THAT(TextsOf(*RequireVisible("quest_1").node), testing::Contains("110/110"));
  Tap("quest_1/collect");  // Which only a complete quest lets through.

  Tap("ad_chest/open");
  for (const char* button : {"open_chest/open", "open_chest/skip", "open_chest/ok"}) TapWhenReady(button);
  ASSERT_TRUE(WaitUntil([] { return FindVisible("quest_2").has_value(); }, 5));
  Wait(1.5f);
  EXPECT_THAT(TextsOf(*RequireVisible("quest_2").node), testing::Contains("1/2"));
}

TEST_F(QuestsWindowTest, TheWindowNeverFreesAGiftThatTheTutorialHolds) {
  TutorialController::IsActive = true;
  Open();
  const auto& gifts = QuestsWindow::Instance->Gifts();
  // Plays the tutorial's part by locking the gifts and releasing just the second one. Refreshing
  // the daily page must leave both states as they are.
  for (QuestsDailyReward* gift : gifts) gift->btn.SetInteractable(false);
  gifts[1]->btn.SetInteractable(true);
  QuestsWindow::Instance->ShowDailyQuests(false);
  EXPECT_FALSE(gifts[0]->btn.IsInteractable);
  EXPECT_TRUE(gifts[1]->btn.IsInteractable);

  Tap("gifts/gift_1/gift");
  EXPECT_TRUE(PlayerData::Quests->DailyRewardsTaken[1]);
  EXPECT_EQ(TutorialController::Steps.gotQuestsDailyRewards, 1);
  EXPECT_FALSE(gifts[1]->btn.IsInteractable) << "a taken gift is done for the day";

  TutorialController::IsActive = false;
  // With the tutorial over, the same refresh sets the buttons again: the untaken gift is freed,
  // the taken one stays locked.
  QuestsWindow::Instance->ShowDailyQuests(false);
  EXPECT_TRUE(gifts[0]->btn.IsInteractable);
  EXPECT_FALSE(gifts[1]->btn.IsInteractable);
}

TEST_F(QuestsWindowTest, TenVideosPayTheAdChest) {
  for (int i = 0; i < 10; ++i) PlayerData::Quests->OnAdWatched();
  Open();
  // A full chest offers its open button in place of the progress; after opening, the two swap
  // back.
  EXPECT_FALSE(FindVisible("ad_chest/progress"));
  // The three gifts and the ad chest.
  EXPECT_EQ(PlayerData::Quests->TotalAvailableRewardsCount(), 3 + 1);
  Tap("ad_chest/open");
  EXPECT_EQ(PlayerData::Quests->AdsWatched, 0);
  EXPECT_TRUE(WaitUntil([] { return FindVisible("open_chest").has_value(); }, 5));
  EXPECT_FALSE(FindVisible("ad_chest/open"));
  EXPECT_THAT(TextsOf(*RequireVisible("ad_chest/progress").node), testing::Contains("0/10"));
}

TEST_F(QuestsWindowTest, ACloudLoadWhileItIsOpenLeavesNoRowOfTheOldQuestsToCollect) {
  // The snapshot is taken before the quest is completed, so the cloud's copy still has it open.
  const auto cloud = std::make_shared<QuestsData>(PlayerData::Quests->GetSaveSnapshot());
  // The quest must pay coins, or a wrong payout would not show in the balance compared at the end.
  const auto paid = std::ranges::find_if(Daily(), [](const auto& quest) { return quest->Task().Coins > 0; });
  ASSERT_NE(paid, Daily().end());
  Complete(**paid);
  Open();
  ASSERT_TRUE(FindVisible("quest_0/collect") && PointReaching(*FindVisible("quest_0/collect")));
  const int coins = PlayerData::Coins;

  // The rank values are passed on unchanged, so the load replaces the quests without resetting the
  // rank.
  PlayerData::Load(AllSaveData{
      .Quests = cloud, .RatingPoints = PlayerData::Rank->Points, .MaxRaitngPoints = PlayerData::Rank->MaxEarnedPoints});
  Wait(1);
  const auto collect = FindVisible("quest_0/collect");
  // The reloaded window may or may not have a button here. If one can be reached it is tapped, and
  // the coins must stay the same either way.
  if (collect && PointReaching(*collect)) Tap("quest_0/collect");
  Wait(1.5f);
  EXPECT_EQ(PlayerData::Coins, coins) << "the quest of the cloud's game is not complete";
}

}  // namespace
