/*
 * Shows the gifts for every player as a list with a form, and the attendance bonus in a window
 * over them. The manager holds the gifts and the bonus; rows, form and window keep plain pointers
 * into its data, so these are let go before a read and found again whenever a gift is made or
 * deleted. A read runs from OnDataLoadingStarted to OnDataLoaded, which makes the rows anew, and a
 * push result that comes between the two is kept for the status line.
 */
#include "liveops/gifts/setup/ui/global_rewards_interface.h"

#include <algorithm>

#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "liveops/gifts/setup/global_rewards_manager.h"
#include "shell/widgets/desk/desk_button.h"
#include "shell/widgets/desk/field_row.h"
#include "shell/widgets/loading_animation.h"

namespace PlayerRewards {
namespace {

constexpr float kSpinnerSize = 96;
// Three rows of 156 make 468; the two gaps between them and 16 more are added to that.
constexpr float kListHeight = 3 * Rows::Reward::kHeight + 2 * Desk::kGap + 16;
constexpr float kLabelWidth = 210;
// The fields of every bonus: caption key, version, type and amount.
constexpr int kBonusFields = 4;

// Room for the title and the status, and with a bonus for its section with the fields that its type shows.
float BonusWindowHeight(const InGameRewards::AttendanceBonus* bonus) {
  const float top = 64 + Desk::kControlHeight + 3 * Desk::kGap + 2 * Desk::kSectionPadding;
  if (!bonus) return top;
  using enum Reward::Content::RewardType;
  const Reward::Content::RewardType type = bonus->RewardContent.Type;
  // Each type adds its own rows to the four: a chest, a card or a hero has 5, a rune 6 because it
  // counts twice, and the other types stay at 4.
  const int fields = kBonusFields + (type == CHEST || type == RUNE) + (type == CARD) + (type == HERO) + (type == RUNE);
  // A rune's 6 fields take 6 control heights and the 5 gaps between them, besides the section's
  // title row and padding.
  return top + (Desk::kControlHeight + Desk::kGap) + static_cast<float>(fields) * Desk::kControlHeight +
         static_cast<float>(fields - 1) * Desk::kGap + 2 * Desk::kSectionPadding + Desk::kGap;
}

}  // namespace

AttendanceBonusWindow::AttendanceBonusWindow(GlobalRewardsManager& bonusManager)
    : DeskWindow("Gifts_Bonus_Title_Key"),
      manager(bonusManager),
      status(Body().Add<Label>(At::Size(kFill, Desk::kControlHeight).Named("bonus_status"), "", Desk::kText)),
      detailsPanel(Body().Add<DeskSection>(At::Size(kFill, kAuto).Named("bonus"), "Gifts_Content_Key")) {
  name = "bonus_window";
  SetPanelHeight(BonusWindowHeight(nullptr));
  addBonusBtn =
      &AddDeskButton(Actions(), At::Size(kAuto, kAuto).Named("add_bonus"), Theme::kBuyButton, "Gifts_Add_Bonus_Key");
  static_cast<TextButton*>(addBonusBtn)->OnClick.Connect(*this, &AttendanceBonusWindow::AddBonus);
  deleteBonusBtn = &AddDeskButton(Actions(), At::Size(kAuto, kAuto).Named("remove_bonus"), Theme::kCloseButton,
                                  "Gifts_Remove_Bonus_Key");
  static_cast<TextButton*>(deleteBonusBtn)->OnClick.Connect(*this, &AttendanceBonusWindow::RemoveBonus);
  // The pointer leads into the manager's data, which a read may replace while the window is
  // closed. Without it the input handlers return early and write nowhere.
  OnClosed.Connect(*this, [this] { _bonus = nullptr; });
  addBonusBtn->SetSiblingIndex(0);
  deleteBonusBtn->SetSiblingIndex(1);
  Column& form = detailsPanel.Body();
  // Clear of the panel's frame.
  form.SetPadding({0, 0, 0, Desk::kGap});
  const auto field = [&form](std::string_view key) -> FieldRow& {
    return form.Add<FieldRow>(At::Size(kFill, Desk::kControlHeight), key, kLabelWidth);
  };
  caption = &field("Gifts_Caption_Key").AddText("caption", PlayerRewards::Reward::kLongestCaption);
  caption->showsKeys = true;
  appVersion = &field("Gifts_App_Version_Key").AddInput("app_version", TextInput::Filter::Integer);
  // A new type goes through OnRewardTypeChanged, as other fields and another height may be needed;
  // any other change of the content is only stored.
  content = std::make_unique<ContentFields>(
      form, [this] { OnRewardTypeChanged(); }, [this] { OnContentDataChanged(); });
  for (TextInput* input : {caption, appVersion}) {
    // A change is stored in the bonus at once, so a submit has nothing left to save and just shows
    // the stored values again.
    input->OnChanged.Connect(*this, [this](const std::string&) { OnBonusDetailsChanged(); });
    input->OnSubmitted.Connect(*this, [this](const std::string&) { UpdateInputs(); });
  }
}

void AttendanceBonusWindow::Show() {
  // Taken anew at each opening, since closing dropped the pointer and the bonus may have come or
  // gone since. Null stands for no bonus.
  _bonus = manager.AttendanceBonus ? &*manager.AttendanceBonus : nullptr;
  UpdateScreen();
  Open();
}

void AttendanceBonusWindow::AddBonus() {
  manager.CreateAttendanceBonus();
  _bonus = manager.AttendanceBonus ? &*manager.AttendanceBonus : nullptr;
  UpdateScreen();
}

void AttendanceBonusWindow::RemoveBonus() {
  manager.DeleteAttendanceBonus();
  // Cleared before the screen is updated, so that UpdateDetails neither reads nor writes the
  // deleted bonus.
  _bonus = nullptr;
  UpdateScreen();
}

void AttendanceBonusWindow::UpdateScreen() {
  status.SetText(_bonus ? "Бонус посещения активен" : "Бонус посещения отсутствует");
  addBonusBtn->SetActive(!_bonus);
  deleteBonusBtn->SetActive(_bonus != nullptr);
  detailsPanel.SetActive(_bonus != nullptr);
  UpdateDetails();
  SetPanelHeight(BonusWindowHeight(_bonus));
}

// The order matters: the lists are filled before a value is shown in them, and the bonus is shown
// before OnBonusDetailsChanged reads the fields back. Reading first would overwrite the bonus with
// what the fields held before.
void AttendanceBonusWindow::UpdateDetails() {
  content->RefillLists();
  UpdateInputs();
  OnBonusDetailsChanged();
}

void AttendanceBonusWindow::UpdateInputs() {
  if (!_bonus) return;
  ShowText(*caption, _bonus->CaptionKey);
  ShowInteger(*appVersion, _bonus->RequiredGameVersion);
  content->Show(_bonus->RewardContent);
}

void AttendanceBonusWindow::OnBonusDetailsChanged() {
  if (!_bonus) return;
  _bonus->CaptionKey = TextIn(*caption);
  _bonus->RequiredGameVersion = IntegerIn(*appVersion);
  // The content is stored along with the caption and the version, so one edit of either brings the
  // whole bonus up to date with the form.
  OnRewardTypeChanged();
}

void AttendanceBonusWindow::OnRewardTypeChanged() {
  // The content is stored first, because the panels and the height below are chosen by the type in
  // the bonus. Without a bonus only the height is set, to that of the title and the status.
  OnContentDataChanged();
  if (_bonus) content->ShowPanels(_bonus->RewardContent.Type);
  SetPanelHeight(BonusWindowHeight(_bonus));
}

void AttendanceBonusWindow::OnContentDataChanged() {
  if (!_bonus) return;
  _bonus->SetContent(content->Read());
  // Shown again from the bonus, so the form displays what SetContent kept and not merely what was
  // typed.
  UpdateInputs();
}

GlobalRewardsInterface::GlobalRewardsInterface(GlobalRewardsManager& manager)
    : DeskPage("Gifts_Global_Title_Key"),
      _manager(manager),
      _loadingPanel(Add<Image>(At::Fill().Named("loading"), "ui/rounded", Theme::kDim.WithAlpha(0.7f))),
      _toolbar(Body().Add<Row>(At::Size(kFill, Desk::kButtonHeight), Desk::kGap)),
      _rewardsScroll(Body().Add<DeskList>(At::Size(kFill, kListHeight).Named("gifts"))),
      _detailsScroll(
          Body().Add<ScrollView>(At::Size(kFill, kFill).Named("form"), ScrollView::Direction::Vertical, Desk::kGap)),
      _details(_detailsScroll.Content().Add<RewardDetails>(At::Size(kFill, kAuto))),
      attendanceBonusWindow(Add<AttendanceBonusWindow>(At::Fill(), manager)) {
  name = "global_gifts";
  _detailsScroll.Content().SetPadding({0, 0, 0, Theme::kMargin});
  AddDeskButton(_toolbar, At::Size(kAuto, kAuto).Named("new_gift"), Theme::kBuyButton, "Gifts_New_Gift_Key")
      .OnClick.Connect(*this, &GlobalRewardsInterface::CreateNewReward);
  AddDeskButton(_toolbar, At::Size(kFill, kAuto).Named("attendance"), Theme::kSpecialButton, "Gifts_Bonus_Button_Key")
      .OnClick.Connect(*this, &GlobalRewardsInterface::OpenAttendanceBonusWindow);
  AddDeskButton(_toolbar, At::Size(kFill, kAuto).Named("discard"), Theme::kIdleButton, "Setup_Discard_Key")
      .OnClick.Connect(manager, &GlobalRewardsManager::DiscardChanges);
  AddDeskButton(_toolbar, At::Size(kFill, kAuto).Named("push"), Theme::kMainButton, "Setup_Push_Key")
      .OnClick.Connect(manager, &GlobalRewardsManager::PushChanges);

  // Lies over the page during a read and stops the pointer, so gifts that are about to be replaced
  // can't be clicked.
  _loadingPanel.blocksPointer = true;
  _loadingPanel.SetActive(false);
  _loadingPanel.Add<LoadingAnimation>(At::Center(kSpinnerSize, kSpinnerSize));
  _loadingPanel.BringToFront();
  attendanceBonusWindow.BringToFront();

  SelectReward(nullptr);
  _details.OnRewardDetailsChanged.Connect(*this, &GlobalRewardsInterface::OnRewardDetailsChanged);
  // These signals belong to the manager's class and not to one manager, so they can outlast this
  // screen; the destructor has to disconnect all three.
  GlobalRewardsManager::OnUpdateStart.Connect(*this, &GlobalRewardsInterface::OnDataLoadingStarted);
  GlobalRewardsManager::OnUpdateEnd.Connect(*this, &GlobalRewardsInterface::OnDataLoaded);
  GlobalRewardsManager::OnPushEnded.Connect(*this, &GlobalRewardsInterface::OnPushEnded);
  SetStatus(Tone::Neutral, "Setup_Connecting_Key");
}

GlobalRewardsInterface::~GlobalRewardsInterface() {
  GlobalRewardsManager::OnUpdateStart.Disconnect(*this);
  GlobalRewardsManager::OnUpdateEnd.Disconnect(*this);
  GlobalRewardsManager::OnPushEnded.Disconnect(*this);
}

// The read replaces the gifts and the bonus that the form, the rows and the window show: they let go of them first.
void GlobalRewardsInterface::OnDataLoadingStarted() {
  // The result of an earlier push must not hide the outcome of this read. One that arrives from
  // now until OnDataLoaded is kept.
  pushSucceeded_.reset();
  attendanceBonusWindow.Hide();
  SelectReward(nullptr);
  for (const Handle<Rows::Reward>& row : _rewards) {
    // The row stays on the screen until UpdateScreen replaces it, but DeleteReward ignores a row
    // without a gift.
    if (row) row->Data = nullptr;
  }
  _loadingPanel.SetActive(true);
  SetStatus(Tone::Neutral, "Gifts_Loading_Key");
}

void GlobalRewardsInterface::OnDataLoaded(bool success) {
  _loadingPanel.SetActive(false);
  // The push result wins over the read's own: after a failed push, a good read still ends with the
  // failure in the status and not with the count of gifts.
  if (pushSucceeded_) {
    OnPushEnded(*pushSucceeded_);
  } else if (success) {
    SetStatus(Tone::Neutral, "Gifts_Global_Loaded_Key", _manager.Rewards.size());
  } else {
    SetStatus(Tone::Bad, "Gifts_Load_Failed_Key");
  }
  // Needed after a failed read too, as the old rows lost their gifts when it started.
  UpdateScreen();
}

void GlobalRewardsInterface::OnPushEnded(bool success) {
  pushSucceeded_ = success;
  if (success) {
    SetStatus(Tone::Good, "Setup_Pushed_Key");
  } else {
    SetStatus(Tone::Bad, "Setup_Push_Failed_Key");
  }
}

// The gift must already be in the manager's list, since the row keeps its address. The handle is
// added at the end of _rewards, which keeps it in the order of the rows on the screen.
Rows::Reward& GlobalRewardsInterface::MakeRow(Reward& gift, bool isNew) {
  auto& row = _rewardsScroll.Rows().Add<Rows::Reward>(At::Size(kFill, Rows::Reward::kHeight).Named("gift"));
  row.SetData(&gift, isNew, false);
  row.OnSelectClicked.Connect(*this, [this](Rows::Reward& clicked) { SelectReward(&clicked); });
  row.OnDeleteClicked.Connect(*this, &GlobalRewardsInterface::DeleteReward);
  _rewards.emplace_back(row);
  return row;
}

void GlobalRewardsInterface::UpdateScreen() {
  for (const Handle<Rows::Reward>& row : _rewards) {
    if (row) row->Destroy();
  }
  _rewards.clear();
  // Only the gifts of Rewards get rows here; a gift made in the tool gets its row in
  // CreateNewReward.
  for (Reward& gift : _manager.Rewards) MakeRow(gift, false);
  SelectReward(_rewards.empty() ? nullptr : _rewards.front().Get());
  SetVerticalPosition(1);
}

// Null takes the mark off every row and empties the form.
void GlobalRewardsInterface::SelectReward(Rows::Reward* row) {
  SelectedReward = row;
  for (const Handle<Rows::Reward>& shown : _rewards) {
    if (shown) shown->SetSelected(shown.Get() == row);
  }
  UpdateDetails();
}

void GlobalRewardsInterface::UpdateDetails() {
  _details.UpdateDetails(SelectedReward ? SelectedReward->Data : nullptr);
}

void GlobalRewardsInterface::CreateNewReward() {
  if (!_manager.IsLoaded()) return;
  Rows::Reward& row = MakeRow(_manager.CreateNewReward(), true);
  // Adding a gift can move the others in memory, so the older rows need their new addresses before
  // one of them is used again.
  RebindRows();
  SelectReward(&row);
  SetVerticalPosition(0);
}

void GlobalRewardsInterface::DeleteReward(Rows::Reward& row) {
  if (!row.Data) return;
  // Asked before the row is destroyed, because afterwards the handle no longer leads to it.
  const bool wasSelected = SelectedReward == &row;
  _manager.DeleteReward(*row.Data);
  // Dropped first, so that neither RebindRows nor the search for the next row meets the destroyed
  // one.
  std::erase(_rewards, Handle<Rows::Reward>(row));
  row.Destroy();
  RebindRows();
  if (wasSelected) {
    Rows::Reward* next = nullptr;
    for (const Handle<Rows::Reward>& shown : _rewards) {
      // The first gift that isn't new is selected next. If just new ones are left, nothing is
      // selected and the form empties.
      if (!next && shown && shown->Data && !_manager.IsNew(*shown->Data)) next = shown.Get();
    }
    SelectReward(next);
    SetVerticalPosition(1);
  } else {
    // The selection stays, but its gift may have moved when the other was taken out, so the form
    // is given the address that RebindRows found.
    UpdateDetails();
  }
}

// Looks each gift up by its id, the one thing of it that a row keeps apart from the pointer. This
// has to follow each change in the size of either list, before the rows' Data is read.
void GlobalRewardsInterface::RebindRows() {
  for (const Handle<Rows::Reward>& shown : _rewards) {
    if (!shown) continue;
    for (std::vector<Reward>* list : {&_manager.Rewards, &_manager.NewRewards}) {
      const auto found = std::ranges::find(*list, shown->Id, &Reward::Id);
      if (found != list->end()) shown->Data = &*found;
    }
  }
}

void GlobalRewardsInterface::OnRewardDetailsChanged(Reward& gift) {
  for (const Handle<Rows::Reward>& shown : _rewards) {
    // Compares addresses and not ids, which works because the rows are bound again after each
    // change of the lists.
    if (shown && shown->Data == &gift) shown->UpdateInfo();
  }
}

void GlobalRewardsInterface::OpenAttendanceBonusWindow() {
  // Before a read has succeeded there is no telling whether a bonus exists, so the window stays
  // shut.
  if (_manager.IsLoaded()) attendanceBonusWindow.Show();
}

void GlobalRewardsInterface::SetVerticalPosition(float position) {
  // Two positions are known: 1 or more is the top, and anything below, even 0.5, is the bottom.
  if (position >= 1) {
    _rewardsScroll.ScrollToTop();
  } else {
    _rewardsScroll.ScrollToBottom();
  }
}

}  // namespace PlayerRewards
