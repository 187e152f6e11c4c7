/*
 * Shows the details of one event and fills its board, for the ordinary event screen and for the
 * equality screen alike. ShowEventDetails stores the event in the static CurrentEvent, opens the
 * screen that suits its type, updates the texts and then calls LoadPlayers, which rebuilds the
 * rows from the event's players. The player's own result is merged in from local data first, and a
 * player who is not on the board gets an estimated place. Loaded player data and a successful
 * sign-in both lead back through the same path while either screen is open.
 */
#include "liveops/events/ui/event_screen.h"

#include <algorithm>

#include "core/date_time.h"
#include "core/reset_each_run.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "gamedata/player_data.h"
#include "liveops/events/event_current.h"
#include "liveops/events/events_controller.h"
#include "liveops/events/events_data.h"
#include "liveops/events/player_equality_events.h"
#include "liveops/events/ui/equality_event_screen.h"
#include "liveops/events/ui/event_screen_player.h"
#include "liveops/events/ui/events_menu.h"
#include "progression/passes/season_pass_progress.h"
#include "progression/rank/player_rank.h"
#include "services/backend_controller.h"
#include "shell/pages/endless_background.h"
#include "shell/screen_manager.h"
#include "shell/widgets/buttons.h"
#include "shell/widgets/localized_text.h"
#include "shell/widgets/panels/timer_panel.h"
#include "shell/widgets/ribbon.h"

namespace {

using EventType = EventTemplate::EventType;

// The blocks are stacked from the top, each offset built on the one before, so a changed height
// moves all that follows. The description starts at 104 + 250 + 10 = 364, the caption band at 474,
// the own row at 542 and the board at 542 + 96 + 14 = 652.
constexpr float kPictureTop = 104;
constexpr float kPictureHeight = 250;
constexpr float kDescriptionTop = kPictureTop + kPictureHeight + 10;
constexpr float kDescriptionHeight = 100;
constexpr float kCaptionTop = kDescriptionTop + kDescriptionHeight + 10;
constexpr float kCaptionHeight = 60;
constexpr float kOwnRowTop = kCaptionTop + kCaptionHeight + 8;
constexpr float kBoardTop = kOwnRowTop + EventScreenPlayer::kHeight + 14;
constexpr float kRowGap = 8;
// The rows from the end of a board whose score sets the pace of the places beyond it.
constexpr int kPaceRows = 5;
// The band over the board takes the colour of the event's kind.
constexpr const char* kCaptionSprite = "ui/rounded";
constexpr Color _captionPVPSprite = Color::Hex(0xd8304f);
constexpr Color _captionPVESprite = Color::Hex(0x2f9a4a);
constexpr Color _captionRLSprite = Color::Hex(0x8a3ce0);

const ResetEachRun reset(EventScreen::CurrentEvent);

// Whole seconds until then, and 0 once it has passed.
std::int64_t SecondsUntil(DateTime moment) {
  return std::max<std::int64_t>(static_cast<std::int64_t>((moment - DateTime::UtcNow()).TotalSeconds()), 0);
}

// The best time that the equality record holds for the event.
std::optional<int> RecordedEqualityResult(const EventCurrent& event) {
  if (!PlayerData::Equality) return std::nullopt;
  const PlayerEqualityEvents::EventData* entry = PlayerData::Equality->GetEventData(event);
  // An entry without a result gives nullopt rather than 0, so that it is not taken for a recorded
  // time of 0.
  if (entry == nullptr || !entry->PlayerHasResult()) return std::nullopt;
  return entry->PlayerResult;
}

// Builds a row for the signed-in player from local data. Its place is the placeholder until
// LoadPlayers works one out, and a missing rank or season pass record falls back to level 1 and no
// pass.
std::shared_ptr<EventPlayer> OwnRowWithScore(int score) {
  return std::make_shared<EventPlayer>(BackendController::UID(), PlayerData::Name,
                                       PlayerData::Rank ? PlayerData::Rank->PublicLevel() : 1,
                                       PlayerData::SeasonPass && PlayerData::SeasonPass->SeasonPassActive, score,
                                       -score, 0, EventPlayer::PlacePlaceholder, false);
}

// The last row's score and position, and the points that count as one place beyond it. The -1
// defaults mean an empty board, and CalculateApproxPosition tests for them.
struct Pace {
  int lastScore = -1;
  int lastPosition = -1;
  float step = 1;
};

// How far apart in score the places at the end of the board lie.
Pace PaceOf(const std::vector<std::shared_ptr<EventPlayer>>& rows) {
  const int count = static_cast<int>(rows.size());
  // A board of one row still has a last row, which a player without a row of their own comes after.
  if (count < 1) return {};
  // The score is compared with the fifth row from the end, the third on boards of three or four,
  // or else the first: 12 rows use index 7, 4 rows use index 1 and 2 rows use index 0. With a
  // single row the spread is 0, and CalculateApproxPosition then counts one point a place.
  const int reference = count >= kPaceRows ? count - kPaceRows : count >= 3 ? count - 3 : 0;
  const std::int64_t lastScore = rows.back()->Score;
  const std::int64_t spread = rows[static_cast<std::size_t>(reference)]->Score - lastScore;
  // In whole points: the step is truncated before it becomes a float.
  const std::int64_t step = spread / count;
  return {static_cast<int>(lastScore), count, static_cast<float>(step)};
}

}  // namespace

EventScreen& EventScreen::Get() {
  return ScreenManager::Instance->ContentOf<EventScreen>(ScreenManager::Screen::event);
}

EventScreen::EventScreen() {
  name = "event_screen";
  Add<EndlessBackground>(At::Fill());

  auto& ribbon = Add<Ribbon>(At::Top(540, Ribbon::kHeight).Offset(40, 10).Named("title"), "");
  _eventName = &ribbon.Title();
  Add<IconButton>(At::TopLeft(88, 88).Offset(16, 8).Named("close"), Theme::kCloseButton, "icons/back")
      .OnClick.Connect(*this, &EventScreen::CloseScreen);

  auto& frame =
      Add<Image>(At::Top(kFill, kPictureHeight).Offset(0, kPictureTop).Margin({Theme::kMargin, 0}), "ui/panel");
  frame.blocksPointer = true;
  _eventImage = &frame.Add<Image>(At::Fill({10}).Named("picture"));
  _deadline = &frame.Add<TimerPanel>(At::BottomRight(kAuto, 52).Offset(-18, -16).Named("deadline"),
                                     TimerPanelSetup{.style = Theme::kHeading.Sized(28)});

  auto& description =
      Add<Image>(At::Top(kFill, kDescriptionHeight).Offset(0, kDescriptionTop).Margin({Theme::kMargin, 0}), "ui/well");
  _eventDescription = &description.Add<LocalizedText>(At::Fill({20, 8, 20, 8}).Named("description"), "", Theme::kBody);

  _captionPanel = &Add<Image>(At::Top(kFill, kCaptionHeight).Offset(0, kCaptionTop).Margin({Theme::kMargin, 0}),
                              kCaptionSprite, _captionPVPSprite);
  _captionPanel->paint.cornerScale = 0.75f;
  auto& headings = _captionPanel->Add<Row>(At::Fill({14, 0, 14, 4}), 8);
  const TextStyle headingStyle = Theme::kOutlined.Sized(22);
  headings.Add<LocalizedText>(At::Size(84, kFill), "Board_Place_Key", headingStyle);
  headings.Add<LocalizedText>(At::Size(kFill, kFill), "Player_Key", headingStyle);
  _scoreCaption = &headings.Add<LocalizedText>(At::Size(128, kFill).Named("score_caption"), "", headingStyle);
  headings.Add<LocalizedText>(At::Size(96, kFill), "Reward_Key", headingStyle);

  _playerResult = &Add<EventScreenPlayer>(
      At::Top(kFill, EventScreenPlayer::kHeight).Offset(0, kOwnRowTop).Margin({Theme::kMargin, 0}).Named("own_row"));

  _playersScroll = &Add<ScrollView>(At::Fill({Theme::kMargin, kBoardTop, Theme::kMargin, 0}).Named("board"));
  _playersScroll->Content().SetPadding({0, 0, 0, 24});
  _playersGrid = &_playersScroll->Content().Add<Column>(At::Size(kFill, kAuto), kRowGap);

  // Either signal may come first or while another screen is showing; TryUpdateScreen ignores it
  // unless an event screen is open.
  PlayerData::OnDataLoaded.Connect(*this, &EventScreen::TryUpdateScreen);
  BackendController::AuthenticationSuccess.Connect(*this, &EventScreen::TryUpdateScreen);
}

EventScreen::~EventScreen() = default;

// CurrentEvent is set before anything else, because the update methods and LoadPlayers read it
// instead of taking the event as an argument. The board is loaded last, after the right screen has
// been opened.
void EventScreen::ShowEventDetails(const std::shared_ptr<EventCurrent>& event) {
  if (!event) return;
  CurrentEvent = event;
  if (std::dynamic_pointer_cast<EqualityEventCurrent>(event)) {
    ScreenManager::Instance->ShowEqualityEventScreen();
    UpdateEqualityUI();
  } else {
    ScreenManager::Instance->ShowEventScreen();
    UpdateUI();
  }
  LoadPlayers();
}

void EventScreen::TryUpdateScreen() {
  const ScreenManager& screens = *ScreenManager::Instance;
  if (CurrentEvent && (screens.EventScreenOpened() || screens.EqualityEventScreenOpened())) {
    ShowEventDetails(CurrentEvent);
  }
}

void EventScreen::CloseScreen() { ScreenManager::Instance->ShowScrollMenu(); }

void EventScreen::UpdateEqualityUI() {
  if (EqualityEventScreen::Instance) EqualityEventScreen::Instance->UpdateUI();
}

// These are kept as handles, not plain pointers, since the views belong to another screen; each
// use first checks that the view is still there.
void EventScreen::SetEqualityBoard(EventScreenPlayer& ownRow, Widget& grid, ScrollView& scroll) {
  _equalityPlayerResult = ownRow;
  _equalityPlayersGrid = grid;
  _equalityPlayersScroll = scroll;
}

void EventScreen::UpdateUI() {
  if (!CurrentEvent || !CurrentEvent->Template) return;
  const EventTemplate& eventTemplate = *CurrentEvent->Template;
  // The picture table belongs to the events page, so without that page the picture is left empty.
  _eventImage->SetPicture(EventsMenu::Data ? EventsMenu::Data->GetEventImage(eventTemplate.Type) : Picture());
  _eventName->Localize(eventTemplate.NameKey);
  _eventDescription->Localize(eventTemplate.DescriptionKey);
  _deadline->SetTimer(SecondsUntil(CurrentEvent->EndDate));
  switch (eventTemplate.Type) {
    case EventType::PVP_RATING_CHANGE:
      _captionPanel->color = _captionPVPSprite;
      _scoreCaption->Localize("Cups_Key");
      break;
    case EventType::PVE_WAVES_COMPLETED:
      _captionPanel->color = _captionPVESprite;
      _scoreCaption->Localize("Waves_Key");
      break;
    case EventType::ROGUE_LIKE_MAX_TIME:
      _captionPanel->color = _captionRLSprite;
      _scoreCaption->Localize("Time_Key");
      break;
    default: _captionPanel->color = _captionRLSprite; break;
  }
}

// The list holds the rows of whichever board was filled last, ordinary or equality, so one call
// empties either. The pointers do not own the rows and must be dropped together with them.
void EventScreen::ClearPrefs() {
  for (EventScreenPlayer* row : _prefs) row->Destroy();
  _prefs.clear();
}

// A result of this device that the board may not hold yet: the equality record's best time, or the score last
// posted to any other event. A row of the player that the board has already stays as it is.
void EventScreen::AddOwnRowFromLocalData(EventCurrent& event) {
  if (std::optional<int> best = RecordedEqualityResult(event)) {
    event.SetPlayerData(OwnRowWithScore(*best), false);
    return;
  }
  int cached = 0;
  // An equality event never reads the cached score: without a recorded time it gets no row here.
  if (!dynamic_cast<EqualityEventCurrent*>(&event) && EventsController::TryGetCachedEventResults(event.Id, cached)) {
    event.SetPlayerData(OwnRowWithScore(cached), false);
  }
}

// Starts from a clean state: the old rows go and both own-row views return to placeholders.
// Without a current event, that is all that happens. A signed-out player still sees the board,
// with the placeholder row above it.
void EventScreen::LoadPlayers() {
  ClearPrefs();
  _playerResult->SetPlaceholderData();
  if (_equalityPlayerResult) _equalityPlayerResult->SetPlaceholderData();
  if (!CurrentEvent) return;
  EventCurrent& event = *CurrentEvent;
  const bool signedIn = BackendController::Authenticated();
  if (signedIn) AddOwnRowFromLocalData(event);

  // Copied after the local result has been added, so that whatever this changed in the event's
  // list is included. Places in the game follow the order of the list, from 1.
  const std::vector<std::shared_ptr<EventPlayer>> rows = event.Players;
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i]->SetInGamePlace(static_cast<int>(i) + 1);
  const Pace pace = PaceOf(rows);

  const EventPlayer* ownOnBoard = nullptr;
  if (signedIn) {
    const std::string uid = BackendController::UID();
    const auto onBoard = std::ranges::find_if(rows, [&uid](const auto& row) { return row->Id == uid; });
    std::shared_ptr<EventPlayer> own = onBoard != rows.end() ? *onBoard : event.PlayerData;
    if (onBoard == rows.end()) {
      // A signed-in player with no result at all is given a score of 0, so that there is still a
      // row to show and a place to estimate.
      if (!own) own = OwnRowWithScore(0);
      own->SetInGamePlace(CalculateApproxPosition(pace.lastScore, own->Score, pace.lastPosition, pace.step));
    } else {
      ownOnBoard = onBoard->get();
    }
    _playerResult->SetData(*own, event, true);
    if (_equalityPlayerResult) _equalityPlayerResult->SetData(*own, event, true);
  }
  ShowOwnRowApart(ownOnBoard == nullptr);

  const bool isEquality = dynamic_cast<EqualityEventCurrent*>(&event) != nullptr;
  // An equality event fills the equality screen's grid if that is registered and alive; otherwise
  // the rows go to this screen's own grid.
  Widget& grid = isEquality && _equalityPlayersGrid ? *_equalityPlayersGrid : *_playersGrid;
  // The own row is recognised by its address, not by its name, so a player with the same name is
  // not marked.
  for (const std::shared_ptr<EventPlayer>& row : rows) CreatePlayer(*row, event, grid, row.get() == ownOnBoard);
  _playersScroll->SetOffset(0);
  if (_equalityPlayersScroll) _equalityPlayersScroll->SetOffset(0);
}

// The grid keeps the view as its child; the pointer is remembered so that ClearPrefs can remove it
// before the next fill.
void EventScreen::CreatePlayer(const EventPlayer& row, const EventCurrent& event, Widget& grid, bool isOwn) {
  auto& view = grid.Add<EventScreenPlayer>(At::Size(kFill, EventScreenPlayer::kHeight).Named("row"));
  view.SetData(row, event, isOwn);
  _prefs.push_back(&view);
}

// A player whose row is on the board is found there, in the own colour; the row above the board shows only a player
// who is not on it, with the approximate place, so that nobody is listed twice.
void EventScreen::ShowOwnRowApart(bool isApart) {
  // With the own row hidden, the board moves up into its space, from 652 to 542.
  _playerResult->SetActive(isApart);
  _playersScroll->SetPlace(
      At::Fill({Theme::kMargin, isApart ? kBoardTop : kOwnRowTop, Theme::kMargin, 0}).Named("board"));
  if (_equalityPlayerResult) _equalityPlayerResult->SetActive(isApart);
}

// On a full board whose last score is 1000, an own score of 400 and a step of 20 give 600 / 20 =
// 30 places beyond the last. On a board that is not full, the result is the place right after the
// last row, whatever the score.
int EventScreen::CalculateApproxPosition(int lastScore, int ownScore, int lastPosition, float step) {
  constexpr int kFullBoard = static_cast<int>(EventCurrent::MaxBoardRows);
  if (lastScore == -1 || lastPosition == -1) return 1;
  const float pace = step == 0 ? 1 : step;
  // The subtraction is done in 64 bits so that two distant scores cannot overflow an int.
  const double behind = static_cast<double>(static_cast<std::int64_t>(lastScore) - ownScore) / pace;
  const double approx = static_cast<double>(lastPosition) + std::trunc(behind);
  // A score equal to or better than the last row's gives no place beyond it and falls through to
  // the next place. The upper limit is tested before the cast, because converting a double too
  // large for int is undefined.
  if (approx > lastPosition && lastPosition >= kFullBoard) {
    return approx >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(approx);
  }
  return lastPosition + 1;
}
