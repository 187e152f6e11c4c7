/*
 * Turns the steps of the tutorial into a line of advice and a place for the hand. A step that
 * speaks calls Advise first, which sets the text, moves the bubble and shows the hand where it
 * last was; Follow or PointAt then aims the hand, or hides it when there is nothing to aim at.
 * Steps that only aim the hand leave a bubble on show with its text and place. Targets are looked
 * up when the step is called, either as marked elements or through the Instance of a screen.
 */
#include "menus/tutorial/tutorial_popup.h"

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "menus/collection/cards_menu.h"
#include "menus/collection/tiles/menu_card.h"
#include "menus/tutorial/tutorial_controller.h"
#include "menus/tutorial/tutorial_pointer.h"
#include "progression/crafting/ui/collection_rune.h"
#include "progression/crafting/ui/runes_menu.h"
#include "progression/passes/ui/season_pass_screen.h"
#include "progression/passes/ui/vip_pass_screen.h"
#include "progression/quests/ui/quest_panel.h"
#include "progression/quests/ui/quests_window.h"
#include "shell/theme.h"
#include "shell/widgets/localized_text.h"

namespace {

constexpr float kBubbleWidth = 600;
constexpr float kGuideSize = 104;
constexpr Insets kBubblePadding{kGuideSize + 8, 20, 28, 26};
constexpr TextStyle kAdviceStyle = Theme::kBody.Sized(26).Colored(Theme::kInk).Left().WithoutOutline();

// Offsets of the bubble's centre from the screen's centre. The middle lies on the road between the two boards of a
// match; the top and the bottom keep clear of the bars and of the windows' main rows.
constexpr Vec2 kTopOffset{0, -452};
constexpr Vec2 kMiddleOffset{0, -72};
constexpr Vec2 kBottomOffset{0, 372};

}  // namespace

// The bubble must stay declared before the advice in the class, because members are initialised in
// declaration order and the advice is added to the bubble.
TutorialPopup::TutorialPopup()
    : _topPosition(kTopOffset),
      _middlePosition(kMiddleOffset),
      botPosition(kBottomOffset),
      _transf(Add<Image>(At::Center(kBubbleWidth, kAuto).Named("tutorial_bubble"), "ui/bubble")),
      advice(_transf.Add<LocalizedText>(At::Size(kFill, kAuto).Named("advice"), "", kAdviceStyle)),
      pointer(Add<TutorialPointer>(At::Fill())) {
  name = "tutorial";
  catchesInput = false;
  _transf.SetPadding(kBubblePadding);
  // At least 104 + 24 = 128 high, so a single short line still leaves a bubble taller than the
  // guide's picture.
  _transf.SetMinSize({kBubbleWidth, kGuideSize + 24});
  _transf.Add<Image>(At::Left(kGuideSize, kGuideSize).Offset(-kGuideSize + 14, 0).Named("guide"), "heroes/king");
  _transf.opacity = 0;
}

void TutorialPopup::OnStart() { Hide(true); }

// A fade still running is stopped before the new one starts, so a Hide shortly before cannot go on
// pulling the opacity to 0. The hand is shown as well, at its last place and angle, so the caller
// has to aim or hide it afterwards.
void TutorialPopup::Show(int position) {
  if (position == kTop) SetTopPosition();
  if (position == kMiddle) SetMiddlePosition();
  if (position == kBottom) SetBotPosition();
  pointer.Show();
  bubbleShown_ = true;
  Tween::StopAll(_transf, Tween::Property::Opacity);
  Tween::Fade(_transf, 1, kFadeTime);
}

// The flag drops at once, while the bubble may take another 0.35 seconds to fade, so BubbleShown
// tells the intent and not what is still visible. The text and place are left as they were.
void TutorialPopup::Hide(bool instant) {
  pointer.Hide(instant);
  bubbleShown_ = false;
  Tween::StopAll(_transf, Tween::Property::Opacity);
  if (instant) {
    _transf.opacity = 0;
  } else {
    Tween::Fade(_transf, 0, kFadeTime);
  }
}

void TutorialPopup::SetTopPosition() { _transf.SetLocalPosition(_topPosition); }
void TutorialPopup::SetMiddlePosition() { _transf.SetLocalPosition(_middlePosition); }
void TutorialPopup::SetBotPosition() { _transf.SetLocalPosition(botPosition); }

const std::string& TutorialPopup::Advice() const { return advice.Text(); }

// Has to come before Follow or PointAt within a step: called after them, its Show would bring back
// a hand that they had just hidden for want of a target.
void TutorialPopup::Advise(int position, const char* textKey) {
  advice.Localize(textKey);
  Show(position);
}

void TutorialPopup::ShowPointer() { pointer.Show(); }

void TutorialPopup::Turn(std::optional<float> angle) {
  if (angle) pointer.SetZRotation(*angle);
}

// Keeps the hand on the node from frame to frame and lets the pointer scroll a list to bring a
// widget into view. Without a node only the hand goes; the bubble stays and its advice can still
// be read.
void TutorialPopup::Follow(Node* node, std::optional<float> angle) {
  // A hand that points at nothing would only mislead.
  if (!node) return pointer.Hide(false);
  ShowPointer();
  pointer.SetTarget(*node);
  Turn(angle);
}

// Reads the node's place once, so the hand does not move with it later, and since the pointer then
// has no target, no list is scrolled to reveal the node.
void TutorialPopup::PointAt(Node* node, std::optional<float> angle) {
  if (!node) return pointer.Hide(false);
  ShowPointer();
  const Vec2 at = TutorialPointer::AimAt(*node);
  pointer.SetWorldPosition(at.x, at.y);
  Turn(angle);
}

// The element is looked up at this moment only; one that is marked afterwards does not draw the
// hand until the step is called again.
void TutorialPopup::Follow(TutorialElement element, std::optional<float> angle) {
  Follow(TutorialController::Element(element), angle);
}

void TutorialPopup::PointAt(TutorialElement element, std::optional<float> angle) {
  PointAt(TutorialController::Element(element), angle);
}

// Without a runes menu the node is null, which Follow answers by hiding the hand.
void TutorialPopup::FollowRune(int id, float angle) {
  Follow(RunesMenu::Instance ? RunesMenu::Instance->GetCollectionRuneById(id) : nullptr, angle);
}

// Chests.

void TutorialPopup::OpenChest() { Follow(TutorialElement::chest, 45); }
void TutorialPopup::OnChestClicked() { Hide(false); }
void TutorialPopup::OnChestItemsAppeared() { Follow(TutorialElement::_chestSkipBtn, 45); }

// The main tutorial's walk through the menus.

void TutorialPopup::OpenCardToUpgrade() {
  Follow(CardsMenu::Instance ? CardsMenu::Instance->GetUpgradableCard() : nullptr, -220);
}

// The empty angle keeps the turn of the step before: straight after OpenCardToUpgrade the hand
// still stands at -220 degrees here.
void TutorialPopup::PressUpgrade() { PointAt(TutorialElement::cardUpgradeBtn, {}); }
void TutorialPopup::PressOk() { Follow(TutorialElement::cardOkBtn, {}); }
void TutorialPopup::PressTheFight() { PointAt(TutorialElement::theFightBtn, {}); }
void TutorialPopup::OpenQuests() { Follow(TutorialElement::questsBtn, 45); }

void TutorialPopup::GetDailyReward(int i) {
  constexpr std::array gifts = {TutorialElement::questsDailyRewardsBtn0, TutorialElement::questsDailyRewardsBtn1,
                                TutorialElement::questsDailyRewardsBtn2};
  // Valid indices are 0 to 2; for -1 or 3 the node is null and the hand hides. std::ssize is
  // signed like the index, so the two compare without a conversion to unsigned.
  Follow(i >= 0 && i < std::ssize(gifts) ? TutorialController::Element(gifts[i]) : nullptr, {});
}

void TutorialPopup::GetQuestReward() {
  Advise(kTop, "Quest_Get_Reward_Key");
  QuestPanel* panel = QuestsWindow::Instance ? QuestsWindow::Instance->GetFirstWinQuestRewardBtn() : nullptr;
  if (panel) pointer.SetTarget(panel->CollectBtn());
}

void TutorialPopup::CloseQuests() { Follow(TutorialElement::closeQuestsWindowBtn, -45); }
// In these steps the Path to Glory is the VIP pass: the button, the screen and the way back all
// belong to it.
void TutorialPopup::OpenPathToGlory() { Follow(TutorialElement::vipPassBtn, -45); }

void TutorialPopup::GetPathToGloryReward() {
  Advise(kTop, "VIP_Pass_Get_Reward_Key");
  Follow(VIPPassScreen::Instance ? VIPPassScreen::Instance->GetFirstRewardButton() : nullptr, {});
}

// The way back sits in the top left corner, so the hand reaches it from below.
void TutorialPopup::ClosePathToGlory() { Follow(TutorialElement::closeVipPassBtn, -45); }
void TutorialPopup::OpenSeasonPass() { Follow(TutorialElement::seasonPassBtn, 45); }

void TutorialPopup::GetSeasonPassReward() {
  Advise(kTop, "Season_Pass_Get_Reward_Key");
  Follow(SeasonPassScreen::Instance ? SeasonPassScreen::Instance->GetFirstRewardButton() : nullptr, {});
}

void TutorialPopup::CloseSeasonPass() { Follow(TutorialElement::closeSeasonPassBtn, 45); }

void TutorialPopup::OpenEvents() {
  Advise(kMiddle, "Open_Events_Key");
  // The tab sits in the bottom right corner, so the hand reaches it from above.
  Follow(TutorialElement::eventsBtn, -220);
}

void TutorialPopup::CloseEvents() { Follow(TutorialElement::theFightBtn, -220); }
void TutorialPopup::OpenFriendlyChestWindow() { Follow(TutorialElement::friendlyChestBtn, 45); }

void TutorialPopup::OpenFriendlyChest() {
  Advise(kMiddle, "Open_Friendly_Chest_Key");
  Follow(TutorialElement::openFriendlyChestBtn, 45);
}

void TutorialPopup::PressToBattle() {
  Advise(kMiddle, "Tutorial_PVE_Mode_Key");
  PointAt(TutorialElement::toBattleBtn, {});
}

void TutorialPopup::MainTutorialFinished() { Hide(false); }

// Runes and crafting.

void TutorialPopup::OpenRunesMenu() { Follow(TutorialElement::_runesMenuBtn, -130); }

void TutorialPopup::UseRune(int id) {
  Advise(kMiddle, "Place_Runes_Tutorial_Key");
  FollowRune(id, 45);
}

// In the middle the bubble would lie over the button.
void TutorialPopup::StartCraft() {
  Advise(kTop, "Start_Craft_Tutorial_Key");
  Follow(TutorialElement::_startCraftBtn, -220);
}

// Says nothing itself, so the advice of StartCraft stays at the top if the tutorial has not hidden
// it in between.
void TutorialPopup::PressCraftResult() { Follow(TutorialElement::_craftResultBtn, -220); }

void TutorialPopup::OpenRecipes() {
  Advise(kMiddle, "Open_Recipes_Tutorial_Key");
  Follow(TutorialElement::_recipesBtn, -45);
}

void TutorialPopup::CloseRecipes() { Follow(TutorialElement::_closeRecipesBtn, 45); }
void TutorialPopup::OpenRunesDestroying() { Follow(TutorialElement::_openRunesDestroyingBtn, -45); }

void TutorialPopup::ChooseRuneForDestroy(int id) {
  Advise(kMiddle, "Tutorial_Runes_Destroying_Key");
  FollowRune(id, -45);
}

void TutorialPopup::DestroyRune() { Follow(TutorialElement::_destroyRuneBtn, -220); }
void TutorialPopup::OpenRunesCrafting() { Follow(TutorialElement::_openRunesCraftingBtn, -45); }

void TutorialPopup::ChooseRuneForCraft(int id) {
  Advise(kMiddle, "Tutorial_Runes_Crafting_Key");
  FollowRune(id, 45);
}

void TutorialPopup::CraftRune() { Follow(TutorialElement::_craftRuneBtn, -220); }
void TutorialPopup::OpenTheFight() { Follow(TutorialElement::theFightBtn, -130); }

void TutorialPopup::StartSolo() {
  Advise(kMiddle, "Start_Solo_Tutorial_Key");
  Follow(TutorialElement::_rlStartGameBtn, -220);
}

void TutorialPopup::AdditionalTutorialFinished() { Hide(false); }

// The daily rewards.

void TutorialPopup::OpenDailyRewards() { Follow(TutorialElement::dailyRewardsBtn, 45); }

void TutorialPopup::CollectFirstDailyReward() {
  Advise(kBottom, "Daily_Rewards_Tutorial_Get_Reward_Key");
  Follow(TutorialElement::firstDailyReward, 45);
}

void TutorialPopup::CloseDailyRewards() { Follow(TutorialElement::closeDailyRewards, -45); }
void TutorialPopup::DailyRewardsTutorialFinished() { Hide(false); }

// The skills.

void TutorialPopup::OpenSkillsScreen() { Follow(TutorialElement::skillsScreenBtn, 25); }

// The place is set without a tween, so if this bubble is still visible when LearnSkill runs, it
// jumps from the bottom to the middle.
void TutorialPopup::OpenEntrySkillPanel() {
  Advise(kBottom, "Open_Skill_Panel_Tutorial_Key");
  Follow(TutorialElement::entrySkill, 45);
}

void TutorialPopup::LearnSkill() {
  Advise(kMiddle, "You_Need_Points_To_Learn_Skill_Tutorial_Key");
  Follow(TutorialElement::skillPanelLearnBtn, -130);
}

void TutorialPopup::SkillsTutorialFinished() { Hide(false); }
