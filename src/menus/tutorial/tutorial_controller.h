#pragma once

#include <array>
#include <optional>

#include "core/handle.h"
#include "core/single.h"
#include "engine/scene/component.h"
#include "gamedata/card_type.h"
#include "menus/tutorial/tutorial_elements.h"
#include "menus/tutorial/tutorial_steps.h"

class CustomUIButton;
class GameCardData;
class Node;
class ResetEachRun;
class TutorialPopup;

// The guided tutorial as the rest of the game sees it: gates that say what the player may do, flags that say where the
// tutorial stands, and hooks through which the game reports what the player did. All are class-wide and none is saved.
// Outside a tutorial every gate is open, and any hook may be called.
class TutorialController final : public Component, public Single<TutorialController> {
 public:
  explicit TutorialController(TutorialPopup& popup);
  ~TutorialController() override;

  // A screen names its elements that the tutorial locks or points at. A button that the tutorial locks is marked as a
  // button; one marked while a tutorial runs takes the lock that its place in the list has at that moment.
  static void Mark(TutorialElement element, Node& node);
  static void Mark(TutorialElement element, CustomUIButton& button);
  // Null when its screen is not built, or no longer.
  static Node* Element(TutorialElement element);

  // Its four parts, and their ends.
  static void StartTutorial();
  static void StartAdditionalTutorial();
  static void StartDailyRewardsTutorial();
  static void StartSkillsTutorial();
  void FinishMainTutorial();
  void FinishAdditionalTutorial();
  void FinishDailyRewardsTutorial();
  void FinishSkillsTutorial();
  // Each starts the part that was waiting for such a match to be over, if any.
  static void CancelledOrFinishedPVEGame();
  static void CancelledOrFinishedSoloGame();

  // The kind that the next cast must bring, and the first of the player's match cards of that kind, or null.
  static CardType KindToCast();
  static GameCardData* GetCardToCast();
  // The rune to place next. It has a meaning only while `CurrentRuneNumber` is not -1.
  static int CurrentRuneId();

  // Hooks of the first match.
  static void OnCardCasted() { ++Steps.cardsCasted; }
  static void OnCardsMerged() { Steps.cardsMerged = true; }
  static void OnCardPowerUped() { Steps.cardPoweruped = true; }
  static void OnHeroSpellUsed() { Steps.heroSpellUsed = true; }
  static void OnCardDestroyed() { Steps.cardDestroyed = true; }
  static void OnWin() { Steps.wonGame = true; }

  // Hooks of the chest screen.
  static void OnChestClicked();
  static void OnChestItemsAppeared();
  static void OnChestMenuClosed();

  // Hooks of the menus.
  static void OnMenuOpened() { Steps.menuOpened = true; }
  static void OpenedCardToUpgrade() { Steps.openedCardToUpgrade = true; }
  static void UpgradedCard() { Reach(Steps.upgradedCard); }
  static void ClosedCardUpgrade() { Reach(Steps.closedCardUpgrade); }
  static void PressedTheFight() { Reach(Steps.pressedTheFight); }
  static void OpenedQuests() { Reach(Steps.openedQuests); }
  static void GotQuestsDailyRewards() { Count(Steps.gotQuestsDailyRewards); }
  static void GotQuestRewardCard() { Reach(Steps.gotQuestRewardCard); }
  static void GotQuestReward() { Reach(Steps.gotQuestReward); }
  static void ClosedQuests() { Reach(Steps.closedQuests); }
  static void OpenedPathToGlory() { Reach(Steps.openedPathToGlory); }
  static void ClickedPathToGloryReward() { Reach(Steps.clickedPathToGloryReward); }
  static void GotPathToGloryReward() { Reach(Steps.gotPathToGloryReward); }
  static void ClosedPathToGlory() { Reach(Steps.closedPathToGlory); }
  static void OpenedSeasonPass() { Reach(Steps.openedSeasonPass); }
  static void ClickedSeasonPassReward() { Reach(Steps.clickedSeasonPassReward); }
  static void GotSeasonPassReward() { Reach(Steps.gotSeasonPassReward); }
  static void ClosedSeasonPass() { Reach(Steps.closedSeasonPass); }
  static void OpenedEvents() { Reach(Steps.openedEvents); }
  static void ClosedEvents() { Reach(Steps.closedEvents); }
  static void OpenedFriendlyChestWindow() { Reach(Steps.openedFriendlyChestWindow); }
  static void OpenedFriendlyChest() { Reach(Steps.openedFriendlyChest); }
  static void ClosedFriendlyChest() { Reach(Steps.closedFriendlyChest); }
  static void PressedPveGameModeButton() { Reach(Steps.pressedPveGameModeButton); }

  // Hooks of the runes.
  static void OpenedRunesMenu() { Reach(Steps.runesMenuOpened); }
  static void PlacedRune() { Count(CurrentRuneNumber); }
  static void StartedCraft() { Reach(Steps.startedCraft); }
  static void PressedCraftResult() { Reach(Steps.pressedCraftResult); }
  static void GotCraftResult() { Reach(Steps.gotCraftResult); }
  static void OpenedRecipes() { Reach(Steps.openedRecipes); }
  static void ClosedRecipes() { Reach(Steps.closedRecipes); }
  static void OpenedRunesDestroying() { Reach(Steps.openedRunesDestroying); }
  static void PlacedRuneForDestroy() { Count(RuneForDestroyAmount); }
  static void DestroyedRune() { Reach(Steps.destroyedRune); }
  static void OpenedRunesCrafting() { Reach(Steps.openedRunesCrafting); }
  static void ChoosedRuneForCraft() { Reach(Steps.choosedRuneForCraft); }
  static void CraftedRune() { Reach(Steps.craftedRune); }
  static void StartedSolo() { Reach(Steps.startedSolo); }

  // Hooks of the daily rewards.
  static void OpenedDailyRewards() { Reach(Steps._drOpenedWindow); }
  static void GotDailyReward() { Reach(Steps._drGotReward); }
  static void ClosedDailyRewards() { Reach(Steps._drClosedWindow); }

  // Hooks of the skills.
  static void OpenedSkills() { Steps._stOpenedSkills |= SkillsTutorialActive; }
  static void OpenedEntrySkillPanel() { Steps._stEntrySkillPanel |= SkillsTutorialActive; }
  static void LearnedSkill() { Steps._stLearnedSkill |= SkillsTutorialActive; }

  static inline bool IsActive = false;  // Any part but the skills is running.
  static inline bool SkillsTutorialActive = false;
  static inline bool AdditionalTutorialQueued = false;
  static inline bool DailyRewardsTutorialQueued = false;
  static inline bool WasActive = false;  // The main part started in this run.
  static inline bool MainTutorialActive = false;

  // The gates of a match. `CanMergeCards` allows any drag on the field.
  static inline bool CanCastCard = true;
  static inline bool CanMergeCards = true;
  static inline bool CanSwapCards = true;
  static inline bool CanDestroyCards = true;
  static inline bool CanPowerUpCard = true;
  static inline bool CanUseHeroSpell = true;
  static inline bool BuffEnemyUnits = false;

  // Which step of the menus the player is in the middle of.
  static inline bool IsClickingCardToUpgrade = false;
  static inline bool IsTakingCardQuestReward = false;
  static inline bool IsTakingPathToGloryReward = false;
  static inline bool IsTakingSeasonPassReward = false;
  static inline bool IsInEvents = false;
  static inline bool IsInFriendlyChest = false;
  static inline bool TakingCraftResult = false;
  static inline bool ChoosingRuneForCraft = false;

  // Runes placed so far on the crafting table and on the destroying table; -1 outside that step.
  static inline int CurrentRuneNumber = 0;
  static inline int RuneForDestroyAmount = 0;
  // Places in the list of runes: those to put on the crafting table, in their order, and those to destroy and to make.
  static constexpr std::array runeIdValues{0, 2, 3};
  static constexpr int RuneForDestroyId = 4;
  static constexpr int RuneForCraftId = 5;

  static inline TutorialSteps Steps;

 private:
  static void Reach(bool& step) { step |= IsActive; }
  // The chest screen tells the tutorial about the chests that its steps give: those of the main part, and the runes
  // part's crafted card. Another that opens meanwhile, bought before and paid late say, leaves the step's hint alone.
  static bool GivesTheChest() { return IsActive && (MainTutorialActive || TakingCraftResult); }
  static void Count(int& counter) { counter += IsActive ? 1 : 0; }

  // The routines of the four parts, each in a file of its own.
  Routine MainTutorial();
  Routine MatchSteps();
  Routine MenuSteps();
  Routine QuestSteps();
  Routine PathToGlorySteps();
  Routine SeasonPassSteps();
  Routine AdditionalTutorial();
  Routine CardCraftingSteps();
  Routine RuneTablesSteps();
  Routine DailyRewardsTutorial();
  Routine SkillsTutorial();

  // The locks of the menus. A single button switched on stays on until it is switched off or all are unlocked.
  void LockAllButtons();
  void UnlockAllButtons();
  void SwitchButton(TutorialElement element, bool isOn);
  static void ApplyLock(CustomUIButton& button, int index);

  TutorialPopup& popup;

  // What the last switch gave each place of the list; empty where nothing was switched since the last unlock.
  static inline std::array<std::optional<bool>, TutorialLocks::kButtonsToDisable> switched_;
  static inline std::array<Handle<CustomUIButton>, TutorialLocks::kButtonsToDisable> buttonsToDisable;
  static inline std::array<Handle<Node>, static_cast<std::size_t>(TutorialElement::kCount)> elements_;
  static const ResetEachRun lockResets_;
};
