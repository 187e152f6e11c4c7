#pragma once

// What the player has done so far of the things that the tutorial asks for. The hooks of `TutorialController` set
// these, and the tutorial's routines wait for them.
struct TutorialSteps {
  // The first match.
  int cardsCasted = 0;
  bool cardsMerged = false;
  bool cardPoweruped = false;
  bool heroSpellUsed = false;
  bool cardDestroyed = false;
  bool wonGame = false;

  // The tour of the menus.
  bool menuOpened = false;
  bool openedCardToUpgrade = false;
  bool upgradedCard = false;
  bool closedCardUpgrade = false;
  bool pressedTheFight = false;
  bool openedQuests = false;
  int gotQuestsDailyRewards = 0;
  bool gotQuestRewardCard = false;
  bool gotQuestReward = false;
  bool closedQuests = false;
  bool openedPathToGlory = false;
  bool clickedPathToGloryReward = false;
  bool gotPathToGloryReward = false;
  bool closedPathToGlory = false;
  bool openedSeasonPass = false;
  bool clickedSeasonPassReward = false;
  bool gotSeasonPassReward = false;
  bool closedSeasonPass = false;
  bool openedEvents = false;
  bool closedEvents = false;
  bool openedFriendlyChestWindow = false;
  bool openedFriendlyChest = false;
  bool closedFriendlyChest = false;
  bool pressedPveGameModeButton = false;

  // Runes.
  bool runesMenuOpened = false;
  bool startedCraft = false;
  bool pressedCraftResult = false;
  bool gotCraftResult = false;
  bool openedRecipes = false;
  bool closedRecipes = false;
  bool openedRunesDestroying = false;
  bool destroyedRune = false;
  bool openedRunesCrafting = false;
  bool choosedRuneForCraft = false;
  bool craftedRune = false;
  bool startedSolo = false;

  // Skills.
  bool _stOpenedSkills = false;
  bool _stEntrySkillPanel = false;
  bool _stLearnedSkill = false;

  // Daily rewards.
  bool _drOpenedWindow = false;
  bool _drGotReward = false;
  bool _drClosedWindow = false;

  bool operator==(const TutorialSteps&) const = default;
};
