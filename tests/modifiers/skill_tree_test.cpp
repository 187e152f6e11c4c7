#include "gamedata/player_data.h"
#include "gamedata/save/all_save_data.h"
#include "menus/scrolling_menu.h"
#include "modifiers/skills/player_skills.h"
#include "modifiers/skills/skill.h"
#include "modifiers/skills/skills_data.h"
#include "modifiers/skills/skills_database.h"
#include "progression/rank/player_rank.h"
#include "shell/popup_manager.h"
#include "shell/screen_manager.h"
#include "support/game_test.h"

namespace {

using Location::Save::SkillsData;
using SkillSystem::SkillsDatabase;

constexpr int kCloudPoints = 30;

// The skill tree on the collection page, while a sign-in takes the cloud's game and so replaces every progress of the
// tree. The veteran has learnt nothing, so that all but the root is locked on the device.
class SkillTreeTest : public GameTest, public testing::WithParamInterface<bool> {
 protected:
  SkillTreeTest() : GameTest("veteran") {
    EXPECT_TRUE(WaitUntil([] { return ScreenManager::Instance->IsCurrent(ScreenManager::Screen::menu); }, 30));
    PopupManager::Instance->CloseAllWindows();
    ScrollingMenu::Instance->OpenCardsMenu();
    Wait(1);
    Tap("skills_tab");
    Wait(0.6f);
  }

  // The cloud's game has the root learnt to the top, which unlocks the first skill of each branch.
  static void TakeTheCloudsGame() {
    const std::string& root = SkillsDatabase::SkillTreeEntry()->Id;
    const int top = SkillsDatabase::SkillTreeEntry()->MaxLevel();
    auto skills = std::make_shared<SkillsData>(
        SkillsData{.TutorialCompleted = true, .Points = kCloudPoints, .SaveExists = true, .Skills = {{root, top}}});
    PlayerData::Load(AllSaveData{.Skills = std::move(skills),
                                 .RatingPoints = PlayerData::Rank->Points,
                                 .MaxRaitngPoints = PlayerData::Rank->MaxEarnedPoints});
  }

  static int LevelOf(std::string_view id) {
    return PlayerData::Skills->ProgressOf(*SkillsDatabase::GetSkillById(id)).Level;
  }
};

// Whether the panel was closed before the load or is still open, the tree and the panel read only the new progresses,
// and a skill learnt afterwards is learnt in the cloud's game.
TEST_P(SkillTreeTest, AfterACloudLoadTheTreeAndItsPanelShowAndTeachTheNewProgress) {
  const bool closesThePanel = GetParam();
  ASSERT_TRUE(FindVisible("attack_speed/lock"));
  Tap("attack_speed");
  Wait(0.6f);
  ASSERT_TRUE(FindVisible("skill_panel"));
  if (closesThePanel) {
    Tap("skill_panel/close");
    Wait(0.6f);
  }

  TakeTheCloudsGame();
  Wait(0.6f);
  EXPECT_FALSE(FindVisible("skill_panel")) << "a load closes the panel";
  EXPECT_FALSE(FindVisible("attack_speed/lock"));
  EXPECT_THAT(TextsOf(*RequireVisible("skills/points").node), testing::Contains(std::to_string(kCloudPoints)));

  Tap("attack_speed");
  Wait(0.6f);
  const int price = SkillsDatabase::GetSkillById("attack_speed")->GetLevelUpPrice(0);
  Tap("skill_panel/learn");
  Wait(0.6f);
  EXPECT_EQ(LevelOf("attack_speed"), 1);
  EXPECT_EQ(PlayerData::Skills->Points, kCloudPoints - price);
}

INSTANTIATE_TEST_SUITE_P(Panel, SkillTreeTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Closed" : "Open"; });

}  // namespace
