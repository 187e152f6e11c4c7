/*
 * Starts and ends the tutorial's four parts, keeps the locks of the menu buttons and says which
 * card the next cast needs. A Start method sets class-wide flags and launches a routine on the
 * single instance; the main routine waits on `Steps`, which the game's hooks fill. Finishing the
 * main part queues the additional one, started when a PVE game ends, and finishing that queues the
 * daily rewards one, started when a solo game ends. Locks are stored by place in the button list,
 * apart from the buttons, so a lock may be set before its button exists.
 */
#include "menus/tutorial/tutorial_controller.h"

#include <algorithm>
#include <array>

#include "battle/field/field.h"
#include "battle/field/field_side.h"
#include "battle/game.h"
#include "battle/heroes/game_hero.h"
#include "battle/player.h"
#include "core/log.h"
#include "core/reset_each_run.h"
#include "gamedata/player_data.h"
#include "menus/scrolling_menu.h"
#include "menus/tutorial/tutorial_popup.h"
#include "modifiers/skills/player_skills.h"
#include "modifiers/skills/ui/skills_screen.h"
#include "progression/quests/player_quests.h"
#include "services/analytics_controller.h"
#include "shell/screen_manager.h"
#include "shell/widgets/custom_ui_button.h"

namespace {

using Tutorial = TutorialController;
const ResetEachRun reset(Tutorial::IsActive, Tutorial::SkillsTutorialActive, Tutorial::AdditionalTutorialQueued,
                         Tutorial::DailyRewardsTutorialQueued, Tutorial::WasActive, Tutorial::MainTutorialActive,
                         Tutorial::CanCastCard, Tutorial::CanMergeCards, Tutorial::CanSwapCards,
                         Tutorial::CanDestroyCards, Tutorial::CanPowerUpCard, Tutorial::CanUseHeroSpell,
                         Tutorial::BuffEnemyUnits, Tutorial::IsClickingCardToUpgrade, Tutorial::IsTakingCardQuestReward,
                         Tutorial::IsTakingPathToGloryReward, Tutorial::IsTakingSeasonPassReward, Tutorial::IsInEvents,
                         Tutorial::IsInFriendlyChest, Tutorial::TakingCraftResult, Tutorial::ChoosingRuneForCraft,
                         Tutorial::CurrentRuneNumber, Tutorial::RuneForDestroyAmount, Tutorial::Steps);

// The main part ends in the menus, where the field may be gone, so a missing field, side or hero
// is skipped.
void SetHeroesInvincible(bool isInvincible) {
  if (!Game::GameField) return;
  for (FieldSide* side : {Game::GameField->PlayerSide, Game::GameField->EnemySide}) {
    if (side && side->Hero) side->Hero->IsInvincible = isInvincible;
  }
}

// `BuffEnemyUnits` is no gate; callers set it themselves.
void SetAllGates(bool isOpen) {
  Tutorial::CanCastCard = isOpen;
  Tutorial::CanPowerUpCard = isOpen;
  Tutorial::CanMergeCards = isOpen;
  Tutorial::CanSwapCards = isOpen;
  Tutorial::CanDestroyCards = isOpen;
  Tutorial::CanUseHeroSpell = isOpen;
}

}  // namespace

// These arrays are private, so the list at the top, outside the class, cannot name them.
const ResetEachRun TutorialController::lockResets_(switched_, buttonsToDisable, elements_);

TutorialController::TutorialController(TutorialPopup& popup) : popup(popup) {}

TutorialController::~TutorialController() = default;

// A lockable element marked this way can still be pointed at, but it never enters
// `buttonsToDisable`, so no lock reaches it.
void TutorialController::Mark(TutorialElement element, Node& node) {
  if (TutorialLocks::IndexOf(element) != TutorialLocks::kNotLocked) {
    Log::Error("The tutorial locks element {}, which must be marked as a button", static_cast<int>(element));
  }
  elements_[static_cast<std::size_t>(element)] = node;
}

void TutorialController::Mark(TutorialElement element, CustomUIButton& button) {
  elements_[static_cast<std::size_t>(element)] = button;
  const int index = TutorialLocks::IndexOf(element);
  if (index == TutorialLocks::kNotLocked) return;
  buttonsToDisable[index] = button;
  // A window built after `LockAllButtons` gets its button shut here at once; with nothing
  // switched, the button stays as its screen set it.
  ApplyLock(button, index);
}

Node* TutorialController::Element(TutorialElement element) {
  return elements_[static_cast<std::size_t>(element)].Get();
}

// An empty entry differs from false: it leaves the button alone.
void TutorialController::ApplyLock(CustomUIButton& button, int index) {
  if (const std::optional<bool>& lock = switched_[index]) button.SetInteractable(*lock);
}

void TutorialController::LockAllButtons() {
  // Every place is filled, even those with no button yet; `Mark` applies the lock when one turns
  // up.
  switched_.fill(false);
  for (std::size_t i = 0; i < buttonsToDisable.size(); ++i) {
    if (CustomUIButton* button = buttonsToDisable[i].Get()) ApplyLock(*button, static_cast<int>(i));
  }
}

void TutorialController::UnlockAllButtons() {
  for (const Handle<CustomUIButton>& button : buttonsToDisable) {
    if (button) button->SetInteractable(true);
  }
  // Emptied rather than set to true, so that buttons marked later keep the state their own screen
  // gives them.
  switched_.fill(std::nullopt);
}

void TutorialController::SwitchButton(TutorialElement element, bool isOn) {
  const int index = TutorialLocks::IndexOf(element);
  if (index == TutorialLocks::kNotLocked) return Log::Error("Element {} is not locked", static_cast<int>(element));
  // Recorded before the button is looked up, so the switch also holds for a button that is marked
  // later.
  switched_[index] = isOn;
  if (CustomUIButton* button = buttonsToDisable[index].Get()) ApplyLock(*button, index);
}

void TutorialController::StartTutorial() {
  // Set before the routine starts, because `Reach` and `Count` record nothing while it is false.
  IsActive = true;
  WasActive = true;
  MainTutorialActive = true;
  SetAllGates(false);
  BuffEnemyUnits = false;
  PlayerData::Quests->OnTutorialStarted();
  ScreenManager::Instance->StartGame(GameModeType::PVP);
  Instance->Start(Instance->MainTutorial());
}

void TutorialController::StartAdditionalTutorial() {
  IsActive = true;
  // Cleared at the start, so that another PVE game ending meanwhile does not launch a second
  // routine.
  AdditionalTutorialQueued = false;
  CurrentRuneNumber = -1;
  RuneForDestroyAmount = -1;
  // The main part already set this step; left true, a new wait on it would pass at once.
  Steps.pressedTheFight = false;
  Instance->Start(Instance->AdditionalTutorial());
}

void TutorialController::StartDailyRewardsTutorial() {
  IsActive = true;
  DailyRewardsTutorialQueued = false;
  Instance->Start(Instance->DailyRewardsTutorial());
}

// A tutorial that asks for a skill that cannot be learnt would hold the menus locked for good.
void TutorialController::StartSkillsTutorial() {
  const SkillSystem::PlayerSkills& skills = *PlayerData::Skills;
  if (SkillsTutorialActive || !skills.CanLevelUpSkill(skills.Skills.front()->Skill)) return;
  SkillsTutorialActive = true;
  Instance->Start(Instance->SkillsTutorial());
}

void TutorialController::FinishMainTutorial() {
  popup.MainTutorialFinished();
  IsActive = false;
  MainTutorialActive = false;
  AdditionalTutorialQueued = true;
  Game::UnfreezeTheGame();
  SetAllGates(true);
  BuffEnemyUnits = false;
  UnlockAllButtons();
  // `MatchSteps` lifts only the enemy hero's invincibility; the player's lasts until here.
  SetHeroesInvincible(false);
  ScrollingMenu::SetScrollingState(true);
}

void TutorialController::FinishAdditionalTutorial() {
  popup.AdditionalTutorialFinished();
  IsActive = false;
  AdditionalTutorialQueued = false;
  DailyRewardsTutorialQueued = true;
  UnlockAllButtons();
  ScrollingMenu::SetScrollingState(true);
}

void TutorialController::FinishDailyRewardsTutorial() {
  popup.DailyRewardsTutorialFinished();
  IsActive = false;
  DailyRewardsTutorialQueued = false;
  UnlockAllButtons();
  // Nothing is queued after this part, so completion is reported here; the skills part runs apart
  // from the chain.
  AnalyticsController::OnTutorialCompleted();
  ScrollingMenu::SetScrollingState(true);
}

void TutorialController::FinishSkillsTutorial() {
  popup.SkillsTutorialFinished();
  SkillsTutorialActive = false;
  UnlockAllButtons();
  ScrollingMenu::SetScrollingState(true);
  PlayerData::Skills->CompleteTutorial();
  using UI::Screens::Skills::SkillsScreen;
  if (SkillsScreen::Instance) SkillsScreen::Instance->UpdateScreen();
}

void TutorialController::CancelledOrFinishedPVEGame() {
  if (AdditionalTutorialQueued) StartAdditionalTutorial();
}

void TutorialController::CancelledOrFinishedSoloGame() {
  if (DailyRewardsTutorialQueued) StartDailyRewardsTutorial();
}

// Points into the player's own vector, so it must not be kept across a change to those cards.
GameCardData* TutorialController::GetCardToCast() {
  std::vector<GameCardData>& cards = Game::Player->Cards;
  const auto card = std::ranges::find(cards, KindToCast(), &GameCardData::Type);
  return card == cards.end() ? nullptr : &*card;
}

CardType TutorialController::KindToCast() {
  constexpr std::array cardsToCast = {CardType::WIND, CardType::POISON, CardType::LIGHTNING, CardType::WIND};
  // Casts go on being counted after the lesson's four, so the index wraps: 3 gives WIND, 4 gives
  // WIND again and 5 gives POISON.
  return cardsToCast[Steps.cardsCasted % cardsToCast.size()];
}

int TutorialController::CurrentRuneId() {
  // With the ids 0, 2, 3, number 1 gives 2; -1 is clamped to the first id, 0, and 3, reached once
  // all are placed, to the last, 3.
  return runeIdValues[std::clamp<int>(CurrentRuneNumber, 0, runeIdValues.size() - 1)];
}

// The three chest hooks only drive the popup's hint; the routines move on through other hooks,
// such as `GotPathToGloryReward`.
void TutorialController::OnChestClicked() {
  if (Instance && GivesTheChest()) Instance->popup.OnChestClicked();
}

void TutorialController::OnChestItemsAppeared() {
  if (Instance && GivesTheChest()) Instance->popup.OnChestItemsAppeared();
}

void TutorialController::OnChestMenuClosed() {
  if (Instance && GivesTheChest()) Instance->popup.Hide(false);
}
