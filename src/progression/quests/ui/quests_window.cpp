/*
 * Builds the quests popup and keeps it in step with the player's quest state. The widgets are made
 * once in the constructor; the rows are made on demand in ShowQuests and used again for both tabs.
 * Opening, changing tab and a data load end in UpdateUI, which draws the current tab afresh, while
 * a collected reward updates badges and rows in place. Rows being collected report through
 * OnRowCollecting and StartGridUpdating, and _questsBeingCollected tells when the last of them is
 * done and the spare room can go.
 */
#include "progression/quests/ui/quests_window.h"

#include <algorithm>

#include "engine/ui/scroll_view.h"
#include "gamedata/player_data.h"
#include "menus/tutorial/tutorial_controller.h"
#include "progression/chests/chests_manager.h"
#include "progression/chests/open_chest_manager.h"
#include "progression/quests/player_quests.h"
#include "progression/quests/quests_database.h"
#include "progression/quests/ui/quests_daily_reward.h"
#include "shell/popup_manager.h"
#include "shell/widgets/panels/number_panel.h"
#include "shell/widgets/panels/timer_panel.h"
#include "shell/widgets/progress/smooth_progress_fill.h"
#include "shell/widgets/tabs/dynamic_horizontal_menu.h"
#include "shop/ads_manager.h"

namespace {

constexpr float kWindowWidth = 680;
constexpr float kTabsHeight = 92;
constexpr float kInfoBarHeight = 84;
constexpr float kGiftsHeight = 164;
constexpr float kAdChestBlockHeight = 150;
// Serves both as the spacing of the scroll list and as the gap that GridUpdating closes, so the
// two must stay one value.
constexpr float kListGap = 12;
// The weekly list has the gifts' room besides.
constexpr float kDailyScrollHeight = 572;
constexpr float kWeeklyScrollHeight = kDailyScrollHeight + kGiftsHeight + Theme::kGap;

// Looked up at each call and not kept, since a cloud load replaces the quests.
PlayerQuests& State() { return *PlayerData::Quests; }

}  // namespace

void PopupManager::ShowQuestsWindow() { ShowWindow(WindowIn<QuestsWindow>(Slot::quests)); }

// Does nothing while the slot is empty. The cast relies on Slot::quests holding a QuestsWindow,
// which is what ShowQuestsWindow puts there.
void PopupManager::UpdateQuestsWindow() {
  if (PopupWindow* window = Existing(Slot::quests)) static_cast<QuestsWindow*>(window)->UpdateUI();
}

QuestsWindow::QuestsWindow()
    : PopupWindow({.captionKey = "Fight_Quests_Key", .width = kWindowWidth, .lockableClose = true}) {
  LockableCloseButton()->OnClick.Connect(*this, TutorialController::ClosedQuests);
  TutorialController::Mark(TutorialElement::closeQuestsWindowBtn, *LockableCloseButton());
  BuildTabs();
  BuildInfoBar();
  BuildGifts();
  scroll_ = &Body().Add<ScrollView>(At::Size(kFill, kDailyScrollHeight).Named("list"), ScrollView::Direction::Vertical,
                                    kListGap);
  // The ad chest goes in first and so is child 0 of the list. ShowQuests counts on that when it
  // numbers the rows from 1.
  BuildAdChest(scroll_->Content());
  emptyHint_ = &scroll_->Content().Add<LocalizedText>(At::Size(kFill, 120).Named("all_done"), "Quests_All_Done_Key",
                                                      Theme::kMessage.Colored(Theme::kLabelColor));
  collectedSpace_ = &scroll_->Content().Add(At::Size(kFill, 0));
  QuestPanel::ReleaseCollectedSpace(*collectedSpace_);
}

void QuestsWindow::OnStart() { PlayerData::OnDataLoaded.Connect(*this, &QuestsWindow::OnDataLoaded); }

void QuestsWindow::OnDataLoaded() {
  // A closed window can be left as it is: Show goes through ShowDailyQuests, which draws
  // everything again from the new quests.
  if (IsOpened()) UpdateUI();
}

void QuestsWindow::BuildTabs() {
  tabs_ = &Body().Add<DynamicHorizontalMenu>(At::Size(kFill, kTabsHeight).Named("tabs"));
  // The tabs must be added in the order of the Screen enum, because the click handler and
  // SelectItem use its values as tab numbers.
  auto& daily = tabs_->AddTab("icons/scroll", "Quests_Daily_Key");
  auto& weekly = tabs_->AddTab("icons/weekly", "Quests_Weekly_Key");
  TutorialController::Mark(TutorialElement::weeklyQuestsTab, weekly);
  dailyBadge_ = &daily.Add<NumberPanel>(At::TopRight().Offset(-2, -6).Named("badge"));
  weeklyBadge_ = &weekly.Add<NumberPanel>(At::TopRight().Offset(-2, -6).Named("badge"));
  tabs_->OnTabClicked.Connect(*this, [this](int tab) {
    if (tab == kWeekly) {
      ShowWeeklyQuests();
    } else {
      ShowDailyQuests(false);
    }
  });
}

void QuestsWindow::BuildInfoBar() {
  auto& bar = Body().Add<Row>(At::Size(kFill, kInfoBarHeight), Theme::kGap);
  auto& renewal = bar.Add<Column>(At::Size(kFill, kFill), 2, Align::Center);
  renewal.Add<LocalizedText>(At::Size(kFill, 30), "Quests_Renews_Key", Theme::kLabel);
  expirationTimer_ = &renewal.Add<TimerPanel>(At::Size(kAuto, 44).Named("timer"));

  auto& reset = bar.Add<TextButton>(At::Size(178, kFill).Named("reset"), Theme::kSelectButton, "Quests_Reset_Key", 26);
  reset.content.SetIcon("icons/video");
  reset.paint.cornerScale = 0.75f;
  reset.OnClick.Connect(*this, &QuestsWindow::ResetDailyRewardsAndQuests);
  resetButton_ = &reset;
  TutorialController::Mark(TutorialElement::questsResetBtn, reset);

  auto& more =
      bar.Add<TextButton>(At::Size(170, kFill).Named("more_quests"), Theme::kSpecialButton, "Quests_More_Key", 26);
  more.paint.cornerScale = 0.75f;
  more.OnClick.Connect(*this, &QuestsWindow::ShowMoreQuestsPromo);
  moreQuestsButton_ = &more;
  TutorialController::Mark(TutorialElement::moreQuestsBtn, more);
}

void QuestsWindow::BuildGifts() {
  giftsPanel_ = &Body().Add<Image>(At::Size(kFill, kGiftsHeight).Named("gifts"), "ui/well");
  auto& row = giftsPanel_->Add<Row>(At::Fill({18, 14}), Theme::kGap);
  auto& caption = row.Add<Column>(At::Size(kFill, kFill), 4, Align::Center);
  caption.Add<Image>(At::Size(56, 56), "icons/gift");
  caption.Add<LocalizedText>(At::Size(kFill, kAuto), "Quests_Gifts_Key", Theme::kHeading.Sized(24).Wrapped());
  // A gift's place in gifts_ is also its index in DailyRewards and, in ShowDailyView, in
  // DailyRewardsTaken, so the order of this loop matters.
  for (int i = 0; i < Quests::Database::DailyRewardsCount; ++i) {
    const ShopItemData& item = Quests::Database::DailyRewards.at(i);
    gifts_.push_back(&row.Add<QuestsDailyReward>(
        At::Size(QuestsDailyReward::kSize, QuestsDailyReward::kSize).Named(fmt::format("gift_{}", i)), *this, item, i));
  }
  constexpr std::array marks = {TutorialElement::questsDailyRewardsBtn0, TutorialElement::questsDailyRewardsBtn1,
                                TutorialElement::questsDailyRewardsBtn2};
  // Stops at the shorter of the two lists: with two gifts the third mark is not used, and a fourth
  // gift would get no mark.
  for (std::size_t i = 0; i < std::min(marks.size(), gifts_.size()); ++i) {
    TutorialController::Mark(marks[i], gifts_[i]->btn);
  }
}

void QuestsWindow::BuildAdChest(Widget& list) {
  auto& block = list.Add<Image>(At::Size(kFill, kAdChestBlockHeight).Named("ad_chest"), "ui/well");
  auto& row = block.Add<Row>(At::Fill({14, 10}), Theme::kGap);
  auto& logoButton = row.Add<Button>(At::Size(128, 128).Named("logo"));
  logoButton.OnClick.Connect(*this, &QuestsWindow::ShowAdChest);
  // UpdateAdChest puts the chest's own scale on this parent and the picture on the child that
  // fills it, so the button around them keeps its size.
  adChestLogoParent_ = &logoButton.Add(At::Fill());
  adChestLogo_ = &adChestLogoParent_->Add<Image>(At::Fill());

  auto& middle = row.Add<Column>(At::Size(kFill, kFill), 8, Align::Center);
  middle.Add<LocalizedText>(At::Size(kFill, 36), "Ad_Chest_Info_Caption_Key", Theme::kHeading.Sized(28).Left());
  adChestProgressPanel_ = &middle.Add<Row>(At::Size(kFill, 44).Named("progress"), 8);
  adChestProgressPanel_->Add<Image>(At::Size(40, 40), "icons/video");
  adChestProgress_ =
      &adChestProgressPanel_->Add<UI::CustomElements::SmoothProgressFill>(At::Size(kFill, 34), "ui/bar_fill_gold");
  // Shares the column with the progress row. UpdateAdChest shows one or the other, depending on
  // whether a chest is ready.
  auto& open = middle.Add<TextButton>(At::Size(kFill, 64).Named("open"), Theme::kBuyButton, "Chest_Open_Key", 28);
  open.paint.cornerScale = 0.75f;
  open.OnClick.Connect(*this, &QuestsWindow::CollectAdChest);
  adChestCollectPanel_ = &open;

  row.Add<IconButton>(At::Size(72, 72).Named("info"), Theme::kIdleButton, "icons/info")
      .OnClick.Connect(*this, &QuestsWindow::ShowAdChestInfo);
}

void QuestsWindow::Show(Action showCallback, Action hideCallback) {
  PopupWindow::Show(std::move(showCallback), std::move(hideCallback));
  if (TutorialController::IsActive) TutorialController::OpenedQuests();
  ShowDailyQuests(true);
  _questsBeingCollected = 0;
}

// The gifts stay disabled until ShowDailyQuests enables them again, which Show does on the next
// opening.
void QuestsWindow::Hide() {
  PopupWindow::Hide();
  for (QuestsDailyReward* gift : gifts_) gift->DisableButton();
}

void QuestsWindow::ShowDailyQuests(bool instant) {
  _currentScreen = kDaily;
  tabs_->SelectItem(kDaily, instant);
  for (QuestsDailyReward* gift : gifts_) gift->EnableButton();
  // The expiry check runs before UpdateUI reads the quests, so whatever it changes is already in
  // the rows drawn below.
  State().CheckDailyQuestsExpiration(true);
  // The instant update comes before the one inside UpdateUI, which is not instant, so that on
  // opening the bar already stands at its value and has no way left to fill.
  UpdateAdChest(true);
  UpdateUI();
}

void QuestsWindow::ShowWeeklyQuests() {
  _currentScreen = kWeekly;
  tabs_->SelectItem(kWeekly);
  State().CheckWeeklyQuestsExpiration(true);
  UpdateUI();
}

// Redraws the whole tab and sends the list back to its top. Use RefreshRows instead while rows are
// closing, as the rebuild here cuts that short.
void QuestsWindow::UpdateUI() {
  if (_currentScreen == kDaily) {
    ShowDailyView();
  } else {
    ShowWeeklyView();
  }
  UpdateBadges();
  UpdateAdChest(false);
  Start(ScrollToTop());
}

void QuestsWindow::ShowDailyView() {
  const PlayerQuests& quests = State();
  resetButton_->SetActive(quests.IsResetAvailable());
  moreQuestsButton_->SetActive(!quests.MoreQuests);
  giftsPanel_->SetActive(true);
  scroll_->SetHeight(kDailyScrollHeight);
  ShowQuests(quests.CurrentQuests);
  for (int i = 0; i < std::ssize(gifts_); ++i) {
    // The saved list may be shorter than the row of gifts; a gift without an entry counts as not
    // taken.
    gifts_[i]->SetData(i < std::ssize(quests.DailyRewardsTaken) && quests.DailyRewardsTaken[i]);
  }
  // The deadline is measured against UTC, and the cast drops the fraction: 59.9 seconds left give
  // 59.
  const TimeSpan left = quests.DailyQuestsDeadline() - DateTime::UtcNow();
  expirationTimer_->SetTimer(static_cast<std::int64_t>(left.TotalSeconds()));
}

// The reset, the promo and the gifts belong to the day's list, so they are hidden here, and the
// scroll view grows by the height the gifts took.
void QuestsWindow::ShowWeeklyView() {
  const PlayerQuests& quests = State();
  resetButton_->SetActive(false);
  moreQuestsButton_->SetActive(false);
  giftsPanel_->SetActive(false);
  scroll_->SetHeight(kWeeklyScrollHeight);
  ShowQuests(quests.WeeklyQuests);
  const TimeSpan left = quests.WeeklyQuestsDeadline() - DateTime::UtcNow();
  expirationTimer_->SetTimer(static_cast<std::int64_t>(left.TotalSeconds()));
}

void QuestsWindow::UpdateBadges() {
  dailyBadge_->SetNumber(State().AvailableDailyRewardsCount);
  weeklyBadge_->SetNumber(State().AvailableWeeklyRewardsCount);
}

// Updates the rows where they stand. It does not sort or rebuild, so a running GridUpdating goes
// on undisturbed.
void QuestsWindow::RefreshRows() {
  for (QuestPanel* row : _questPanels) {
    if (row->IsActiveRow) row->UpdateUI();
  }
}

void QuestsWindow::OnQuestRewardCollected() {
  UpdateBadges();
  RefreshRows();
}

void QuestsWindow::ShowQuests(const Quests::ProgressList& quests) {
  // The routine holds a pointer to _questPanels, which is cleared below, so it has to stop first.
  // A stopped routine does not reach its own decrement, hence the counter is set to zero by hand.
  _gridUpdating.Stop();
  _questsBeingCollected = 0;
  QuestPanel::ReleaseCollectedSpace(*collectedSpace_);
  Widget& list = scroll_->Content();
  // The pool grows to the largest of the three numbers and does not shrink. With counts of 6 and 5
  // and a list of 7 quests, for instance, 7 rows are made, and a shorter list later hides the
  // spare ones.
  const int rowsNeeded = std::max(
      {Quests::Database::QuestsCountWithBonus, Quests::Database::WeeklyQuestsCount, static_cast<int>(quests.size())});
  while (std::ssize(_questPanelsPrefs) < rowsNeeded) {
    const std::string name = fmt::format("quest_{}", _questPanelsPrefs.size());
    _questPanelsPrefs.push_back(&list.Add<QuestPanel>(At::Size(kFill, QuestPanel::kHeight).Named(name)));
  }

  // Rewards that wait come first, the last of them on top.
  Quests::ProgressList sorted = quests;
  // Sorts a copy, so the player's own list keeps its order. True counts as greater than false, and
  // equals stay in order: of four quests where the second and fourth can be collected, the result
  // is second, fourth, first, third.
  std::ranges::stable_sort(sorted, std::greater(), &Quests::Progress::CanTakeReward);
  _questPanels.clear();
  for (int i = 0; i < std::ssize(_questPanelsPrefs); ++i) {
    QuestPanel& row = *_questPanelsPrefs[i];
    // Every pooled row is reset, also those that stay hidden, because a rebuild can catch a row in
    // the middle of its slide.
    row.IsActiveRow = false;
    Tween::StopAll(row);
    row.SetLocalPosition({});
    // Row i is paired with sorted[i] even if that quest is already taken, so its row is hidden and
    // the next quest uses the next row. _questPanels therefore can be shorter than the list.
    const bool shows = i < std::ssize(sorted) && !sorted[i]->IsRewardTaken();
    row.SetActive(shows);
    if (!shows) continue;
    row.SetData(sorted[i], *this);
    QuestPanel::PlaceRow(_questPanels, row);
  }
  // The ad chest stays on top, and the hint and the spare room at the bottom.
  int place = 1;
  for (QuestPanel* row : _questPanels) row->SetSiblingIndex(place++);
  emptyHint_->SetActive(_questPanels.empty());
  // Rows made above were appended behind these two, so both go back to the end, the hint before
  // the spare room.
  emptyHint_->BringToFront();
  collectedSpace_->BringToFront();
}

QuestPanel* QuestsWindow::GetFirstWinQuestRewardBtn() const {
  // Searches the pool, where hidden rows may still hold an earlier quest, so a row must be active
  // and have data before its task is compared.
  const auto found = std::ranges::find_if(_questPanelsPrefs, [](const QuestPanel* row) {
    return row->IsActive() && row->QuestData() && row->QuestData()->SharedTask() == Quests::Database::FirstWinQuest;
  });
  return found == _questPanelsPrefs.end() ? nullptr : *found;
}

Routine QuestsWindow::ScrollToTop() {
  // Waits a frame so that the offset is set after the changes just made to the rows and to the
  // height of the list.
  co_await NextFrame();
  scroll_->SetOffset(0);
}

void QuestsWindow::UpdateAdChest(bool instant) {
  const Chest& chest = ChestsManager::AdChest();
  adChestLogoParent_->SetLocalScale(Vec2(chest.LogoScale));
  adChestLogo_->SetPicture(chest.Logo());
  const int available = State().GetAdChestsAvailable();
  adChestProgressPanel_->SetActive(available == 0);
  adChestCollectPanel_->SetActive(available > 0);
  // The bar is fed only while its panel is on show; with a chest ready, the open button stands in
  // its place.
  if (available == 0) adChestProgress_->SetProgress(State().AdsWatched, State().AdsRequiredForChest, true, instant);
}

void QuestsWindow::ResetDailyRewardsAndQuests() {
  if (IsOpened()) AdsManager::ResetDailyQuests();
}

void QuestsWindow::ShowMoreQuestsPromo() { PopupManager::Instance->ShowMoreQuestsPromo(); }

void QuestsWindow::ShowAdChest() {
  PopupManager::Instance->ShowChestWindow(ChestsManager::AdChest(), std::nullopt, 1, {}, false, true);
}

void QuestsWindow::CollectAdChest() {
  // The count is read again at the tap, so with no chest ready nothing is spent or opened.
  if (State().GetAdChestsAvailable() <= 0) return;
  State().OnAdChestOpened();
  OpenChestManager::Instance->OpenChest(ChestsManager::AdChest(), 1);
  // These come after the chest is opened, since what it gives may move the quests on show.
  UpdateBadges();
  RefreshRows();
  UpdateAdChest(true);
}

void QuestsWindow::ShowAdChestInfo() { PopupManager::Instance->ShowAdChestInfoWindow(); }

void QuestsWindow::OnRowCollecting() { ++_questsBeingCollected; }

// Expects a row to have been counted by OnRowCollecting first. A routine already running is
// replaced by one that closes the gaps for both rows, and its share of the count is taken off
// here. Two rows collected together count 2; the second call brings that to 1, and the end of the
// new routine to 0.
void QuestsWindow::StartGridUpdating() {
  if (_gridUpdating.IsRunning()) {
    _gridUpdating.Stop();
    --_questsBeingCollected;
  }
  _gridUpdating = Start(GridUpdating());
}

Routine QuestsWindow::GridUpdating() {
  co_await QuestPanel::CloseCollectedRows(&_questPanels, collectedSpace_, kListGap);
  // If another row is still being collected, the count stays above zero and the spare room is kept
  // for that row's own routine. A rebuild in between may have zeroed the count already, so a
  // result of -1 also means done and is set back to 0.
  if (--_questsBeingCollected <= 0) {
    _questsBeingCollected = 0;
    QuestPanel::ReleaseCollectedSpace(*collectedSpace_);
    emptyHint_->SetActive(_questPanels.empty());
  }
}
