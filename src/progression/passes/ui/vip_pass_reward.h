#pragma once

#include <optional>

#include "engine/ui/image.h"
#include "progression/passes/player_vip_pass.h"
#include "progression/passes/vip_pass_reward_data.h"
#include "shell/widgets/buttons.h"

class RankBadge;
class RewardTile;

// One step of the path to glory: the free reward on the left and the VIP reward on the right, each with the skill
// points that come with it.
class VIPPassReward final : public Widget {
 public:
  using RewardData = VIPPassRewardData;

  explicit VIPPassReward(int step);

  void SetData();
  void UpdateUI();
  void OnUpdate() override;

  void GetFreeReward() { Take(free_); }
  void GetVIPReward() { Take(vip_); }
  void GetFreeSkillPoints() { TakeSkillPoints(free_); }
  void GetVipSkillPoints() { TakeSkillPoints(vip_); }

  CustomUIButton& FreeBtn() const { return free_.button; }
  // Where the side's skill points wait, in the row's own coordinates; none when there are none to take.
  std::optional<Rect> SkillPointsArea(PlayerVIPPass::Side side) const;

 private:
  // The widgets of one side.
  struct Side {
    PlayerVIPPass::Side side;
    CustomUIButton& button;
    RewardTile& reward;
    Widget& purchasedPanel;
    Widget& lockedPanel;
    Widget& collectPanel;
    TextButton& skillPointsBtn;
  };

  Side AddSide(PlayerVIPPass::Side side, float x, float pointsX);
  const RewardData& DataOf(const Side& side) const;
  void Show(Side& side);
  void Take(Side& side);
  void TakeSkillPoints(Side& side);

  int step_;
  Side free_;
  Side vip_;
};

// The rating of a step, on the bar beside it; with the badge of the rank that begins there, if one does.
class VIPPassRewardBarLevel final : public Widget {
 public:
  VIPPassRewardBarLevel();

  void SetData(int points, std::optional<int> level);

 private:
  Image& plate_;
  Label& points;
  Widget& withMedal_;
  Label& pointsWithMedal;
  RankBadge& medal;
};
