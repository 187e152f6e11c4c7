/*
 * Lays out a RewardHall screen whose widgets are held by reference and whose text comes from a
 * stored UpgradeSheet.
 */
#pragma once

#include "progression/chests/ui/reward_hall.h"
#include "progression/upgrade/upgrade_sheet.h"
#include "shell/widgets/buttons.h"
#include "shell/widgets/progress/smooth_progress_fill.h"

class Animator;
class Clip;
class FramedPortrait;
class Particles;
class Ribbon;

// The show of an upgrade: the card soaks up its copies, trembles, and bursts into its next level.
class CardUpgradeScreen final : public RewardHall {
 public:
  CardUpgradeScreen();

 private:
  void AddClips();
  ::Clip& AddUpgradeClip(const char* state);
  void ShowInfo(const UpgradeSheet& sheet);
  void PlayUpgrade(const UpgradeSheet& upgraded);
  void Celebrate();
  void UpdatePoints();
  void ShowSpareCopies();
  void ShowLevel();
  void ShowStats();
  void ShowUpgradeButton();

  // References are bound in the constructor's initialiser list, in this order, so an initialiser
  // may use only the members declared above its own.
  Ribbon& cardName;
  Widget& holder_;
  Particles& charge_;
  FramedPortrait& cardLogo;
  Particles& burst_;
  Image& levelBadge_;
  Label& cardLevel;
  SmoothProgressFill& cardPoints;
  Column& stats_;
  Row& buttons_;
  TextButton& ok_;
  TextButton& upgradeBtn;
  Particles& confetti_;
  Animator& animator;

  // A copy, but its card and hero are borrowed pointers, so the definitions must outlive it.
  UpgradeSheet sheet_;
};
