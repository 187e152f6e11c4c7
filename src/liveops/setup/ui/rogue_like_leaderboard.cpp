/*
 * Shows the board of the selected template's last event page by page. ShowResults gets a request
 * from _paging and sends it to the database; OnPageRead then hands the answer back to _paging
 * under the request's serial and fills the pooled rows with what it returns. The position lives in
 * _paging, so the buttons are refreshed from it both when a request goes out and when its rows
 * arrive.
 */
#include "liveops/setup/ui/rogue_like_leaderboard.h"

#include "liveops/setup/events_setup_manager.h"
#include "liveops/setup/ui/events_setup_interface.h"
#include "shell/widgets/desk/desk_button.h"

namespace EventsSetup {
namespace {

constexpr float kInfoHeight = 44;

}  // namespace

// grid has to stay declared ahead of _activations in the class, since the pool is built on
// grid.Rows() and members are initialised in declaration order.
RogueLikeLeaderboard::RogueLikeLeaderboard(EventsSetupInterface& screen)
    : DeskWindow("Setup_Leaderboard_Title_Key"),
      setupInterface(screen),
      _pageLabel(
          Body().Add<LocalizedText>(At::Size(kFill, kInfoHeight).Named("page"), "", Desk::kText.WithoutMarkup())),
      grid(Body().Add<DeskList>(At::Size(kFill, kFill).Named("results"))),
      _activations(grid.Rows(), [](Widget& rows) -> Rows::PlayerResult& {
        return rows.Add<Rows::PlayerResult>(At::Size(kFill, Rows::PlayerResult::kHeight).Named("result"));
      }) {
  name = "leaderboard_window";
  auto& pages = Body().Add<Row>(At::Size(kFill, Desk::kButtonHeight), Desk::kGap);
  prevPageBtn =
      &AddDeskButton(pages, At::Size(kFill, kAuto).Named("previous"), Theme::kSelectButton, "Setup_Previous_Page_Key");
  prevPageBtn->OnClick.Connect(*this, [this] { ChangePage(-1); });
  nextPageBtn =
      &AddDeskButton(pages, At::Size(kFill, kAuto).Named("next"), Theme::kSelectButton, "Setup_Next_Page_Key");
  nextPageBtn->OnClick.Connect(*this, [this] { ChangePage(1); });
  OnClosed.Connect(*this, [this] { _activations.GiveBackAll(); });
  _activations.Prepare(_playersOnPage);
}

void RogueLikeLeaderboard::ShowLeaderboard() {
  if (!setupInterface.SelectedData()) return;
  Open();
  _activations.GiveBackAll();
  ShowResults(0);
}

void RogueLikeLeaderboard::HideLeaderboard() { Close(); }

void RogueLikeLeaderboard::ChangePage(int direction) {
  if (direction > 0 && !_paging.CanGoForward()) return;
  if (direction < 0 && !_paging.CanGoBack()) return;
  ShowResults(direction);
}

void RogueLikeLeaderboard::ShowResults(int direction) {
  const auto selected = setupInterface.SelectedData();
  if (!selected) return;
  _activations.GiveBackAll();
  const LeaderboardPaging::Request request = direction > 0   ? _paging.Next()
                                             : direction < 0 ? _paging.Previous()
                                                             : _paging.First();
  // The number is read after the request has been made, with 1 added: a Page() of 0 reads as page
  // 1.
  _pageLabel.Localize("Setup_Board_Page_Key", selected->LastEventId, _paging.Page() + 1);
  UpdateButtons();
  // A template that has made no event yet has no board to read.
  if (!selected->HasLastEvent() || !EventsSetupManager::RootRef) {
    // An empty value takes the same path as a database answer, so _paging still gets a reply for
    // this serial.
    OnPageRead(request.serial, DatabaseValue());
    return;
  }
  // Rows come from the low end of NScore upwards, so best first holds only while a better result
  // has a lower NScore.
  DatabaseQuery query = EventsSetupManager::RootRef.Child("events_players")
                            .Child(selected->LastEventId)
                            .Child("players")
                            .OrderByChild("NScore");
  if (request.startAt) query = query.StartAt(*request.startAt);
  query.LimitToFirst(request.limit).Get({*this, [this, serial = request.serial](const Result<DatabaseValue>& answer) {
                                           OnPageRead(serial, answer);
                                         }});
}

void RogueLikeLeaderboard::OnPageRead(int serial, const Result<DatabaseValue>& answer) {
  const auto rows = _paging.OnAnswer(serial, answer);
  // When _paging returns nothing for this serial, the rows and buttons stay as they are.
  if (!rows) return;
  _activations.GiveBackAll();
  for (const PlayerResult& row : *rows) _activations.Take().SetData(row);
  grid.ScrollToTop();
  UpdateButtons();
}

void RogueLikeLeaderboard::UpdateButtons() {
  prevPageBtn->SetInteractable(_paging.CanGoBack());
  nextPageBtn->SetInteractable(_paging.CanGoForward());
}

}  // namespace EventsSetup
