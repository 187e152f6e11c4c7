#pragma once

#include "progression/chests/open_chest_manager.h"
#include "progression/chests/ui/reward_hall.h"
#include "shell/widgets/buttons.h"

class OpenChestAnimations;
class Ribbon;

// The screen on which `OpenChestManager` presents what it has granted: the show, with a title above it and the ways
// on below.
class OpenChestScreen final : public RewardHall {
 public:
  OpenChestScreen();

 private:
  // The red "X3" on a chest or a button.
  class CountBadge;

  void ShowChest(const Chest& chest, const ChestContents& items, int chestsInHand);
  void ShowItems(const ChestContents& items);
  void BeginStage(const Chest& look, int chestsInHand);
  void OpenAnimationStarted();
  void ShowSummary(OpenChestManager::Summary summary);

  OpenChestAnimations& animations_;
  Ribbon& title_;
  CountBadge& chestsAmountPanel_;
  Row& buttons_;
  TextButton& ok_;
  TextButton& openAgain_;
  CountBadge& openAgainAmount_;
};
