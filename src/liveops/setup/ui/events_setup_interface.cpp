/*
 * Lays out the events setup page and keeps its rows, form and two windows in step with the
 * manager's templates. Clicks and edits go from the widgets to the manager, and the outcome of a
 * load or push comes back through the manager's static events. Each finished load rebuilds the
 * template list and selects the first row; the selection then decides which bands, details and
 * decks are shown. Rows come from pools and are handed back for reuse, so a row pointer must not
 * be relied on after that.
 */
#include "liveops/setup/ui/events_setup_interface.h"

#include "engine/ui/scroll_view.h"
#include "liveops/setup/events_setup_manager.h"
#include "liveops/setup/ui/equality_decks_pool.h"
#include "liveops/setup/ui/rogue_like_leaderboard.h"
#include "liveops/setup/ui/template_details.h"
#include "shell/widgets/desk/desk_button.h"
#include "shell/widgets/desk/desk_list.h"
#include "shell/widgets/loading_animation.h"

namespace EventsSetup {
namespace {

constexpr int kRowsMadeAhead = 10;
// Room for three rows and the two gaps between them, plus 16; further templates are reached by
// scrolling.
constexpr float kTemplatesHeight = 3 * Rows::Template::kHeight + 2 * Desk::kGap + 16;
constexpr float kSpinnerSize = 96;

}  // namespace

EventsSetupInterface::EventsSetupInterface(EventsSetupManager& manager)
    : DeskPage("Setup_Events_Title_Key"),
      _manager(manager),
      _loadingPanel(Add<Image>(At::Fill().Named("loading"), "ui/rounded", Theme::kDim.WithAlpha(0.7f))),
      _toolbar(Body().Add<Row>(At::Size(kFill, Desk::kButtonHeight), Desk::kGap)),
      _templatesScroll(Body().Add<DeskList>(At::Size(kFill, kTemplatesHeight).Named("templates"))),
      _detailsScroll(
          Body().Add<ScrollView>(At::Size(kFill, kFill).Named("form"), ScrollView::Direction::Vertical, Desk::kGap)),
      _details(_detailsScroll.Content().Add<TemplateDetails>(At::Size(kFill, kAuto))),
      _rewardsSection(
          _detailsScroll.Content().Add<DeskSection>(At::Size(kFill, kAuto).Named("bands"), "Setup_Bands_Key")),
      _decksWindow(Add<EqualityDecksPool>(At::Fill(), manager, *this)),
      _leaderboard(Add<RogueLikeLeaderboard>(At::Fill(), *this)),
      templates(_templatesScroll.Rows(),
                [this](Widget& grid) -> Rows::Template& {
                  auto& row = grid.Add<Rows::Template>(At::Size(kFill, Rows::Template::kHeight).Named("template"));
                  // Connected here, where a row is made, and not where it is taken: a row is taken
                  // again and again, and would gain another connection each time, so that one
                  // click would be handled more than once.
                  row.OnSelectClicked.Connect(*this, [this](Rows::Template& clicked) { SelectTemplate(&clicked); });
                  row.OnDuplicateClicked.Connect(*this, &EventsSetupInterface::DuplicateTemplate);
                  row.OnDeleteClicked.Connect(*this, &EventsSetupInterface::DeleteTemplate);
                  return row;
                }),
      rewards(_rewardsSection.Body(), [this](Widget& grid) -> Rows::Reward& {
        auto& row = grid.Add<Rows::Reward>(At::Size(kFill, kAuto).Named("band"));
        row.OnDeleteClicked.Connect(*this, &EventsSetupInterface::DeleteReward);
        row.OnDataChanged.Connect(*this, &EventsSetupInterface::OnRewardDetailsChanged);
        return row;
      }) {
  name = "events_setup";
  _detailsScroll.Content().SetPadding({0, 0, 0, Theme::kMargin});
  AddDeskButton(_toolbar, At::Size(kFill, kAuto).Named("new_template"), Theme::kSelectButton, "Setup_New_Template_Key")
      .OnClick.Connect(*this, &EventsSetupInterface::CreateNewTemplate);
  AddDeskButton(_toolbar, At::Size(kFill, kAuto).Named("discard"), Theme::kIdleButton, "Setup_Discard_Key")
      .OnClick.Connect(manager, &EventsSetupManager::DiscardChanges);
  AddDeskButton(_toolbar, At::Size(kFill, kAuto).Named("push"), Theme::kMainButton, "Setup_Push_Key")
      .OnClick.Connect(manager, &EventsSetupManager::PushChanges);
  AddDeskButton(_rewardsSection.Actions(), At::Size(kAuto, Desk::kControlHeight).Named("add_band"), Theme::kBuyButton,
                "Setup_Add_Band_Key")
      .OnClick.Connect(*this, &EventsSetupInterface::CreateNewReward);
  AddDeskButton(_details.RogueLikeArea(), At::Size(kAuto, Desk::kControlHeight).Named("leaderboard"),
                Theme::kSpecialButton, "Setup_Leaderboard_Key")
      .OnClick.Connect(_leaderboard, &RogueLikeLeaderboard::ShowLeaderboard);
  AddDeskButton(_details.EqualityArea(), At::Size(kAuto, Desk::kControlHeight).Named("decks"), Theme::kSpecialButton,
                "Setup_Decks_Key")
      .OnClick.Connect(_decksWindow, &EqualityDecksPool::ShowWindow);

  _loadingPanel.blocksPointer = true;
  _loadingPanel.SetActive(false);
  _loadingPanel.Add<LoadingAnimation>(At::Center(kSpinnerSize, kSpinnerSize));
  // Each call puts its widget above the earlier ones, so the two windows lie over the loading
  // panel, and the panel over the page.
  _loadingPanel.BringToFront();
  _decksWindow.BringToFront();
  _leaderboard.BringToFront();

  templates.Prepare(kRowsMadeAhead);
  rewards.Prepare(kRowsMadeAhead);
  _details.OnTemplateDetailsChanged.Connect(*this, &EventsSetupInterface::OnTemplateDetailsChanged);
  EventsSetupManager::OnUpdateStart.Connect(*this, &EventsSetupInterface::OnDataLoadingStarted);
  EventsSetupManager::OnUpdateEnd.Connect(*this, &EventsSetupInterface::OnDataLoaded);
  EventsSetupManager::OnPushEnded.Connect(*this, &EventsSetupInterface::OnPushEnded);
  SetStatus(Tone::Neutral, "Setup_Connecting_Key");
  UpdateScreen();
}

// The events belong to the manager's class and can outlive this page; a connection left behind
// would call into a destroyed object.
EventsSetupInterface::~EventsSetupInterface() {
  EventsSetupManager::OnUpdateStart.Disconnect(*this);
  EventsSetupManager::OnUpdateEnd.Disconnect(*this);
  EventsSetupManager::OnPushEnded.Disconnect(*this);
}

std::shared_ptr<Template> EventsSetupInterface::SelectedData() const {
  return SelectedTemplate ? SelectedTemplate->Data : nullptr;
}

void EventsSetupInterface::OnDataLoadingStarted() {
  // Forgets the outcome of an earlier push, which would otherwise be shown in place of this load's
  // result.
  pushSucceeded_.reset();
  _loadingPanel.SetActive(true);
  SetStatus(Tone::Neutral, "Setup_Loading_Key");
}

void EventsSetupInterface::OnDataLoaded(bool success) {
  _loadingPanel.SetActive(false);
  // A push that ended since the load began has left its outcome here. It is shown again instead of
  // the number of templates, so that the reload does not cover up whether the push worked.
  if (pushSucceeded_) {
    OnPushEnded(*pushSucceeded_);
  } else if (success) {
    SetStatus(Tone::Neutral, "Setup_Loaded_Key", _manager.Templates.size());
  } else {
    SetStatus(Tone::Bad, "Setup_Load_Failed_Key");
  }
  UpdateScreen();
}

void EventsSetupInterface::OnPushEnded(bool success) {
  pushSucceeded_ = success;
  if (success) {
    SetStatus(Tone::Good, "Setup_Pushed_Key");
  } else {
    SetStatus(Tone::Bad, "Setup_Push_Failed_Key");
  }
}

void EventsSetupInterface::UpdateScreen() {
  // Both windows were opened for a selection that is about to be replaced.
  _decksWindow.Hide();
  _leaderboard.HideLeaderboard();
  templates.GiveBackAll();
  for (const auto& read : _manager.Templates) TakeTemplateRow(read, false);
  const auto shown = templates.Shown();
  // Also renews SelectedTemplate, which may still point at a row handed back above. An empty list
  // selects nothing.
  SelectTemplate(shown.empty() ? nullptr : shown.front());
  SetTemplatesScrollVerticalPosition(1);
}

Rows::Template& EventsSetupInterface::TakeTemplateRow(const std::shared_ptr<Template>& shown, bool isNew) {
  Rows::Template& row = templates.Take();
  row.SetData(shown, isNew);
  return row;
}

Rows::Reward& EventsSetupInterface::TakeRewardRow(const std::shared_ptr<Template>& owner,
                                                  const std::shared_ptr<Template::Reward>& band, bool isNew) {
  Rows::Reward& row = rewards.Take();
  row.SetData(owner, band, isNew);
  return row;
}

// Null clears the selection: no bands, a hidden band section and no template for the form.
// Otherwise the row must already have its data, as the bands are read from it.
void EventsSetupInterface::SelectTemplate(Rows::Template* row) {
  SelectedTemplate = row;
  rewards.GiveBackAll();
  for (Rows::Template* shown : templates.Shown()) shown->SetSelected(shown == row);
  if (row) {
    for (const auto& band : row->Data->Rewards) TakeRewardRow(row->Data, band, false);
  }
  _rewardsSection.SetActive(row != nullptr);
  UpdateDetails();
  SetRewardsScrollVerticalPosition(1);
}

void EventsSetupInterface::UpdateDetails() { _details.UpdateDetails(SelectedData()); }

void EventsSetupInterface::SetTemplatesScrollVerticalPosition(float position) {
  // Just the two ends are supported: 1 and above is the top, anything lower the bottom.
  if (position >= 1) {
    _templatesScroll.ScrollToTop();
  } else {
    _templatesScroll.ScrollToBottom();
  }
}

void EventsSetupInterface::SetRewardsScrollVerticalPosition(float position) {
  // Position 1 is the top and 0 the bottom, while offsets grow downwards: with a largest offset of
  // 400, position 1 gives 0, 0.25 gives 300 and 0 gives 400.
  _detailsScroll.SetOffset((1 - position) * _detailsScroll.MaxOffset());
}

void EventsSetupInterface::CreateNewTemplate() {
  if (!_manager.IsLoaded()) return;
  SelectTemplate(&TakeTemplateRow(_manager.CreateNewTemplate(), true));
  SetTemplatesScrollVerticalPosition(0);
}

void EventsSetupInterface::DuplicateTemplate(Rows::Template& row) {
  if (!row.Data) return;
  // The copy takes over the selection, so the next edits in the form go to it and not to the
  // source.
  SelectTemplate(&TakeTemplateRow(_manager.DuplicateEvent(*row.Data), true));
  SetTemplatesScrollVerticalPosition(0);
}

void EventsSetupInterface::DeleteTemplate(Rows::Template& row) {
  if (!row.Data) return;
  _manager.DeleteTemplate(row.Data);
  const bool wasSelected = SelectedTemplate == &row;
  // Handed back before Shown() is asked, so that the deleted row cannot become the next selection.
  // If another row was selected, selection and scroll position stay as they are.
  templates.GiveBack(row);
  if (!wasSelected) return;
  // The next selection is the first template that stays.
  const auto shown = templates.Shown();
  SelectTemplate(shown.empty() ? nullptr : shown.front());
  SetTemplatesScrollVerticalPosition(1);
}

void EventsSetupInterface::CreateNewReward() {
  const auto selected = SelectedData();
  if (!selected) return;
  TakeRewardRow(selected, _manager.CreateNewReward(selected), true);
  // The bands are the last section of the form, so its bottom is where they end.
  SetRewardsScrollVerticalPosition(0);
}

void EventsSetupInterface::DeleteReward(Rows::Reward& row) {
  if (!row.Template || !row.Data) return;
  // The band leaves the template its row was filled with, whatever is selected now.
  _manager.DeleteReward(row.Template, row.Data);
  rewards.GiveBack(row);
}

void EventsSetupInterface::OnTemplateDetailsChanged(const std::shared_ptr<Template>& changed) {
  _manager.OnTemplateModified(changed);
  // Refreshes the row that holds this very object; rebuilding the list would move the selection to
  // the first template.
  for (Rows::Template* shown : templates.Shown()) {
    if (shown->Data == changed) shown->UpdateInfo();
  }
}

void EventsSetupInterface::OnRewardDetailsChanged(Rows::Reward& row) {
  // The owner is passed along because a band holds no pointer to its template.
  if (row.Template) _manager.OnRewardChanged(row.Template, row.Data);
}

}  // namespace EventsSetup
