#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/handle.h"
#include "liveops/gifts/attendance_bonus.h"
#include "liveops/gifts/setup/ui/gift_rows.h"
#include "liveops/gifts/setup/ui/reward_details.h"
#include "shell/widgets/desk/desk_list.h"
#include "shell/widgets/desk/desk_page.h"

class Label;
class ScrollView;
class TextInput;

namespace PlayerRewards {

class GlobalRewardsManager;

// The window of the attendance bonus: whether there is one, and its caption, oldest build and content. Its edits go
// into the tool's bonus and out with the next push.
class AttendanceBonusWindow final : public DeskWindow {
 public:
  explicit AttendanceBonusWindow(GlobalRewardsManager& manager);

  void Show();
  void Hide() { Close(); }
  void AddBonus();
  void RemoveBonus();
  void UpdateScreen();
  void UpdateDetails();
  void UpdateInputs();
  void OnBonusDetailsChanged();
  void OnRewardTypeChanged();
  void OnContentDataChanged();

 private:
  GlobalRewardsManager& manager;
  Label& status;
  Widget* addBonusBtn = nullptr;
  Widget* deleteBonusBtn = nullptr;
  DeskSection& detailsPanel;
  TextInput* caption = nullptr;
  TextInput* appVersion = nullptr;
  std::unique_ptr<ContentFields> content;
  InGameRewards::AttendanceBonus* _bonus = nullptr;
};

// The global gifts tool's screen: the gifts for every player, earliest first, the form of the selected one, the
// window of the attendance bonus, and the buttons that push every edit at once or throw them all away.
class GlobalRewardsInterface final : public DeskPage {
 public:
  explicit GlobalRewardsInterface(GlobalRewardsManager& manager);
  ~GlobalRewardsInterface() override;

  void SelectReward(Rows::Reward* row);
  void DeleteReward(Rows::Reward& row);
  void CreateNewReward();
  void OpenAttendanceBonusWindow();
  void UpdateScreen();
  void UpdateDetails();
  void OnRewardDetailsChanged(Reward& gift);
  void OnDataLoadingStarted();
  void OnDataLoaded(bool success);
  // 1 is the top of the list and 0 its bottom.
  void SetVerticalPosition(float position);

  Handle<Rows::Reward> SelectedReward;

 private:
  void OnPushEnded(bool success);
  Rows::Reward& MakeRow(Reward& gift, bool isNew);
  // The gifts move in memory as gifts are made and deleted: each row finds its own again.
  void RebindRows();

  GlobalRewardsManager& _manager;
  Widget& _loadingPanel;
  Row& _toolbar;
  DeskList& _rewardsScroll;
  ScrollView& _detailsScroll;
  RewardDetails& _details;
  AttendanceBonusWindow& attendanceBonusWindow;
  std::vector<Handle<Rows::Reward>> _rewards;
  std::optional<bool> pushSucceeded_;
};

}  // namespace PlayerRewards
