#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/handle.h"
#include "liveops/gifts/setup/ui/gift_rows.h"
#include "shell/widgets/buttons.h"
#include "shell/widgets/desk/desk_list.h"
#include "shell/widgets/desk/desk_page.h"
#include "shell/widgets/desk/row_pool.h"

class Label;
class ScrollView;

class TextInput;

namespace PlayerRewards {

class PlayersRewardsInterface;
class PlayersRewardsManager;
class RewardDetails;

// The window that finds players by a part of their name or of their id.
class SearchPanel final : public DeskWindow {
 public:
  explicit SearchPanel(PlayersRewardsInterface& screen);

  void Show();
  void Hide() { Close(); }
  // A text of blanks alone finds nothing; the window closes either way.
  void SearchByName();
  void SearchById();

 private:
  PlayersRewardsInterface& _interface;
  TextInput* _nameInput = nullptr;
  TextInput* _idInput = nullptr;
};

// The players gifts tool's screen: the players page by page, the gifts of the selected one and the form of the
// selected gift, with the buttons that push every edit at once or throw them all away.
class PlayersRewardsInterface final : public DeskPage {
 public:
  explicit PlayersRewardsInterface(PlayersRewardsManager& manager);
  ~PlayersRewardsInterface() override;

  void SetPage(int page);
  void ChangePage(int step);
  void UpdateScreen();
  void SearchPlayerByName(std::string_view part);
  void SearchPlayerById(std::string_view part);
  void CloseSearch();
  void SelectPlayer(Rows::Player* row);
  void SelectReward(Rows::Reward* row);
  void CreateNewReward();
  void DeleteReward(Rows::Reward& row);
  void OnRewardDetailsChanged(Reward& gift);
  void OnDataLoadingStarted();
  void OnDataLoaded(bool success);
  // 1 is the top of the gifts and 0 their bottom.
  void SetRewardsScrollVerticalPosition(float position);

  Handle<Rows::Player> SelectedPlayer;
  Handle<Rows::Reward> SelectedReward;

 private:
  void OnPushEnded(bool success);
  Rows::Reward& TakeRewardRow(Reward& gift, bool isNew);
  // The gifts of a player move in memory as gifts are made and deleted: each row finds its own again.
  void RebindRewardRows();

  PlayersRewardsManager& _manager;
  Widget& _loadingPanel;
  Row& _toolbar;
  DeskSection& _playersSection;
  DeskList& _playersGrid;
  Label& _pageStatus;
  TextButton* _prevPageBtn = nullptr;
  TextButton* _nextPageBtn = nullptr;
  ScrollView& _rewardsScroll;
  DeskSection& _rewardsSection;
  RewardDetails& _details;
  SearchPanel& _searchPanel;
  int _playersOnPage = 5;  // As many as the list shows.
  std::vector<std::shared_ptr<Player>> playersList;
  RowPool<Rows::Player> players;
  RowPool<Rows::Reward> rewards;
  int currentPage = 0;
  int pagesCount = 0;
  std::optional<bool> pushSucceeded_;
};

}  // namespace PlayerRewards
