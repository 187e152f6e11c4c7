/*
 * Runs the tutorial's popup on an empty canvas and checks its two parts, the bubble with its
 * advice and the hand, which hide together but can be shown apart. A step finds its element
 * through what was registered with TutorialController::Mark, so the fixture marks a chest and two
 * buttons before a step runs. Depending on the step, the hand then follows the element, is put at
 * it once, or stays hidden when there is none. One test lays out the whole advice table in each
 * language, and the last one runs in the full game with the quests window open.
 */
#include "menus/tutorial/tutorial_popup.h"

#include <regex>
#include <set>

#include "core/files.h"
#include "core/preferences.h"
#include "engine/text/text_layout.h"
#include "engine/ui/label.h"
#include "gamedata/player_data.h"
#include "harness/temporary_folder.h"
#include "menus/tutorial/tutorial_controller.h"
#include "menus/tutorial/tutorial_pointer.h"
#include "progression/quests/player_quests.h"
#include "progression/quests/ui/quests_window.h"
#include "shell/localization_manager.h"
#include "shell/popup_manager.h"
#include "shell/widgets/localized_text.h"
#include "support/game_test.h"
#include "support/widget_test.h"

namespace {

using Language = LocalizationManager::LanguageType;

// Looks at direct children only and returns the first of that name. A miss throws with the name in
// the message, so callers get a valid reference or a failed test that says what was absent.
Node& Child(const Node& parent, std::string_view name) {
  for (Node* child : parent.Children()) {
    if (child->name == name) return *child;
  }
  throw std::logic_error("no " + std::string(name));
}

// The bubble and the hand over an empty screen, with a few of the elements that the steps point at.
class TutorialPopupTest : public WidgetTest {
 protected:
  // The members below are built before this body runs, so the widgets exist by the time they are
  // marked. The localization manager has to be attached and set to English first, as the tests
  // compare the advice with its translations.
  TutorialPopupTest() {
    root.Add().Attach<LocalizationManager>("en");
    LocalizationManager::SetLanguage(Language::ENGLISH);
    TutorialController::Mark(TutorialElement::chest, chest);
    TutorialController::Mark(TutorialElement::openFriendlyChestBtn, openButton);
    TutorialController::Mark(TutorialElement::cardUpgradeBtn, upgradeButton);
    Frames();
  }

  Widget& Bubble() const { return dynamic_cast<Widget&>(Child(popup, "tutorial_bubble")); }
  Label& Advice() const { return dynamic_cast<Label&>(Child(Bubble(), "advice")); }
  TutorialPointer& Hand() const { return popup.Pointer(); }
  Vec2 Tip() const { return Hand().CanvasPosition(); }
  static Vec2 Centre(const Widget& widget) { return widget.CanvasRect().Center(); }

  TemporaryFolder folder;
  // Declared after the folder because its path comes from it; members are destroyed in reverse, so
  // the folder also outlives the preferences.
  Preferences preferences{folder.Path() / "preferences.json"};
  TutorialPopup& popup = canvas.Add<TutorialPopup>(At::Fill());
  Widget& chest = canvas.Add(At::Box(300, 600, 120, 120));
  Widget& openButton = canvas.Add(At::Box(260, 900, 200, 90));
  Widget& upgradeButton = canvas.Add(At::Box(420, 1100, 200, 90));
};

TEST_F(TutorialPopupTest, StartsHiddenAndAHintShowsBubbleAndHandTogether) {
  EXPECT_EQ(Bubble().opacity, 0);
  EXPECT_FALSE(popup.BubbleShown());
  EXPECT_FALSE(Hand().IsShown());

  popup.OpenFriendlyChest();
  Wait(TutorialPopup::kFadeTime + 0.05f);
  EXPECT_TRUE(popup.BubbleShown());
  EXPECT_EQ(Bubble().opacity, 1);
  EXPECT_EQ(popup.Advice(), LocalizationManager::GetTranslate("Open_Friendly_Chest_Key"));
  // A key absent from the table could make both sides of the check above equal to the key itself,
  // so this one rules that out.
  EXPECT_NE(popup.Advice(), "Open_Friendly_Chest_Key") << "the text is in the table";
  EXPECT_TRUE(Hand().IsShown());
  EXPECT_EQ(Hand().Target(), &openButton);
  EXPECT_EQ(Hand().LocalRotation(), 45);

  // A step with the hand alone leaves the bubble as it is.
  popup.OpenChest();
  Wait(TutorialPopup::kFadeTime);
  EXPECT_EQ(Bubble().opacity, 1);
  EXPECT_EQ(popup.Advice(), LocalizationManager::GetTranslate("Open_Friendly_Chest_Key"));
  EXPECT_EQ(Hand().Target(), &chest);
}

TEST_F(TutorialPopupTest, AHandStepAfterAHiddenHintShowsTheHandWithoutTheBubble) {
  popup.OpenFriendlyChest();
  Wait(TutorialPopup::kFadeTime);
  popup.Hide(false);
  // The hand was fading out along with the bubble. This step turns only the hand back, which is
  // why the two end at opposite opacities.
  popup.OpenChest();
  Wait(TutorialPopup::kFadeTime + 0.05f);
  EXPECT_FALSE(popup.BubbleShown());
  EXPECT_EQ(Bubble().opacity, 0) << "the bubble goes on fading out";
  EXPECT_TRUE(Hand().IsShown());
  EXPECT_EQ(Hand().opacity, 1);
  EXPECT_EQ(Tip(), Centre(chest));
}

TEST_F(TutorialPopupTest, AnInstantHideVanishesAtOnceAndAShowDuringAFadeTurnsItBack) {
  popup.OpenFriendlyChest();
  Wait(TutorialPopup::kFadeTime + 0.05f);

  popup.Hide(false);
  Wait(TutorialPopup::kFadeTime / 2);
  EXPECT_GT(Bubble().opacity, 0);
  EXPECT_LT(Bubble().opacity, 1);
  EXPECT_GT(Hand().opacity, 0);
  // IsShown turns false as soon as a hide begins, while the opacity is still above zero. Code that
  // needs the hand to be out of sight has to look at the opacity.
  EXPECT_FALSE(Hand().IsShown());
  EXPECT_EQ(Hand().Target(), nullptr) << "hiding forgets the target at once";

  popup.OpenFriendlyChest();
  Wait(TutorialPopup::kFadeTime + 0.05f);
  EXPECT_EQ(Bubble().opacity, 1) << "the fade out was stopped";
  EXPECT_EQ(Hand().opacity, 1);

  popup.Hide(true);
  EXPECT_EQ(Bubble().opacity, 0);
  EXPECT_EQ(Hand().opacity, 0);
  // Waits out a whole fade after the instant hide, since a fade still running from the show before
  // would raise the opacity again.
  Wait(TutorialPopup::kFadeTime);
  EXPECT_EQ(Bubble().opacity, 0);
  EXPECT_EQ(Hand().opacity, 0);
}

TEST_F(TutorialPopupTest, TheBubbleStandsAtTheTopInTheMiddleOrAtTheBottomAndStaysOnScreen) {
  popup.Show(TutorialPopup::kTop);
  Frames();
  const Rect top = Bubble().CanvasRect();
  // The top place is set first so that the unknown place 7 has a known rectangle to leave
  // unchanged.
  popup.Show(7);
  Frames();
  EXPECT_EQ(Bubble().CanvasRect(), top) << "another place leaves it where it is";
  popup.Show(TutorialPopup::kMiddle);
  Frames();
  const Rect middle = Bubble().CanvasRect();
  popup.Show(TutorialPopup::kBottom);
  Frames();
  const Rect bottom = Bubble().CanvasRect();

  // Y grows downwards, so each place has to end before the next begins: the three rectangles do
  // not even touch.
  EXPECT_LT(top.max.y, middle.min.y);
  EXPECT_LT(middle.max.y, bottom.min.y);
  for (const Rect& at : {top, middle, bottom}) {
    EXPECT_GE(at.min.y, 96) << "below the top bar";
    EXPECT_LE(at.max.y, 1280);
    EXPECT_GE(at.min.x, 0);
    EXPECT_LE(at.max.x, 720);
  }

  // The steps that name a place use it.
  popup.GetSeasonPassReward();
  Frames();
  EXPECT_EQ(Bubble().CanvasRect().min.y, top.min.y);
  popup.OpenEntrySkillPanel();
  Frames();
  EXPECT_EQ(Bubble().CanvasRect().min.y, bottom.min.y);
}

TEST_F(TutorialPopupTest, AFollowingHandMovesWithItsTargetAndAHandAtAnElementStays) {
  popup.OpenChest();
  chest.SetLocalPosition(chest.LocalPosition() + Vec2{-80, 40});
  Frames();
  EXPECT_EQ(Tip(), Centre(chest));

  // Unlike OpenChest, this step copies the button's position and keeps no target. The button then
  // moves by 100 and 300 while the hand stays at the old centre.
  popup.PressUpgrade();
  Frames();
  const Vec2 at = Centre(upgradeButton);
  EXPECT_EQ(Tip(), at);
  upgradeButton.SetLocalPosition(upgradeButton.LocalPosition() + Vec2{-100, -300});
  Frames();
  EXPECT_EQ(Tip(), at) << "it was put there once";
  EXPECT_EQ(Hand().Target(), nullptr);
}

TEST_F(TutorialPopupTest, AStepWithoutAnAngleKeepsTheLastOne) {
  // UseHeroSpell points at the hero element, which the fixture does not mark; the chest widget
  // stands in for it so that the hand has somewhere to go.
  TutorialController::Mark(TutorialElement::hero, chest);
  const struct {
    void (TutorialPopup::*step)();
    float angle;
  } before[] = {{&TutorialPopup::OpenChest, 45}, {&TutorialPopup::UseHeroSpell, -136.58f}};
  // PressUpgrade sets no angle of its own, so it shows whatever the step before left: 45 after
  // OpenChest, then -136.58 after UseHeroSpell. Two different angles are needed, as a single one
  // could be mistaken for a default.
  for (const auto& [step, angle] : before) {
    (popup.*step)();
    EXPECT_FLOAT_EQ(Hand().LocalRotation(), angle);
    popup.Hide(false);
    popup.PressUpgrade();
    EXPECT_FLOAT_EQ(Hand().LocalRotation(), angle) << "hiding keeps the angle too";
    EXPECT_TRUE(Hand().IsShown());
  }
}

TEST_F(TutorialPopupTest, AStepWhoseTargetIsNotBuiltShowsNoHand) {
  popup.OpenQuests();
  Wait(TutorialPopup::kFadeTime);
  EXPECT_FALSE(Hand().IsShown());
  EXPECT_EQ(Hand().opacity, 0);

  // Nor does one whose target has gone; the hand of the step before does not linger at the old place.
  popup.OpenChest();
  Wait(TutorialPopup::kFadeTime);
  // From here on the fixture's chest reference must not be used. OpenChest may still be called,
  // since it looks the element up and copes with finding none.
  chest.Destroy();
  Frames();
  popup.OpenChest();
  Wait(TutorialPopup::kFadeTime + 0.05f);
  EXPECT_FALSE(Hand().IsShown());
  EXPECT_EQ(Hand().opacity, 0);

  // A hint without its target still gives its advice.
  popup.UseRune(0);
  Wait(TutorialPopup::kFadeTime + 0.05f);
  EXPECT_TRUE(popup.BubbleShown());
  EXPECT_EQ(popup.Advice(), LocalizationManager::GetTranslate("Place_Runes_Tutorial_Key"));
  EXPECT_FALSE(Hand().IsShown());
}

// Each advice fits the bubble in two lines, three at most, in every language, and the bubble stays on the screen.
TEST_F(TutorialPopupTest, EveryAdviceFitsTheBubbleInEveryLanguage) {
  const std::string file = ReadFile(Folders::Assets() / "text/tutorial.xml");
  // The pattern contains a parenthesis followed by a quote, which would end a plain raw string,
  // hence the re delimiter. The match iterators refer to both the file text and the pattern, so
  // both are named objects that outlive the loop.
  static const std::regex kKey(R"re(<Text Name="([^"]+)")re");
  std::vector<std::string> keys;
  for (auto at = std::sregex_iterator(file.begin(), file.end(), kKey); at != std::sregex_iterator(); ++at) {
    keys.push_back((*at)[1]);
  }
  // Without a fixed count, a pattern that matched nothing would leave the loops empty and the test
  // would pass. A key added to or taken from the file means changing this number.
  ASSERT_EQ(keys.size(), 20u);
  popup.Show(TutorialPopup::kBottom);
  auto& advice = dynamic_cast<LocalizedText&>(Advice());
  int threeLines = 0;
  for (int language = 0; language < LocalizationManager::kLanguageCount; ++language) {
    LocalizationManager::SetLanguage(static_cast<Language>(language));
    for (const std::string& key : keys) {
      advice.Localize(key);
      Frames();
      ASSERT_NE(advice.Text(), key) << "the build's table has it";
      TextLayout layout;
      // Laid out at the label's own width and style but with no limit on height, so that overlong
      // text shows up as extra lines.
      layout.Set(advice.Text(), advice.Style(), {advice.ContentRect().Size().x, kUnlimited});
      std::set<float> lines;
      // Characters on one line share a pen height, so the number of distinct heights is the number
      // of lines: three heights count as three lines, which is allowed but adds one to threeLines.
      for (const auto& character : layout.Characters()) lines.insert(character.pen.y);
      EXPECT_LE(lines.size(), 3u) << key << " in language " << language << ": " << advice.Text();
      threeLines += lines.size() > 2 ? 1 : 0;
      EXPECT_TRUE(advice.Fits()) << key << ": " << advice.Text();
      EXPECT_LE(Bubble().CanvasRect().max.y, 1280) << key;
    }
  }
  LocalizationManager::SetLanguage(Language::ENGLISH);
  // The limit is for all keys in all languages together, not for each language.
  EXPECT_LE(threeLines, 6) << "three lines are for the longest languages only";
}

// The quests window of a player whose quests have been drawn anew, without the first win among them.
class TutorialQuestRewardTest : public GameTest {
 protected:
  TutorialQuestRewardTest() : GameTest("past_tutorials") {}
};

// A missing panel is treated differently from a missing marked element: the advice appears as
// usual, but the hand is neither hidden nor moved.
TEST_F(TutorialQuestRewardTest, WithoutAFirstWinPanelTheHandKeepsItsTarget) {
  // The quests are dealt anew before the window opens, and the assertion below makes sure that no
  // first-win panel was built, or the hand would have a real target.
  PlayerData::Quests->ResetDailyQuestsAndRewards(false, false, false);
  PopupManager::Instance->ShowQuestsWindow();
  Wait(1);
  ASSERT_NE(QuestsWindow::Instance, nullptr);
  ASSERT_EQ(QuestsWindow::Instance->GetFirstWinQuestRewardBtn(), nullptr);
  auto* popup = Scene::Instance->Root().FindInChildren<TutorialPopup>();
  ASSERT_NE(popup, nullptr);
  // The bubble serves as a target only because it is at hand; what matters is that the same node
  // is still held after the step.
  Node& held = Child(*popup, "tutorial_bubble");
  popup->Pointer().Show();
  popup->Pointer().SetTarget(held);

  popup->GetQuestReward();
  Wait(TutorialPopup::kFadeTime + 0.05f);
  EXPECT_TRUE(popup->BubbleShown());
  EXPECT_EQ(popup->Advice(), LocalizationManager::GetTranslate("Quest_Get_Reward_Key"));
  EXPECT_EQ(popup->Pointer().Target(), &held);
  EXPECT_TRUE(popup->Pointer().IsShown());
  popup->Hide(true);
}

}  // namespace
