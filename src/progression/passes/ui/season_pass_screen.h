#pragma once

#include <vector>

#include "core/single.h"
#include "engine/ui/widget.h"
#include "shell/widgets/buttons.h"

class Image;
class Tag;
class Label;
class LocalizedText;
class NumberPanel;
class RewardTile;
class Ribbon;
class ScrollView;

class TimerPanel;
namespace UI::CustomElements {
class SlicedFiller;
}

namespace SeasonPass {
class SeasonPassReward;
}

// The season pass: the season's name and what is left of it, the stars toward the next level, the pass to buy, and a
// column of every level with its free and its paid reward on either side of a bar that grows with the player's level.
// At the end the final reward waits for the stars collected past the last level.
class SeasonPassScreen final : public Widget, public Single<SeasonPassScreen> {
 public:
  static constexpr float _rewardHeight = 190;
  static constexpr int _prefsCount = 30;  // Rows made ahead; a longer season makes more.

  SeasonPassScreen();

  // The screen manager opens it.
  void OnScreenOpened();
  // After a purchase, a level-up, a final reward or a new season.
  void UpdateScreen(bool updateScroll);
  // After a level was bought: the row that was tapped celebrates.
  void OnLevelUpgraded();

  // The first row's free reward, which the tutorial points at; null before the rows are built.
  Widget* GetFirstRewardButton() const;
  int FirstRowLevel() const;

  bool IsOpened = false;

 private:
  void BuildHeader();
  void BuildFinalReward(Widget& parent);
  void OnTransitionCompleted(const Widget* from);
  void UpdateRewards();
  void UpdateProgress(bool updateScroll);
  void UpdateDeadline();
  float LevelBarHeight() const;
  Routine ScrollToTarget();

  void ActivationClick();
  void CloseScreen();
  void FinalRewardClick();

  Ribbon* title_ = nullptr;
  TimerPanel* deadline_ = nullptr;
  LocalizedText* ended_ = nullptr;
  UI::CustomElements::SlicedFiller* progressFill_ = nullptr;
  Label* progressText_ = nullptr;
  Label* nextLevelText_ = nullptr;
  RewardTile* progressIcon_ = nullptr;
  TextButton* activation_ = nullptr;
  Widget* activated_ = nullptr;

  ScrollView* mainScroll_ = nullptr;
  Widget* sheet_ = nullptr;
  Image* barFill_ = nullptr;
  Widget* rowsParent_ = nullptr;

  Widget* finalReward_ = nullptr;
  TextButton* finalRewardButton_ = nullptr;
  RewardTile* finalRewardLogo_ = nullptr;
  NumberPanel* finalRewardBadge_ = nullptr;
  LocalizedText* finalRewardCaption_ = nullptr;
  UI::CustomElements::SlicedFiller* finalRewardBar_ = nullptr;
  Label* finalRewardProgress_ = nullptr;
  Tag* finalRewardPrice_ = nullptr;

  std::vector<SeasonPass::SeasonPassReward*> rewards_;  // In use, in level order.
  std::vector<SeasonPass::SeasonPassReward*> pool_;
  RoutineHandle scroll_;
};
