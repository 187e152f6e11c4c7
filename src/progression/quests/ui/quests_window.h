#pragma once

#include <vector>

#include "core/single.h"
#include "progression/quests/quest_progress.h"
#include "progression/quests/ui/quest_panel.h"
#include "shell/popups/popup_window.h"

class NumberPanel;
class QuestsDailyReward;
class ScrollView;
class TimerPanel;
namespace UI::CustomElements {
class SmoothProgressFill;
}
namespace UI::Elements::Menu {
class DynamicHorizontalMenu;
}

// The daily and the weekly quests, the daily gifts, the manual reset of the day's list and the ad chest that videos
// fill. Rows slide out as their rewards are collected, and those below close the gap.
class QuestsWindow final : public PopupWindow, public QuestPanel::Owner, public Single<QuestsWindow> {
 public:
  QuestsWindow();

  void Show(Action showCallback, Action hideCallback) override;
  void Hide() override;

  void ShowDailyQuests(bool instant);
  void ShowWeeklyQuests();
  void UpdateUI();
  void UpdateBadges();
  // A reward just taken may have moved the quests on show, as coins count for the gold quests.
  void RefreshRows();

  // For the tutorial: the row of the first-win quest, or null.
  QuestPanel* GetFirstWinQuestRewardBtn() const;
  const std::vector<QuestsDailyReward*>& Gifts() const { return gifts_; }

  void OnRowCollecting() override;
  void OnQuestRewardCollected() override;
  void StartGridUpdating() override;

 private:
  enum Screen { kDaily, kWeekly };

  void OnStart() override;
  // A cloud load has replaced the quests, so the rows on show belong to nobody.
  void OnDataLoaded();

  void BuildTabs();
  void BuildInfoBar();
  void BuildGifts();
  void BuildAdChest(Widget& list);

  void ResetDailyRewardsAndQuests();
  void ShowMoreQuestsPromo();
  void ShowAdChest();
  void CollectAdChest();
  void ShowAdChestInfo();

  void ShowDailyView();
  void ShowWeeklyView();
  void ShowQuests(const Quests::ProgressList& quests);
  void UpdateAdChest(bool instant);
  Routine ScrollToTop();
  Routine GridUpdating();

  UI::Elements::Menu::DynamicHorizontalMenu* tabs_ = nullptr;
  NumberPanel* dailyBadge_ = nullptr;
  NumberPanel* weeklyBadge_ = nullptr;
  Widget* resetButton_ = nullptr;
  Widget* moreQuestsButton_ = nullptr;
  TimerPanel* expirationTimer_ = nullptr;
  Widget* giftsPanel_ = nullptr;
  std::vector<QuestsDailyReward*> gifts_;
  ScrollView* scroll_ = nullptr;
  Widget* adChestLogoParent_ = nullptr;
  Image* adChestLogo_ = nullptr;
  Widget* adChestProgressPanel_ = nullptr;
  Widget* adChestCollectPanel_ = nullptr;
  UI::CustomElements::SmoothProgressFill* adChestProgress_ = nullptr;
  Widget* emptyHint_ = nullptr;
  // Keeps the list as long as it was while rows are being collected.
  Widget* collectedSpace_ = nullptr;

  // The rows on show, top to bottom, and all that were made.
  std::vector<QuestPanel*> _questPanels;
  std::vector<QuestPanel*> _questPanelsPrefs;
  Screen _currentScreen = kDaily;
  RoutineHandle _gridUpdating;
  int _questsBeingCollected = 0;
};
