#pragma once

#include <vector>

#include "core/single.h"
#include "progression/quests/quest_progress.h"
#include "progression/quests/ui/quest_panel.h"
#include "shell/popups/popup_window.h"

class ScrollView;

// The quests of the equality event on show, those whose reward waits first. Rows slide out as their rewards are
// collected, and those below close the gap.
class EqualityQuestsWindow final : public PopupWindow, public QuestPanel::Owner, public Single<EqualityQuestsWindow> {
 public:
  EqualityQuestsWindow();

  void Show(Action showCallback, Action hideCallback) override;
  void UpdateUI();

  void OnRowCollecting() override;
  void OnQuestRewardCollected() override;
  void StartGridUpdating() override;

 private:
  void OnStart() override;
  void MakeRows();
  void CalculateLayoutHeight();
  Routine ScrollToTop();
  Routine UpdateGrid();

  ScrollView* questsScroll = nullptr;
  Widget* emptyHint_ = nullptr;
  // Keeps the list as long as it was while rows are being collected.
  Widget* collectedSpace_ = nullptr;
  // The rows on show, top to bottom, and all that were made.
  std::vector<QuestPanel*> questPanels;
  std::vector<QuestPanel*> questPanelsPrefs;
  RoutineHandle gridUpdating;
  int questsBeignCollected = 0;
};
