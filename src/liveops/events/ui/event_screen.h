#pragma once

#include <memory>
#include <vector>

#include "core/handle.h"
#include "core/single.h"
#include "engine/ui/widget.h"

class EventCurrent;
class EventPlayer;
class EventScreenPlayer;
class Image;
class LocalizedText;
class ScrollView;
class TimerPanel;

// One running event: its picture, texts and countdown, its board and the player's own row. Equality events are
// shown on the equality screen, whose board this fills as well.
class EventScreen final : public Widget, public Single<EventScreen> {
 public:
  // The event shown last.
  static inline std::shared_ptr<EventCurrent> CurrentEvent;

  // The screen, which is made when first asked for.
  static EventScreen& Get();

  EventScreen();
  ~EventScreen() override;

  void ShowEventDetails(const std::shared_ptr<EventCurrent>& event);
  // Fills the board and the own row of `CurrentEvent`.
  void LoadPlayers();
  // Shows the current event again while one of the two event screens is showing.
  void TryUpdateScreen();
  void CloseScreen();
  void UpdateEqualityUI();
  // The equality screen's own row view and board, which `LoadPlayers` fills for an equality event.
  void SetEqualityBoard(EventScreenPlayer& ownRow, Widget& grid, ScrollView& scroll);

  // Where the player stands when not among the board's rows: one past the last, or further down by how far the
  // score lags behind the last row's, at `step` points a place, once the board is full. Without a last row, 1.
  static int CalculateApproxPosition(int lastScore, int ownScore, int lastPosition, float step);

  const std::vector<EventScreenPlayer*>& Rows() const { return _prefs; }

 private:
  void UpdateUI();
  void ClearPrefs();
  void CreatePlayer(const EventPlayer& row, const EventCurrent& event, Widget& grid, bool isOwn);
  void ShowOwnRowApart(bool isApart);
  void AddOwnRowFromLocalData(EventCurrent& event);

  Image* _eventImage = nullptr;
  LocalizedText* _eventName = nullptr;
  LocalizedText* _eventDescription = nullptr;
  TimerPanel* _deadline = nullptr;
  EventScreenPlayer* _playerResult = nullptr;
  Widget* _playersGrid = nullptr;
  ScrollView* _playersScroll = nullptr;
  Image* _captionPanel = nullptr;
  LocalizedText* _scoreCaption = nullptr;
  Handle<EventScreenPlayer> _equalityPlayerResult;
  Handle<Widget> _equalityPlayersGrid;
  Handle<ScrollView> _equalityPlayersScroll;
  std::vector<EventScreenPlayer*> _prefs;
};
