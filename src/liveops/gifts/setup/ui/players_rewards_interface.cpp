/*
 * Shows players in pages, the gifts of the selected player and the form of the selected gift.
 * Control runs downwards: a read or a search fills playersList, UpdateScreen counts the pages,
 * SetPage fills the player rows, SelectPlayer the gift rows, and SelectReward the form. The
 * players are shared with the manager, while gift rows and form keep plain pointers into the
 * selected player's lists and must be bound again when a gift is made or deleted. Rows come from
 * pools and are used again, so each refill gives the old ones back first.
 */
#include "liveops/gifts/setup/ui/players_rewards_interface.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/text/utf8.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "liveops/gifts/setup/players_rewards_manager.h"
#include "liveops/gifts/setup/ui/reward_details.h"
#include "shell/widgets/desk/desk_button.h"
#include "shell/widgets/desk/field_row.h"
#include "shell/widgets/loading_animation.h"

namespace PlayerRewards {
namespace {

constexpr int kRowsMadeAhead = 10;
constexpr float kSpinnerSize = 96;
constexpr float kPageStatusWidth = 110;
constexpr float kSearchLabelWidth = 150;
// The title, the two searches and the button that ends them.
constexpr float kSearchHeight =
    64 + 3 * Desk::kGap + 2 * Desk::kControlHeight + Desk::kButtonHeight + 2 * Desk::kSectionPadding;
// Sets the height of the list and must stay equal to _playersOnPage, which sets how many players a
// page takes.
constexpr int kPlayersOnPage = 5;

// Ordinally, ignoring the case of the letters of the alphabets that players' names are written in.
bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
  // Both sides are lowered, so "ann" is found in "Joanna" and in "ANNA". An empty part would match
  // every text, which is why the search panel doesn't pass one on.
  return ToLowerCase(text).find(ToLowerCase(part)) != std::string::npos;
}

// Goes by the id, so a copy of a gift in another list counts as the same gift.
bool Holds(const std::vector<Reward>& gifts, const Reward& gift) {
  return std::ranges::find(gifts, gift.Id, &Reward::Id) != gifts.end();
}

}  // namespace

SearchPanel::SearchPanel(PlayersRewardsInterface& screen) : DeskWindow("Gifts_Search_Title_Key"), _interface(screen) {
  name = "search_panel";
  SetPanelHeight(kSearchHeight);
  auto& byName =
      Body().Add<FieldRow>(At::Size(kFill, Desk::kControlHeight), "Gifts_Search_Name_Key", kSearchLabelWidth);
  _nameInput = &byName.AddInput("search_name");
  AddDeskButton(byName, At::Size(kAuto, Desk::kControlHeight).Named("find_by_name"), Theme::kSelectButton,
                "Gifts_Find_Key")
      .OnClick.Connect(*this, &SearchPanel::SearchByName);
  auto& byId = Body().Add<FieldRow>(At::Size(kFill, Desk::kControlHeight), "Gifts_Search_Id_Key", kSearchLabelWidth);
  _idInput = &byId.AddInput("search_id");
  AddDeskButton(byId, At::Size(kAuto, Desk::kControlHeight).Named("find_by_id"), Theme::kSelectButton, "Gifts_Find_Key")
      .OnClick.Connect(*this, &SearchPanel::SearchById);
  AddDeskButton(Body(), At::Size(kFill, kAuto).Named("all_players"), Theme::kIdleButton, "Gifts_All_Players_Key")
      .OnClick.Connect(*this, [this] {
        _interface.CloseSearch();
        Hide();
      });
  _nameInput->OnSubmitted.Connect(*this, [this](const std::string&) { SearchByName(); });
  _idInput->OnSubmitted.Connect(*this, [this](const std::string&) { SearchById(); });
}

void SearchPanel::Show() {
  Open();
  // Each opening starts with empty fields, so the text of an earlier search can't be submitted
  // again by mistake.
  _nameInput->SetText("");
  _idInput->SetText("");
  _nameInput->Focus();
}

void SearchPanel::SearchByName() {
  if (const std::string_view part = TrimWhiteSpace(_nameInput->Text()); !part.empty())
    _interface.SearchPlayerByName(part);
  Hide();
}

void SearchPanel::SearchById() {
  if (const std::string_view part = TrimWhiteSpace(_idInput->Text()); !part.empty()) _interface.SearchPlayerById(part);
  Hide();
}

// Members are made in the order the header declares them, which is also the order their widgets
// join the page. The two pools come after the list and the section they fill; moving them up in
// the header would hand them references to members not yet made.
PlayersRewardsInterface::PlayersRewardsInterface(PlayersRewardsManager& manager)
    : DeskPage("Gifts_Players_Title_Key"),
      _manager(manager),
      _loadingPanel(Add<Image>(At::Fill().Named("loading"), "ui/rounded", Theme::kDim.WithAlpha(0.7f))),
      _toolbar(Body().Add<Row>(At::Size(kFill, Desk::kButtonHeight), Desk::kGap)),
      _playersSection(Body().Add<DeskSection>(At::Size(kFill, kAuto).Named("players"), "Gifts_Players_Key")),
      _playersGrid(_playersSection.Body().Add<DeskList>(
          At::Size(kFill, kPlayersOnPage * Rows::Player::kHeight + (kPlayersOnPage - 1) * Desk::kGap + 16))),
      _pageStatus(_playersSection.Actions().Add<Label>(At::Size(kPageStatusWidth, Desk::kControlHeight).Named("page"),
                                                       "", Desk::kText.With(&TextStyle::align, Align::Center))),
      _rewardsScroll(
          Body().Add<ScrollView>(At::Size(kFill, kFill).Named("form"), ScrollView::Direction::Vertical, Desk::kGap)),
      _rewardsSection(
          _rewardsScroll.Content().Add<DeskSection>(At::Size(kFill, kAuto).Named("gifts"), "Gifts_Gifts_Key")),
      _details(_rewardsScroll.Content().Add<RewardDetails>(At::Size(kFill, kAuto))),
      _searchPanel(Add<SearchPanel>(At::Fill(), *this)),
      players(_playersGrid.Rows(),
              [this](Widget& grid) -> Rows::Player& {
                auto& row = grid.Add<Rows::Player>(At::Size(kFill, Rows::Player::kHeight).Named("player"));
                // Connected once, when the pool makes the row. Connecting where a row is taken
                // would add a handler with each use, and one click would then select several
                // times.
                row.OnSelectClicked.Connect(*this, [this](Rows::Player& clicked) { SelectPlayer(&clicked); });
                return row;
              }),
      rewards(_rewardsSection.Body(), [this](Widget& grid) -> Rows::Reward& {
        auto& row = grid.Add<Rows::Reward>(At::Size(kFill, Rows::Reward::kHeight).Named("gift"));
        row.OnSelectClicked.Connect(*this, [this](Rows::Reward& clicked) { SelectReward(&clicked); });
        row.OnDeleteClicked.Connect(*this, &PlayersRewardsInterface::DeleteReward);
        return row;
      }) {
  name = "players_gifts";
  _rewardsScroll.Content().SetPadding({0, 0, 0, Theme::kMargin});
  // Clear of the panel's frame.
  _rewardsSection.Body().SetPadding({0, 0, 0, Desk::kGap});
  AddDeskButton(_toolbar, At::Size(kFill, kAuto).Named("search"), Theme::kSelectButton, "Gifts_Search_Key")
      .OnClick.Connect(_searchPanel, &SearchPanel::Show);
  AddDeskButton(_toolbar, At::Size(kFill, kAuto).Named("discard"), Theme::kIdleButton, "Setup_Discard_Key")
      .OnClick.Connect(manager, &PlayersRewardsManager::DiscardChanges);
  AddDeskButton(_toolbar, At::Size(kFill, kAuto).Named("push"), Theme::kMainButton, "Setup_Push_Key")
      .OnClick.Connect(manager, &PlayersRewardsManager::PushChanges);
  _prevPageBtn = &AddDeskButton(_playersSection.Actions(), At::Size(kAuto, Desk::kControlHeight).Named("previous"),
                                Theme::kIdleButton, "Gifts_Previous_Key");
  _prevPageBtn->OnClick.Connect(*this, [this] { ChangePage(-1); });
  // The label was made before the buttons. Moving it to the end here, between the making of the
  // two, gives the order previous, page, next.
  _pageStatus.BringToFront();
  _nextPageBtn = &AddDeskButton(_playersSection.Actions(), At::Size(kAuto, Desk::kControlHeight).Named("next"),
                                Theme::kIdleButton, "Gifts_Next_Key");
  _nextPageBtn->OnClick.Connect(*this, [this] { ChangePage(1); });
  AddDeskButton(_rewardsSection.Actions(), At::Size(kAuto, Desk::kControlHeight).Named("new_gift"), Theme::kBuyButton,
                "Gifts_New_Gift_Key")
      .OnClick.Connect(*this, &PlayersRewardsInterface::CreateNewReward);

  _loadingPanel.blocksPointer = true;
  _loadingPanel.SetActive(false);
  _loadingPanel.Add<LoadingAnimation>(At::Center(kSpinnerSize, kSpinnerSize));
  _loadingPanel.BringToFront();
  // Goes in front after the loading panel, so an open search window lies above it.
  _searchPanel.BringToFront();

  players.Prepare(kRowsMadeAhead);
  rewards.Prepare(kRowsMadeAhead);
  _details.OnRewardDetailsChanged.Connect(*this, &PlayersRewardsInterface::OnRewardDetailsChanged);
  // Signals of the manager's class, which can outlast this screen, so the destructor has to
  // disconnect all three.
  PlayersRewardsManager::OnUpdateStart.Connect(*this, &PlayersRewardsInterface::OnDataLoadingStarted);
  PlayersRewardsManager::OnUpdateEnd.Connect(*this, &PlayersRewardsInterface::OnDataLoaded);
  PlayersRewardsManager::OnPushEnded.Connect(*this, &PlayersRewardsInterface::OnPushEnded);
  SetStatus(Tone::Neutral, "Setup_Connecting_Key");
  // With no players yet this shows "- / -", turns both page buttons off and hides the section of
  // gifts.
  UpdateScreen();
}

PlayersRewardsInterface::~PlayersRewardsInterface() {
  PlayersRewardsManager::OnUpdateStart.Disconnect(*this);
  PlayersRewardsManager::OnUpdateEnd.Disconnect(*this);
  PlayersRewardsManager::OnPushEnded.Disconnect(*this);
}

void PlayersRewardsInterface::OnDataLoadingStarted() {
  // Forgets the last push, so that OnDataLoaded reports this read unless another push ends before
  // it.
  pushSucceeded_.reset();
  _loadingPanel.SetActive(true);
  SetStatus(Tone::Neutral, "Gifts_Loading_Key");
}

// Takes the manager's new list whole, which also ends a search, and goes back to the first page.
// This happens after a failed read as well, with whatever players the manager then has.
void PlayersRewardsInterface::OnDataLoaded(bool success) {
  // The players of the last read outlive the rows that still show them.
  const auto shown = std::exchange(playersList, _manager.Players);
  _loadingPanel.SetActive(false);
  // A push result that came during the read is shown again in place of the count of players.
  if (pushSucceeded_) {
    OnPushEnded(*pushSucceeded_);
  } else if (success) {
    SetStatus(Tone::Neutral, "Gifts_Players_Loaded_Key", _manager.Players.size());
  } else {
    SetStatus(Tone::Bad, "Gifts_Load_Failed_Key");
  }
  UpdateScreen();
}

void PlayersRewardsInterface::OnPushEnded(bool success) {
  // Kept as well as shown, because the end of the read that follows would otherwise replace it in
  // the status line.
  pushSucceeded_ = success;
  if (success) {
    SetStatus(Tone::Good, "Setup_Pushed_Key");
  } else {
    SetStatus(Tone::Bad, "Setup_Push_Failed_Key");
  }
}

void PlayersRewardsInterface::UpdateScreen() {
  const auto count = static_cast<int>(playersList.size());
  // Rounds up: 11 players give (11 + 5 - 1) / 5 = 3 pages, 10 give 2, and none gives 0.
  pagesCount = (count + _playersOnPage - 1) / _playersOnPage;
  SetPage(0);
}

// The page counts from 0 and must not be negative: UpdateScreen passes 0 and ChangePage keeps it
// in range. Every call selects the page's first player and so replaces the gifts and the form too.
void PlayersRewardsInterface::SetPage(int page) {
  currentPage = page;
  const int count = static_cast<int>(playersList.size());
  const int first = page * _playersOnPage;
  // The last page may be short: with 12 players, page 2 starts at 10 and shows min(12 - 10, 5) =
  // 2. An empty list gives 0, and the loop takes no rows.
  const int shown = std::min(count - first, _playersOnPage);
  players.GiveBackAll();
  for (int i = 0; i < shown; ++i)
    players.Take().SetData(*playersList[static_cast<std::size_t>(first) + static_cast<std::size_t>(i)]);
  const auto rows = players.Shown();
  SelectPlayer(rows.empty() ? nullptr : rows.front());
  _pageStatus.SetText(pagesCount == 0 ? "- / -" : fmt::format("{} / {}", page + 1, pagesCount));
  _prevPageBtn->SetInteractable(page > 0);
  // With no pages this asks whether 0 < -1, so the button is off, as the one for the previous page
  // is.
  _nextPageBtn->SetInteractable(page < pagesCount - 1);
  _playersGrid.ScrollToTop();
}

void PlayersRewardsInterface::ChangePage(int step) {
  // Without pages the upper bound below would be -1, under the lower one, and std::clamp is
  // undefined for such bounds.
  if (pagesCount == 0) return;
  SetPage(std::clamp(currentPage + step, 0, pagesCount - 1));
}

// Looks through all the manager's players and not through the last result, so a second search
// replaces the first one and doesn't narrow it.
void PlayersRewardsInterface::SearchPlayerByName(std::string_view part) {
  playersList.clear();
  for (const auto& player : _manager.Players) {
    if (ContainsIgnoringCase(player->Name, part)) playersList.push_back(player);
  }
  UpdateScreen();
}

void PlayersRewardsInterface::SearchPlayerById(std::string_view part) {
  playersList.clear();
  for (const auto& player : _manager.Players) {
    if (ContainsIgnoringCase(player->Id, part)) playersList.push_back(player);
  }
  UpdateScreen();
}

void PlayersRewardsInterface::CloseSearch() {
  // The order of the manager's list comes back with it, and the pages are counted again.
  playersList = _manager.Players;
  UpdateScreen();
}

Rows::Reward& PlayersRewardsInterface::TakeRewardRow(Reward& gift, bool isNew) {
  Rows::Reward& row = rewards.Take();
  // The last argument turns the taken mark on, since these gifts are personal; the list of global
  // gifts passes false.
  row.SetData(&gift, isNew, true);
  return row;
}

void PlayersRewardsInterface::SelectPlayer(Rows::Player* row) {
  SelectedPlayer = row;
  // The rows of the former player's gifts go back before any is taken, or they would stay among
  // the new player's.
  rewards.GiveBackAll();
  for (Rows::Player* shown : players.Shown()) shown->SetSelected(shown == row);
  Rows::Reward* first = nullptr;
  if (row && row->PlayerData) {
    Player& player = *row->PlayerData;
    for (Reward& gift : player.Rewards) {
      // A gift marked for deletion can still be in Rewards, so it is passed over here and doesn't
      // come back when the player is selected again.
      if (Holds(player.DeletedRewards, gift)) continue;
      Rows::Reward& made = TakeRewardRow(gift, false);
      if (&gift == &player.Rewards.front()) first = &made;
    }
    // Gifts made in the tool follow those that were read, which is also where CreateNewReward adds
    // its row.
    for (Reward& gift : player.NewRewards) TakeRewardRow(gift, true);
  }
  // Hides the button for a new gift along with the rows, as a gift can't be made without a player.
  _rewardsSection.SetActive(row != nullptr);
  SelectReward(first);
  SetRewardsScrollVerticalPosition(1);
}

// The row must be one that the pool now shows, or null, which takes the marks off and empties the
// form.
void PlayersRewardsInterface::SelectReward(Rows::Reward* row) {
  SelectedReward = row;
  for (Rows::Reward* shown : rewards.Shown()) shown->SetSelected(shown == row);
  _details.UpdateDetails(row ? row->Data : nullptr);
}

void PlayersRewardsInterface::CreateNewReward() {
  if (!SelectedPlayer || !SelectedPlayer->PlayerData) return;
  Reward& made = _manager.CreateNewReward(*SelectedPlayer->PlayerData);
  Rows::Reward& row = TakeRewardRow(made, true);
  // The new gift may have made its list move, which leaves the older rows of that list with stale
  // addresses until this call.
  RebindRewardRows();
  SelectReward(&row);
  SetRewardsScrollVerticalPosition(0);
}

void PlayersRewardsInterface::DeleteReward(Rows::Reward& row) {
  if (!SelectedPlayer || !SelectedPlayer->PlayerData || !row.Data) return;
  Player& player = *SelectedPlayer->PlayerData;
  // Has to be known before the row goes back to the pool, where it may be taken for another gift.
  const bool wasSelected = SelectedReward == &row;
  _manager.DeleteReward(*row.Data, player);
  // Given back before the rows are bound again, so the deleted gift's row is no longer among those
  // shown.
  rewards.GiveBack(row);
  RebindRewardRows();
  if (wasSelected) {
    Rows::Reward* next = nullptr;
    for (Rows::Reward* shown : rewards.Shown()) {
      // The next selection is the first row whose gift is in Rewards. New gifts are passed over,
      // so if only they remain, the form empties.
      if (!next && shown->Data && Holds(player.Rewards, *shown->Data)) next = shown;
    }
    SelectReward(next);
    SetRewardsScrollVerticalPosition(1);
  } else if (SelectedReward) {
    // Another gift was deleted, but the selected one may have moved in its list, so the form gets
    // its new address.
    _details.UpdateDetails(SelectedReward->Data);
  }
}

// Finds each shown gift again by the id its row keeps, in both lists of the selected player. The
// rows must belong to that player, which holds because SelectPlayer changes the two together.
void PlayersRewardsInterface::RebindRewardRows() {
  if (!SelectedPlayer || !SelectedPlayer->PlayerData) return;
  Player& player = *SelectedPlayer->PlayerData;
  for (Rows::Reward* shown : rewards.Shown()) {
    for (std::vector<Reward>* list : {&player.Rewards, &player.NewRewards}) {
      const auto found = std::ranges::find(*list, shown->Id, &Reward::Id);
      if (found != list->end()) shown->Data = &*found;
    }
  }
}

void PlayersRewardsInterface::OnRewardDetailsChanged(Reward& gift) {
  // The form's signal names the gift alone, so the player to report as modified is taken from the
  // selection.
  if (SelectedPlayer && SelectedPlayer->PlayerData) _manager.OnPlayerModified(*SelectedPlayer->PlayerData);
  for (Rows::Reward* shown : rewards.Shown()) {
    if (shown->Data == &gift) shown->UpdateInfo();
  }
}

void PlayersRewardsInterface::SetRewardsScrollVerticalPosition(float position) {
  // Anything below 1 scrolls to where the form starts, not to the end of the content. A new gift's
  // row is the last one above the form, so its fields come into view ready to be filled in.
  _rewardsScroll.SetOffset(position >= 1 ? 0 : _rewardsScroll.OffsetOf(_details, Align::Start));
}

}  // namespace PlayerRewards
