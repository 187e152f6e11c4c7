#pragma once

#include <array>
#include <vector>

#include "progression/daily/ui/daily_reward_panels.h"
#include "shell/popups/popup_window.h"
#include "shell/widgets/buttons.h"

class NumberPanel;
namespace UI::Elements::Menu {
class DynamicHorizontalMenu;
}

namespace DailyRewards::RewardsWindow {

class DailyRewardsWindow;

// One day of a track: what it gives, and whether it is taken, can be taken now or lies ahead. The current day is
// taken with a tap.
class DailyReward final : public CustomUIButton {
 public:
  DailyReward(DailyRewardsWindow& window, bool isWide);

  void SetReward(int index, Track& track, bool isMain);
  void GetReward();

 private:
  DailyRewardsWindow& window;
  Label& day;
  Widget& collectPanel;
  Widget& purchasedPanel;
  ResourcesPanel& resourcesPanel;
  CardPickPanel& cardPickPanel;
  RunesForPickedCardPanel& runesForPickedCardPanel;
  ChestPanel& chestPanel;
  ChestAmountPanel& chestAmountPanel;
  MythicalChestPanel& mythicalChestPanel;
  std::array<InfoPanel*, 6> panels;
  int _rewardId = 0;
  Track* _rewardsGroup = nullptr;
  InfoPanel* _selectedPanel = nullptr;
};

// The four tracks on four tabs, main, chests, crystals and gold, as days to take; the three bonus tabs sell the bonus
// until it is bought.
class DailyRewardsWindow final : public PopupWindow {
 public:
  static constexpr int kTabs = 4;

  DailyRewardsWindow();

  void Show(Action showCallback, Action hideCallback) override;
  void Hide() override;

  void DailyRewardsBtnClick() { ShowTab(0, false); }
  void ChestsBtnClick() { ShowTab(1, false); }
  void CrystalsBtnClick() { ShowTab(2, false); }
  void GoldBtnClick() { ShowTab(3, false); }
  // The open tab and the badges again; after a purchase of the bonus, too.
  void UpdateScreen();
  // After a claim.
  void GotItem();

 private:
  void ShowTab(int tab, bool instant);
  void UpdateButtonNumbers();
  void UpdateBottomPanel();
  static void BuyBonus();

  UI::Elements::Menu::DynamicHorizontalMenu& menu;
  std::array<NumberPanel*, kTabs> buttonNumberPanels{};
  std::array<Widget*, kTabs> screens{};
  std::array<std::vector<DailyReward*>, kTabs> days_;
  Widget& buyBonusPanel;
  Widget& buyPanel;
  TextButton& buyCost;
  Widget& boughtPanel;
  int _currentScreen = 0;
};

}  // namespace DailyRewards::RewardsWindow
