#pragma once

#include <functional>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "progression/daily/daily_rewards_manager.h"
#include "shell/widgets/localized_text.h"

class FramedPortrait;

namespace DailyRewards::RewardsWindow {

using Track = DailyRewardsManager::RewardsInfo;
// Told true once the reward has been granted.
using ResultCallback = std::function<void(bool)>;

// What a day gives, drawn on its tile, and the way to grant it. A tile holds one panel of each kind and shows the one
// of its day's type.
class InfoPanel : public Column {
 public:
  InfoPanel();

  virtual void Show(const DailyRewardData& day, const Track& track);
  virtual void Hide();
  virtual void TryGetReward(const DailyRewardData& day, const ResultCallback& result) = 0;

 protected:
  Vec2 Origin() const { return CanvasRect().Center(); }

  Widget& picture;
  LocalizedText& nameLabel;
};

// Coins or crystals.
class ResourcesPanel final : public InfoPanel {
 public:
  ResourcesPanel();

  void Show(const DailyRewardData& day, const Track& track) override;
  void TryGetReward(const DailyRewardData& day, const ResultCallback& result) override;

 private:
  Image& logo_;
};

class ChestPanel : public InfoPanel {
 public:
  ChestPanel();

  void Show(const DailyRewardData& day, const Track& track) override;
  void TryGetReward(const DailyRewardData& day, const ResultCallback& result) override;

 protected:
  void MoveLogoAside();

 private:
  Image& logo_;
};

// Several chests of a kind.
class ChestAmountPanel final : public ChestPanel {
 public:
  void Show(const DailyRewardData& day, const Track& track) override;
};

// The top chest, with what its entries may hold.
class MythicalChestPanel final : public ChestPanel {
 public:
  MythicalChestPanel();

  void Show(const DailyRewardData& day, const Track& track) override;

 private:
  Row& entries_;
};

// One card of a few, chosen in the pick-a-card window.
class CardPickPanel final : public InfoPanel {
 public:
  static constexpr int kSlots = 3;

  CardPickPanel();

  void Show(const DailyRewardData& day, const Track& track) override;
  void TryGetReward(const DailyRewardData& day, const ResultCallback& result) override;

 private:
  std::vector<FramedPortrait*> cards_;
};

// Runes for the card picked before.
class RunesForPickedCardPanel final : public InfoPanel {
 public:
  static constexpr int kSlots = 3;

  RunesForPickedCardPanel();

  void Show(const DailyRewardData& day, const Track& track) override;
  void TryGetReward(const DailyRewardData& day, const ResultCallback& result) override;

 private:
  std::vector<Image*> runes_;
};

}  // namespace DailyRewards::RewardsWindow
