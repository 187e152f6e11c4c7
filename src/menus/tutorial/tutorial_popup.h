#pragma once

#include <utility>

#include "core/math.h"
#include "engine/ui/widget.h"

class Cell;
class Image;
class LocalizedText;
class Node;
class TutorialPointer;
enum class TutorialElement : std::uint8_t;

// What the tutorial shows over every screen: a bubble with one line of advice, at the top, in the middle or at the
// bottom, and the pointing hand. It has one operation for each step of the tutorial, which writes the advice (or
// leaves the bubble as it is), places the hand and turns it. The tutorial hides both between its steps. Neither
// takes the pointer: what the player may press is the tutorial's locks' business.
class TutorialPopup final : public Widget {
 public:
  static constexpr float kFadeTime = 0.35f;

  // The bubble's places for `Show`.
  static constexpr int kTop = 1;
  static constexpr int kMiddle = 0;
  static constexpr int kBottom = -1;

  TutorialPopup();

  // 1 puts the bubble at the top, 0 in the middle, -1 at the bottom; anything else leaves it where it is.
  void Show(int position);
  // Instant or not, bubble and hand end up hidden; instant ones vanish at once.
  void Hide(bool instant = false);
  void SetTopPosition();
  void SetMiddlePosition();
  void SetBotPosition();

  // The first match.
  void Cast4Cards();
  void MergeCards();
  void PowerUpCard();
  void UseHeroSpell();
  void DestroyCard();
  // The first two cells of the player's board that hold the same card, whatever their levels; nulls when none do.
  static std::pair<Cell*, Cell*> CellsToMerge();

  // Chests.
  void OpenChest();
  void OnChestClicked();
  void OnChestItemsAppeared();

  // The main tutorial's walk through the menus.
  void OpenCardToUpgrade();
  void PressUpgrade();
  void PressOk();
  void PressTheFight();
  void OpenQuests();
  void GetDailyReward(int i);
  void GetQuestReward();
  void CloseQuests();
  void OpenPathToGlory();
  void GetPathToGloryReward();
  void ClosePathToGlory();
  void OpenSeasonPass();
  void GetSeasonPassReward();
  void CloseSeasonPass();
  void OpenEvents();
  void CloseEvents();
  void OpenFriendlyChestWindow();
  void OpenFriendlyChest();
  void PressToBattle();
  void MainTutorialFinished();

  // Runes and crafting.
  void OpenRunesMenu();
  void UseRune(int id);
  void StartCraft();
  void PressCraftResult();
  void OpenRecipes();
  void CloseRecipes();
  void OpenRunesDestroying();
  void ChooseRuneForDestroy(int id);
  void DestroyRune();
  void OpenRunesCrafting();
  void ChooseRuneForCraft(int id);
  void CraftRune();
  void OpenTheFight();
  void StartSolo();
  void AdditionalTutorialFinished();

  // The daily rewards.
  void OpenDailyRewards();
  void CollectFirstDailyReward();
  void CloseDailyRewards();
  void DailyRewardsTutorialFinished();

  // The skills.
  void OpenSkillsScreen();
  void OpenEntrySkillPanel();
  void LearnSkill();
  void SkillsTutorialFinished();

  bool BubbleShown() const { return bubbleShown_; }
  const std::string& Advice() const;
  TutorialPointer& Pointer() const { return pointer; }

 private:
  void OnStart() override;

  // The bubble with that text, at that place.
  void Advise(int position, const char* textKey);
  // The hand alone, unless a bubble is on show already.
  void ShowPointer();
  // The hand follows the node, or is put at it once, turned by that many degrees (none keeps the angle).
  void Follow(Node* node, std::optional<float> angle);
  void PointAt(Node* node, std::optional<float> angle);
  void Follow(TutorialElement element, std::optional<float> angle);
  void PointAt(TutorialElement element, std::optional<float> angle);
  void Turn(std::optional<float> angle);
  void FollowRune(int id, float angle);

  Vec2 _topPosition;
  Vec2 _middlePosition;
  Vec2 botPosition;

  Image& _transf;
  LocalizedText& advice;
  TutorialPointer& pointer;
  bool bubbleShown_ = false;
};
