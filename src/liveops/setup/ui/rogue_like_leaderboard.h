#pragma once

#include "liveops/setup/player_result.h"
#include "liveops/setup/ui/setup_rows.h"
#include "shell/widgets/desk/desk_list.h"
#include "shell/widgets/desk/row_pool.h"

class CustomUIButton;
class LocalizedText;

namespace EventsSetup {

class EventsSetupInterface;

// The board of the last event made from the selected template, best first, a page at a time: each player's name,
// time survived and, where the row carries it, the deck played. It is meant for rogue-like events and only reads.
class RogueLikeLeaderboard final : public DeskWindow {
 public:
  static constexpr int _playersOnPage = 9;

  explicit RogueLikeLeaderboard(EventsSetupInterface& screen);

  void ShowLeaderboard();
  void HideLeaderboard();
  void ChangePage(int direction);
  void ShowResults(int direction);
  void UpdateButtons();

 private:
  void OnPageRead(int serial, const Result<DatabaseValue>& answer);

  EventsSetupInterface& setupInterface;
  LocalizedText& _pageLabel;
  DeskList& grid;
  CustomUIButton* prevPageBtn = nullptr;
  CustomUIButton* nextPageBtn = nullptr;
  LeaderboardPaging _paging{_playersOnPage};
  RowPool<Rows::PlayerResult> _activations;
};

}  // namespace EventsSetup
