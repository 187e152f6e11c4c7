#pragma once

#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "progression/passes/season_pass_content.h"
#include "progression/passes/season_pass_progress.h"
#include "shell/widgets/buttons.h"

class IconText;
class Label;
class Particles;
class RewardTile;

namespace SeasonPass {

// Gold and crystals up to these amounts show a coin or a crystal, and larger amounts a heap.
inline constexpr int kSmallGold = 500;
inline constexpr int kSmallCrystals = 50;

// A reward's picture and amount: chests, runes, cards and heroes as "x3" from 2 on, gold and crystals grouped.
void ShowReward(RewardTile& tile, const Content::LevelData::Reward& reward);

// The level's number on the bar between the two rewards.
class SeasonPassRewardBarLevel final : public Image {
 public:
  SeasonPassRewardBarLevel();

  void SetData(int level);

 private:
  Label& level_;
};

// One level on the season pass screen: its number on the bar, the free reward on the left and the paid one on the
// right. A reward that can be taken has the claimable look and breathes; one that is taken carries a tick; the paid
// side is locked without the pass.
class SeasonPassReward : public Row {
 public:
  using Reward = Content::LevelData::Reward;

  // The level whose level-up was tapped last.
  static inline int UpgradeClickedLevel = 0;

  SeasonPassReward();

  void SetData(const Content::LevelData& level, const Progress::RewardData& flags);
  void UpdateUI();
  void PlayLevelUpEffect();

  int LevelNumber() const { return level_.Level; }
  // The free reward's picture, which the tutorial points at.
  Widget& FreeRewardIcon() const;

 private:
  // One of the two rewards of the level.
  struct Side {
    CustomUIButton* button = nullptr;
    RewardTile* tile = nullptr;
    Image* got = nullptr;
    Image* lock = nullptr;
    Widget* collect = nullptr;
    bool pulses = false;
  };

  enum class SideLook { Ready, Reached, Taken, Locked };

  Side AddSide(const char* sideName, Picture face);
  static SideLook Look(bool unlocked, bool taken, bool canTake);
  static void ShowSide(Side& side, const Reward& reward, SideLook look);
  void OnUpdate() override;

  void ClickFreeReward();
  void ClickVipReward();
  void ClickLevelUp();

  Side free_;
  Widget& middle_;
  SeasonPassRewardBarLevel& levelBadge_;
  CustomUIButton& levelUp_;
  IconText* levelUpPrice_ = nullptr;
  Particles& levelUpEffect_;
  Side vip_;

  Content::LevelData level_;
  Progress::RewardData flags_;
};

}  // namespace SeasonPass
