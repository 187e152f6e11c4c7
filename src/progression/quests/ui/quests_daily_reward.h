#pragma once

#include <optional>

#include "gamedata/shop_item_data.h"
#include "shell/widgets/buttons.h"

class QuestsWindow;
class RewardTile;

namespace Quests {

// A gift's button: it fires as soon as it is pressed, and springs back a tenth of a second later.
class QuestDailyRewardButton final : public CustomUIButton {
 public:
  explicit QuestDailyRewardButton(Picture face);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent&) override {}

  // The tutorial's hold on the button; see `QuestsDailyReward::EnableButton`.
  void SetInteractable(bool isInteractable) { IsInteractable = isInteractable; }

 private:
  void OnDisable() override;
  Routine PressAnimation();

  RoutineHandle _pressAnimation;
  std::optional<Vec2> _normalScale;
};

}  // namespace Quests

// One of the daily gifts of the quests window. Each can be taken once a day without doing any quest.
class QuestsDailyReward final : public Widget {
 public:
  static constexpr float kSize = 132;

  // The window holds the gift, so it outlives it.
  QuestsDailyReward(QuestsWindow& window, const ShopItemData& item, int rewardId);

  void SetData(bool isTaken);
  void Click();
  // The window's switches. While the tutorial runs they never turn on a button that it turned off.
  void EnableButton();
  void DisableButton();

  Quests::QuestDailyRewardButton& btn;

 private:
  QuestsWindow& window;
  ShopItemData item;
  int rewardId;
  RewardTile& reward_;
  Image& check_;
  bool _isTaken = false;
};
