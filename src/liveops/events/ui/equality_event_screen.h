#pragma once

#include <array>
#include <memory>

#include "core/handle.h"
#include "core/single.h"
#include "engine/ui/widget.h"
#include "liveops/events/player_equality_events.h"

class ButtonFace;
class CustomUIButton;
class EqualityEventCurrent;
class EventPanel;
class FramedPortrait;
class Label;
class LocalizedText;
class MatchMaking;
class NumberPanel;
class Ribbon;
class TimerPanel;

// The screen of one running equality event, in which everyone plays the same deck and the time survived is the score.
// It shows the event's texts, countdown, prize fund and fixed deck; before the player enters, the fee and the rules;
// after, the board, the games left with the play button, or the two ways to get more games. The event screen opens it
// and fills its board.
class EqualityEventScreen final : public Widget, public Single<EqualityEventScreen> {
 public:
  // Cards in the fixed deck.
  static constexpr int kDeckSize = 5;
  // Seconds of menu time between two reloads of the events while the screen is open.
  static constexpr int kDataUpdateInterval = 600;

  // The event on show; it stays set through a match, whose result is posted to it. Null when none is.
  static inline std::shared_ptr<EqualityEventCurrent> SelectedEvent;

  // The player's best time in the selected event, in seconds; 0 while they have no result in it.
  static int SelectedEventScore();

  EqualityEventScreen();

  // Shows `EventScreen::CurrentEvent` afresh, if it is an equality event.
  void UpdateUI();
  // The badge of the quest rewards that wait.
  void UpdateQuestsNumberPanel(const PlayerEqualityEvents::EventData& entry);
  // The result of an equality match has been posted.
  void OnGameEnded();
  void SetEventPanel(EventPanel* panel);
  void UpdateEventPanel();

  // The buttons.
  void CloseScreen();
  void ShowCardData(int index);
  void ShowInfo();
  void EnterEvent();
  void OpenQuests();
  void WatchAdForGames();
  void BuyGames();
  void StartGame();

 private:
  void OnUpdate() override;
  void BuildHeader(Widget& column);
  void BuildDeck(Widget& column);
  void BuildEntryArea(Widget& column);
  void BuildBottomBar(Widget& column);
  void ShowDeck(const EqualityEventCurrent& event);
  void OnGameStarted();
  // Reloads the events now and then while the screen is open; time in matches does not count.
  Routine DataUpdater();
  // Shows the running event of the same id from the reloaded lists.
  void OnEventsReloaded();

  int _dataUdateInterval = kDataUpdateInterval;
  Ribbon* _name = nullptr;
  LocalizedText* _description = nullptr;
  TimerPanel* _deadline = nullptr;
  LocalizedText* _ended = nullptr;
  std::array<FramedPortrait*, kDeckSize> _cards{};
  Label* _fund = nullptr;
  Widget* _enterPanel = nullptr;
  Widget* _playPanel = nullptr;
  Widget* _getGamesPanel = nullptr;
  ButtonFace* _participanceCost = nullptr;
  Label* _gamesCount = nullptr;
  LocalizedText* _plusGamesForAdsCount = nullptr;
  LocalizedText* _plusGamesForCrystalsCount = nullptr;
  ButtonFace* _plusGamesForCrystalsCost = nullptr;
  NumberPanel* _questsNumber = nullptr;
  Widget* _leaderboard = nullptr;
  Widget* _leaderboardRows = nullptr;
  Widget* _infoPanel = nullptr;
  LocalizedText* entryHint_ = nullptr;
  Widget* deckPanel_ = nullptr;
  // In the board's well while nobody else is on the board.
  Widget* boardHint_ = nullptr;
  LocalizedText* boardHintText_ = nullptr;
  Handle<EventPanel> eventPanel;
  RoutineHandle dataUpdater;
  bool _screenOpened = false;
  CustomUIButton* enterButton_ = nullptr;
  CustomUIButton* playButton_ = nullptr;
  CustomUIButton* buyButton_ = nullptr;
};
