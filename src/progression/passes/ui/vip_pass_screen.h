#pragma once

#include <vector>

#include "core/single.h"
#include "engine/ui/widget.h"
#include "shell/widgets/buttons.h"

class Column;
class NumberPanel;
class ScrollView;
class VIPPassReward;
class VIPPassRewardBarLevel;
namespace UI::CustomElements {
class SmoothProgressFill;
}

// The path to glory: a ladder of steps that the rating climbs, the free reward of each on the left and the VIP reward
// on the right, with the rating's bar between them. Past the top step waits the final chest, which the rating above
// it buys. Its widgets are built when it is first shown.
class VIPPassScreen final : public Widget, public Single<VIPPassScreen> {
 public:
  VIPPassScreen();

  void ShowScreen();
  // Everything, also after the pass was bought.
  void UpdateScreen();
  void UpdateRewards();
  void UpdateRating();
  // Brings the first step with something to take into view.
  void UpdateScrollValue();

  void BackCallback();
  void ActivateVipPass();
  void FinalRewardClick();
  // What the tutorial points at; null before the screen is built.
  Widget* GetFirstRewardButton() const;

 private:
  void Build();
  void BuildHeader();
  void BuildLadder();
  void BuildFinalReward(Widget& parent);
  void BuildActivationPanel();
  void LayOutLadder();
  // Raises the bar from the ladder's foot to this rating, at most by `room`, and says how high it stands.
  float SetBarHeight(Widget& rect, int rating, float maxHeightOffset, float room) const;
  // The height of a bar that stands for this rating, from the ladder's foot.
  float BarHeight(int rating, float maxHeightOffset) const;
  void SnapTo(const Widget& target);
  float BottomOffset() const;
  // Where the ladder's foot lies in its content.
  float FootY() const;
  // Whether the box, in the ladder's coordinates, lies over skill points that a step still offers.
  bool CoversSkillPoints(const Rect& box) const;

  ScrollView* mainScroll = nullptr;
  Widget* _contentRect = nullptr;
  Widget* activationPanel = nullptr;
  Widget* rewardsGrid = nullptr;
  Image* backgroundBarRect = nullptr;
  Image* maxRatingBarRect = nullptr;
  Image* ratingBarRect = nullptr;
  Image* firstRankLogo = nullptr;
  Image* footPlaque_ = nullptr;
  Widget* currentRatingPanel = nullptr;
  Label* currentRating = nullptr;
  Label* skillPointsCounter = nullptr;
  Widget* _finalRewardPanel = nullptr;
  IconButton* _finalRewardButton = nullptr;
  NumberPanel* _finalRewardNumber = nullptr;
  LocalizedText* _finalRewardCaption = nullptr;
  UI::CustomElements::SmoothProgressFill* finalRewardProgress = nullptr;
  Widget* _finalRewardLevelBar = nullptr;
  std::vector<VIPPassReward*> _rewards;
  std::vector<VIPPassRewardBarLevel*> _levels;
};
