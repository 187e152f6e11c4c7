#pragma once

#include <vector>

#include "core/signal.h"
#include "core/single.h"
#include "engine/ui/button.h"
#include "progression/chests/chest_content.h"

class Animator;
class Chest;
class ChestItem;
class LocalizedText;
class Particles;

// The show on the opening screen: the chest drops onto its pedestal and bursts open at a tap, and its items come up
// one by one to be turned over.
class OpenChestAnimations final : public Widget, public Single<OpenChestAnimations> {
 public:
  OpenChestAnimations();

  void PlayChestIntroAnimation(const Chest& chest, const ChestContents& items);
  void PlayCardsAppearanceAnimation(const ChestContents& items);
  // No more items come up; those that are there stay.
  void StopItemsAnimation() { itemsRoutine_.Stop(); }

  void OpenChest();
  void UnhideAllItems();

  Signal<> OnOpeningStarted;
  Signal<> OnLidBurst;

 private:
  void AddClips();
  void BurstLid();
  void OnChestOpeningAnimationEnded();
  void ClearItems();
  void CreateItems();
  Routine ShowItems();
  void CheckStatus();

  Widget& chestCg;
  Image& pedestal_;
  Image& chestImg;
  Particles& landing_;
  Particles& burst_;
  Widget& cardsGrid;
  LocalizedText& status;
  Button& skipBtn;
  Button& openChestBtn;
  Animator& chestAnimator;

  const Chest* currentChest = nullptr;
  ChestContents currentContent;
  std::vector<ChestItem*> items;
  std::size_t itemsShown = 0;
  RoutineHandle itemsRoutine_;
};
