/*
 * Builds the widgets of an equality event's page once, in the constructor, and later refills them
 * and switches its panels on and off. UpdateUI is the centre: it takes EventScreen::CurrentEvent,
 * keeps it in the static SelectedEvent, and reads the event's template and the player's entry in
 * PlayerData::Equality. The button handlers work on SelectedEvent, and those that enter or add
 * games call UpdateUI afterwards to show the outcome. The leaderboard's containers are handed to
 * EventScreen during construction, which puts the players in them. A routine started at the end of
 * construction reloads the events at intervals while the page counts as open.
 */
#include "liveops/events/ui/equality_event_screen.h"

#include <algorithm>
#include <limits>

#include "battle/game.h"
#include "battle/match_making.h"
#include "core/preferences.h"
#include "core/reset_each_run.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "gamedata/card_data.h"
#include "gamedata/player_data.h"
#include "gamedata/utils/currency_extensions.h"
#include "liveops/events/event_current.h"
#include "liveops/events/events_controller.h"
#include "liveops/events/ui/event_panel.h"
#include "liveops/events/ui/event_screen.h"
#include "liveops/events/ui/event_screen_player.h"
#include "liveops/events/ui/events_menu.h"
#include "services/backend_controller.h"
#include "shell/pages/endless_background.h"
#include "shell/popup_manager.h"
#include "shell/screen_manager.h"
#include "shell/widgets/buttons.h"
#include "shell/widgets/icon_text.h"
#include "shell/widgets/panels/number_panel.h"
#include "shell/widgets/panels/timer_panel.h"
#include "shell/widgets/rewards/framed_portrait.h"
#include "shell/widgets/ribbon.h"
#include "shop/ads_manager.h"

namespace {

using CurrencyExtensions::ToGroupedFormat;

constexpr std::string_view kInfoShownKey = "EqInfoShown";
constexpr float kHeaderTop = 104;
constexpr float kHeaderHeight = 324;
constexpr float kDeckHeight = 232;
constexpr float kCardSize = 112;
constexpr float kBottomBarHeight = 132;
constexpr float kQuestsButtonWidth = 150;

const ResetEachRun reset(EqualityEventScreen::SelectedEvent);

PlayerEqualityEvents& Entries() { return *PlayerData::Equality; }

std::string Plus(int amount) { return "+" + ToGroupedFormat(amount); }

// A fund past what the counters show stops at their largest number.
std::string FundText(std::int64_t fund) {
  // The clamp works in 64 bits before the cast narrows the value. With a 32-bit int a fund of
  // 3,000,000,000 shows as 2,147,483,647, and a negative one shows as 0.
  return ToGroupedFormat(static_cast<int>(std::clamp<std::int64_t>(fund, 0, std::numeric_limits<int>::max())));
}

// Whole seconds; an end that has passed is no time at all.
std::int64_t SecondsUntil(const DateTime& end) {
  // The cast drops the fraction, so 0.9 seconds left already gives 0 and UpdateUI treats the event
  // as ended during its last second.
  return std::max<std::int64_t>(static_cast<std::int64_t>((end - DateTime::UtcNow()).TotalSeconds()), 0);
}

}  // namespace

int EqualityEventScreen::SelectedEventScore() {
  if (SelectedEvent == nullptr) return 0;
  const PlayerEqualityEvents::EventData* entry = Entries().GetEventData(*SelectedEvent);
  const int recorded = entry != nullptr ? entry->PlayerResult : 0;
  const int posted = SelectedEvent->PlayerData != nullptr ? SelectedEvent->PlayerData->Score : 0;
  // Either source may be missing or behind the other, so the larger one wins: 95 recorded and 120
  // posted give 120. The 0 keeps a negative value from getting out.
  return std::max({recorded, posted, 0});
}

EqualityEventScreen::EqualityEventScreen() {
  name = "equality_screen";
  Add<EndlessBackground>(At::Fill());
  auto& column = Add<Column>(At::Fill({Theme::kMargin, kHeaderTop, Theme::kMargin, Theme::kMargin}), Theme::kGap);
  // The builders set the widget pointers that UpdateUI and the handlers use without null checks,
  // so all four must run before anything is connected or started below.
  BuildHeader(column);
  BuildDeck(column);
  BuildEntryArea(column);
  BuildBottomBar(column);
  // These connections end with the screen.
  Game::OnGameStarted.Connect(*this, &EqualityEventScreen::OnGameStarted);
  PlayerEqualityEvents::OnQuestRewardTaken.Connect(*this, &EqualityEventScreen::UpdateQuestsNumberPanel);
  // A cloud load has replaced the entries; and time went on in the background.
  PlayerData::OnDataLoaded.Connect(*this, [this] {
    // The check matters because UpdateUI itself sets _screenOpened: a refresh after the screen was
    // closed would mark it as open again and restart the periodic reloads.
    if (_screenOpened) UpdateUI();
  });
  Engine::Instance->OnBackgroundChanged.Connect(*this, [this](bool isInBackground) {
    if (!isInBackground && _screenOpened) UpdateUI();
  });
  dataUpdater = Start(DataUpdater());
}

void EqualityEventScreen::BuildHeader(Widget& column) {
  Add<IconButton>(At::TopLeft(88, 88).Offset(20, 8).Named("close"), Theme::kCloseButton, "icons/back")
      .OnClick.Connect(*this, &EqualityEventScreen::CloseScreen);
  _name = &Add<Ribbon>(At::Top(500, Ribbon::kHeight).Offset(0, 10).Named("title"), "");
  Add<IconButton>(At::TopRight(88, 88).Offset(-20, 8).Named("info"), Theme::kSelectButton, "icons/question")
      .OnClick.Connect(*this, &EqualityEventScreen::ShowInfo);

  auto& panel = column.Add<Image>(At::Size(kFill, kHeaderHeight), "ui/panel");
  auto& rows = panel.Add<Column>(At::Fill({28, 22}), 10);
  _description = &rows.Add<LocalizedText>(At::Size(kFill, kAuto).Named("description"), "",
                                          Theme::kBody.Sized(22).Colored(Theme::kLabelColor));
  _deadline = &rows.Add<TimerPanel>(At::Size(kAuto, 44).Named("deadline"), TimerPanelSetup{.deactivateOnHide = true});
  _ended = &rows.Add<LocalizedText>(At::Size(kAuto, 44).Named("ended"), "Equality_Ended_Key",
                                    Theme::kHeading.Sized(24).Colored(Theme::kTooDear));
  _ended->SetActive(false);
  // When the countdown runs out UpdateUI reads the clock again, finds no seconds left, and puts
  // the ended label in place of the timer.
  _deadline->OnTimerEnd.Connect(*this, &EqualityEventScreen::UpdateUI);

  auto& fund = rows.Add<Image>(At::Size(kFill, 104).Named("fund"), "ui/well");
  auto& line = fund.Add<Row>(At::Center(kAuto, 88), 14);
  line.Add<Image>(At::Size(80, 80), "icons/crystal");
  auto& texts = line.Add<Column>(At::Size(kAuto, 88), 0, Align::Start);
  texts.Add<LocalizedText>(At::Size(kAuto, 30), "Equality_Prize_Fund_Key", Theme::kLabel.Sized(22));
  _fund = &texts.Add<Label>(At::Size(kAuto, 56).Named("amount"), "", Theme::kValue.Sized(48));
}

void EqualityEventScreen::BuildDeck(Widget& column) {
  auto& panel = column.Add<Image>(At::Size(kFill, kDeckHeight).Named("deck"), "ui/panel");
  deckPanel_ = &panel;
  auto& rows = panel.Add<Column>(At::Fill({20, 16, 20, 22}), 8);
  rows.Add<LocalizedText>(At::Size(kFill, 36), "Equality_Deck_Key", Theme::kHeading.Sized(28));
  auto& cards = rows.Add<Row>(At::Size(kFill, kFill), Theme::kGap, Align::Center);
  // All five slots are made here whatever the event's deck holds, and ShowDeck hides those it has
  // no card for. The captured index is the card's place in the deck.
  for (int i = 0; i < kDeckSize; ++i) {
    auto& slot = cards.Add<Button>(At::Size(kCardSize, kCardSize + 16).Named(fmt::format("card_{}", i)));
    slot.OnClick.Connect(*this, [this, i] { ShowCardData(i); });
    // The portrait sits directly inside its button. ShowDeck relies on this when it hides a whole
    // slot through the portrait's Parent().
    _cards[i] = &slot.Add<FramedPortrait>(At::Top(kCardSize, kCardSize), kCardSize);
  }
}

void EqualityEventScreen::BuildEntryArea(Widget& column) {
  // The rules and the leaderboard fill the same panel, one over the other. UpdateUI shows the
  // rules until the player has joined and the leaderboard from then on.
  auto& panel = column.Add<Image>(At::Size(kFill, kFill), "ui/panel");

  _infoPanel = &panel.Add<Column>(At::Fill({32, 28}).Named("rules"), 16, Align::Center);
  // The rules stand in the description above and in the information window: this says what the fee buys.
  _infoPanel->Add<Image>(At::Size(128, 128), "icons/equality");
  entryHint_ = &_infoPanel->Add<LocalizedText>(At::Size(kFill, kAuto).Named("hint"), "", Theme::kBody.Sized(25));

  _leaderboard = &panel.Add<Column>(At::Fill({20, 18}).Named("leaderboard"), 8);
  _leaderboard->Add<LocalizedText>(At::Size(kFill, 40), "Equality_Leaderboard_Key", Theme::kHeading.Sized(28));
  // The player's own row stands outside the scroll view, so it stays in sight wherever the list is
  // scrolled.
  auto& ownRow = _leaderboard->Add<EventScreenPlayer>(At::Size(kFill, EventScreenPlayer::kHeight).Named("own_row"));
  auto& well = _leaderboard->Add<Image>(At::Size(kFill, kFill), "ui/well");
  // The hint shares the well with the scroll view below. OnUpdate shows it while the list has no
  // active row.
  boardHint_ = &well.Add<Column>(At::Fill({28, 20}).Named("board_hint"), 12, Align::Center);
  boardHint_->Add<Image>(At::Size(112, 112), "icons/equality");
  boardHintText_ =
      &boardHint_->Add<LocalizedText>(At::Size(kFill, kAuto), "", Theme::kBody.Colored(Theme::kLabelColor));
  auto& scroll = well.Add<ScrollView>(At::Fill({10, 10}).Named("board"));
  _leaderboardRows = &scroll.Content().Add<Column>(At::Size(kFill, kAuto).Named("rows"), 6);
  // The event screen fills this board, as it fills its own.
  EventScreen::Get().SetEqualityBoard(ownRow, *_leaderboardRows, scroll);
}

void EqualityEventScreen::BuildBottomBar(Widget& column) {
  auto& bar = column.Add<Row>(At::Size(kFill, kBottomBarHeight), Theme::kGap);
  auto& quests = bar.Add<CustomUIButton>(At::Size(kQuestsButtonWidth, kFill).Named("quests"), Theme::kSpecialButton);
  auto& face = quests.Add<Column>(At::Fill({8, 10, 8, 20}), 2, Align::Center);
  face.Add<Image>(At::Size(64, 64), "icons/scroll");
  face.Add<LocalizedText>(At::Size(kFill, 30), "Fight_Quests_Key", Theme::kSmall.Sized(22));
  quests.OnClick.Connect(*this, &EqualityEventScreen::OpenQuests);
  _questsNumber = &quests.Add<NumberPanel>(At::TopRight().Offset(6, -8).Named("badge"));

  // The entry button, the play panel and the refill panel all fill this one space, so UpdateUI has
  // to keep exactly one of them active.
  auto& actions = bar.Add(At::Size(kFill, kFill));
  _enterPanel = &actions.Add(At::Fill().Named("entry"));
  auto& enter = _enterPanel->Add<TextButton>(At::Fill().Named("enter"), Theme::kMainButton, "Equality_Enter_Key", 44);
  enterButton_ = &enter;
  enter.OnClick.Connect(*this, &EqualityEventScreen::EnterEvent);
  // The price is drawn on the button's own face, so this points into the button and not to a
  // separate widget.
  _participanceCost = &enter.content;

  _playPanel = &actions.Add<Row>(At::Fill().Named("play_panel"), Theme::kGap);
  auto& games = _playPanel->Add<Image>(At::Size(150, kFill).Named("games"), "ui/well");
  auto& gamesColumn = games.Add<Column>(At::Fill({6, 12}), 0, Align::Center);
  gamesColumn.Add<LocalizedText>(At::Size(kFill, 30), "Equality_Games_Key", Theme::kLabel);
  _gamesCount = &gamesColumn.Add<Label>(At::Size(kFill, kFill).Named("count"), "", Theme::kValue.Sized(40));
  auto& play =
      _playPanel->Add<TextButton>(At::Size(kFill, kFill).Named("play"), Theme::kMainButton, "Equality_Play_Key", 52);
  play.content.SetIcon("icons/swords");
  play.OnClick.Connect(*this, &EqualityEventScreen::StartGame);
  playButton_ = &play;

  _getGamesPanel = &actions.Add<Row>(At::Fill().Named("refill"), Theme::kGap);
  auto& video = _getGamesPanel->Add<TextButton>(At::Size(kFill, kFill).Named("video"), Theme::kSelectButton, "", 40);
  video.content.SetIcon("icons/video");
  // Made with an empty caption; UpdateUI writes the number of games into it, so a setting of 3
  // reads "+3".
  _plusGamesForAdsCount = &video.content.caption;
  video.OnClick.Connect(*this, &EqualityEventScreen::WatchAdForGames);
  auto& buy = _getGamesPanel->Add<TextButton>(At::Size(kFill, kFill).Named("buy"), Theme::kBuyButton, "", 40);
  buy.content.SetIcon("icons/swords");
  _plusGamesForCrystalsCount = &buy.content.caption;
  _plusGamesForCrystalsCost = &buy.content;
  buy.OnClick.Connect(*this, &EqualityEventScreen::BuyGames);
  buyButton_ = &buy;
}

void EqualityEventScreen::UpdateUI() {
  // The cast gives null when the current event is of another kind. SelectedEvent is then cleared,
  // which turns the button handlers into no-ops, and the widgets keep what they showed last.
  SelectedEvent = std::dynamic_pointer_cast<EqualityEventCurrent>(EventScreen::CurrentEvent);
  // An event without a template counts as no event. This lets the other methods follow
  // SelectedEvent->Template after testing SelectedEvent alone.
  if (SelectedEvent != nullptr && SelectedEvent->Template == nullptr) SelectedEvent = nullptr;
  if (SelectedEvent == nullptr) return;
  // The record may drop entries or a reload replace the event; this one stays whole meanwhile.
  const std::shared_ptr<EqualityEventCurrent> event = SelectedEvent;
  const EventTemplate& settings = *event->Template;
  // Set after the early return, so the screen counts as open when there is an event to show. The
  // periodic reload and the refresh handlers look at this flag.
  _screenOpened = true;
  // Must come before GetEventData below, so that the entry shown is the one brought up to date
  // with this event.
  Entries().UpdateEventData(*event);

  _name->Title().Localize(settings.NameKey);
  _description->Localize(settings.DescriptionKey);
  _fund->SetText(FundText(event->CrystalsPrizeFund()));
  // Read once, so that the timer and the ended label are decided by the same moment.
  const std::int64_t secondsLeft = SecondsUntil(event->EndDate);
  if (secondsLeft > 0) {
    _deadline->SetTimer(secondsLeft);
  } else {
    _deadline->ResetTimer();
  }
  // Either sign is enough: the event may be marked as no longer running before its end date, or
  // the date may have passed while the loaded event still says it is running.
  _ended->SetActive(!event->Ongoing || secondsLeft == 0);
  ShowDeck(*event);

  const PlayerEqualityEvents::EventData* entry = Entries().GetEventData(*event);
  // Without an entry the header and the deck are already fresh, while the panels, counters and
  // prices below stay as they were.
  if (entry == nullptr) return;
  const bool joined = entry->Participating;
  _enterPanel->SetActive(!joined);
  _infoPanel->SetActive(!joined);
  _leaderboard->SetActive(joined);
  // The two conditions on GamesCount are opposites, so one of the three panels is active in every
  // case: not joined shows the entry button, joined with 3 games the play panel, joined with 0 the
  // refill panel.
  _playPanel->SetActive(joined && entry->GamesCount > 0);
  _getGamesPanel->SetActive(joined && entry->GamesCount <= 0);

  const bool isOpen = PlayerEqualityEvents::IsOpenForPlay(*event);
  _gamesCount->SetText(fmt::format("{}/{}", entry->GamesCount, settings.StartGamesCount));
  entryHint_->Localize("Equality_Entry_Hint_Key", settings.StartGamesCount);
  boardHintText_->Localize("Equality_Entry_Hint_Key", settings.StartGamesCount);
  _plusGamesForAdsCount->SetPlainText(Plus(settings.PlusGamesForAdsCount));
  _plusGamesForCrystalsCount->SetPlainText(Plus(settings.PlusGamesForCrystalsCount));
  // An event that is over sells nothing more, and shows it: grey, its prices out of reach.
  for (const auto& [button, face] :
       {std::pair(enterButton_, Theme::kMainButton), std::pair(buyButton_, Theme::kBuyButton),
        std::pair(playButton_, Theme::kMainButton)}) {
    // Both the state and the picture are set on each pass, so a button that went grey for one
    // event gets its own face back for the next open one.
    button->SetInteractable(isOpen);
    button->SetPicture(isOpen ? face : Theme::kIdleButton);
  }
  // A balance equal to the price is enough: 100 crystals pay a fee of 100. EnterEvent draws the
  // same line, since it refuses a balance that is below the fee.
  _participanceCost->SetPrice("icons/crystal", ToGroupedFormat(settings.ParticipanceCost),
                              isOpen && PlayerData::Crystals >= settings.ParticipanceCost);
  _plusGamesForCrystalsCost->SetPrice("icons/crystal", ToGroupedFormat(settings.PlusGamesForCrystalsCost),
                                      isOpen && PlayerData::Crystals >= settings.PlusGamesForCrystalsCost);
  UpdateQuestsNumberPanel(*entry);
}

// An event without a deck shows no deck panel: its heading would stand over nothing.
void EqualityEventScreen::ShowDeck(const EqualityEventCurrent& event) {
  const Deck* deck = event.Template->SpecialDeck.get();
  bool anyCard = false;
  for (int i = 0; i < kDeckSize; ++i) {
    // The tests go from the deck to the index to the card, so nothing is read past the end of a
    // short deck. With three cards, slots 0 to 2 show and slots 3 and 4 are hidden.
    const bool hasCard = deck != nullptr && i < std::ssize(deck->Cards) && deck->Cards[i] != nullptr;
    _cards[i]->Parent()->SetActive(hasCard);
    if (hasCard) _cards[i]->Show(deck->Cards[i]->CardInfo).SetLevel(deck->Cards[i]->PublicLevel());
    anyCard = anyCard || hasCard;
  }
  deckPanel_->SetActive(anyCard);
}

void EqualityEventScreen::OnUpdate() {
  // EventScreen fills the rows without telling this screen, so the hint is worked out from the
  // rows themselves. With no rows none_of is true and the hint shows; rows that exist but are
  // inactive do not count either.
  if (!_leaderboard->IsActive()) return;
  const auto& rows = _leaderboardRows->Children();
  boardHint_->SetActive(std::ranges::none_of(rows, [](const auto& row) { return row->IsActive(); }));
}

void EqualityEventScreen::UpdateQuestsNumberPanel(const PlayerEqualityEvents::EventData& entry) {
  // The signal may carry the entry of another event, whose rewards must not appear on this badge.
  if (SelectedEvent != nullptr && SelectedEvent->Id == entry.Id) _questsNumber->SetNumber(entry.AvailableRewards);
}

void EqualityEventScreen::OnGameEnded() {
  // Goes through EventScreen instead of calling UpdateUI, because UpdateUI shows
  // EventScreen::CurrentEvent and not the event that was kept through the match.
  if (SelectedEvent != nullptr && EventScreen::Instance != nullptr)
    EventScreen::Instance->ShowEventDetails(SelectedEvent);
}

void EqualityEventScreen::SetEventPanel(EventPanel* panel) { eventPanel = panel; }

void EqualityEventScreen::UpdateEventPanel() {
  if (EventPanel* panel = eventPanel.Get(); panel != nullptr && SelectedEvent != nullptr) panel->SetData(SelectedEvent);
}

void EqualityEventScreen::CloseScreen() {
  // SelectedEvent stays set; clearing this flag is what stops the periodic reload and the
  // refreshes after a data load or a return from the background.
  _screenOpened = false;
  ScreenManager::Instance->ShowScrollMenu();
}

void EqualityEventScreen::ShowCardData(int index) {
  if (SelectedEvent == nullptr) return;
  // The window receives a reference to the deck, so this shared pointer keeps the deck alive for
  // the length of the call.
  const std::shared_ptr<const Deck> deck = SelectedEvent->Template->SpecialDeck;
  if (deck == nullptr || index < 0 || index >= std::ssize(deck->Cards) || deck->Cards[index] == nullptr) return;
  PopupManager::Instance->ShowEqualityCardWindow(deck->Cards[index], *deck);
}

void EqualityEventScreen::ShowInfo() { PopupManager::Instance->ShowEqualityInfoWindow(); }

void EqualityEventScreen::EnterEvent() {
  // Signing in is asked for before anything else, so no crystals are spent by a player whose entry
  // could not be tied to an account.
  if (!BackendController::Authenticated()) {
    PopupManager::Instance->ShowAuthenticateForEventsWindow();
    return;
  }
  if (SelectedEvent == nullptr) return;
  // UpdateUI assigns SelectedEvent anew, so the rest of the method works on its own copy of the
  // pointer.
  const std::shared_ptr<EqualityEventCurrent> event = SelectedEvent;
  // A second press after joining, or a press once the event is closed, ends here before the fee is
  // looked at.
  if (Entries().ParticipateIn(*event) || !PlayerEqualityEvents::IsOpenForPlay(*event)) return;
  if (PlayerData::Crystals < event->Template->ParticipanceCost) {
    PopupManager::Instance->ShowNotEnoughCrystalsWindow();
    return;
  }
  Entries().TakeParticipance(*event);
  // The rules open by themselves at the first entry; the stored flag keeps them shut at later
  // ones, and the info button still opens them.
  if (Preferences::GetInt(std::string(kInfoShownKey)) == 0) {
    ShowInfo();
    Preferences::SetInt(std::string(kInfoShownKey), 1);
  }
  // Asks the record whether the entry really took place. If it did not, the fund, the board and
  // the backend are left alone.
  if (!Entries().ParticipateIn(*event)) return;
  // Comes before UpdateUI, which reads the prize fund, so that the amount on the screen already
  // has this player's part in it.
  event->PlayerPaidCost();
  UpdateUI();
  // The board, now on show, reckons its shares of the fund that has just grown.
  if (EventScreen::CurrentEvent == event && EventScreen::Instance != nullptr) EventScreen::Instance->LoadPlayers();
  UpdateEventPanel();
  BackendController::SetEqualityParticipance(event->Id);
  if (EventsMenu::Instance != nullptr) EventsMenu::Instance->ForceUpdateEvents();
}

void EqualityEventScreen::OpenQuests() {
  if (SelectedEvent != nullptr) PopupManager::Instance->ShowEqualityQuests();
}

void EqualityEventScreen::WatchAdForGames() {
  if (SelectedEvent == nullptr) return;
  // The event is captured by value, so the games go to the one that was selected when the video
  // began, even if another is on show when it ends. The screen is refreshed last, after the entry
  // has changed.
  AdsManager::WatchVideoAd(WhileAlive([this, event = SelectedEvent] {
                             Entries().GetGamesForAd(*event);
                             Entries().OnAdWatched();
                             UpdateUI();
                           }),
                           AdsManager::kEqualityPlusGames);
}

void EqualityEventScreen::BuyGames() {
  if (SelectedEvent == nullptr) return;
  Entries().GetGamesForCrystals(*SelectedEvent);
  // If the purchase has raised the count above 0, this refresh replaces the refill panel with the
  // play panel.
  UpdateUI();
}

void EqualityEventScreen::StartGame() {
  if (SelectedEvent == nullptr || !Entries().ParticipateIn(*SelectedEvent)) return;
  const PlayerEqualityEvents::EventData* entry = Entries().GetEventData(*SelectedEvent);
  const std::shared_ptr<const Deck> deck = SelectedEvent->Template->SpecialDeck;
  // The button's state dates from the last UpdateUI, so the conditions are tested again at the
  // press.
  if (entry->GamesCount <= 0 || deck == nullptr || !PlayerEqualityEvents::IsOpenForPlay(*SelectedEvent)) return;
  // The override has to be in place before the search, so that the match is played with the
  // event's deck and not the player's own. The game is not recorded here: OnGameStarted does that
  // when the match begins, so a search alone changes no entry.
  Game::SetPlayerDeckOverride(*deck);
  MatchMaking::Instance->FindTheGame(GameModeType::EQUALITY);
}

void EqualityEventScreen::OnGameStarted() {
  // The signal also comes for matches in other modes, which must not touch the entry of the
  // selected event.
  if (!Game::IsEqualityMode() || SelectedEvent == nullptr) return;
  Entries().GameStarted(*SelectedEvent);
  _screenOpened = false;
}

Routine EqualityEventScreen::DataUpdater() {
  int menuSeconds = 0;
  while (true) {
    // Each pass waits one second, so with an interval of 600 the reload comes after ten minutes
    // outside matches. The counter runs while the screen is closed too: a screen opened at second
    // 500 is reloaded 100 seconds later.
    if (menuSeconds >= _dataUdateInterval) {
      if (_screenOpened && SelectedEvent != nullptr && EventsMenu::Instance != nullptr) {
        EventsMenu::Instance->ForceUpdateEvents(WhileAlive([this] { OnEventsReloaded(); }));
      }
      menuSeconds = 0;
    }
    // Every pass must reach this wait, since a loop that skipped it would never give control back.
    // A missed reload therefore just resets the counter and falls through to here.
    co_await Seconds(1);
    if (!Game::GameStarted) ++menuSeconds;
  }
}

void EqualityEventScreen::OnEventsReloaded() {
  if (SelectedEvent == nullptr || EventScreen::Instance == nullptr) return;
  // A reload may bring new objects for the same events, so the match is made by id and not by
  // pointer, and null entries are passed over.
  const auto& running = EventsController::EventsCurrent;
  const auto fresh = std::ranges::find_if(
      running, [id = SelectedEvent->Id](const auto& event) { return event != nullptr && event->Id == id; });
  // If the event is gone from the lists, the screen keeps showing the one it has.
  if (fresh != running.end()) EventScreen::Instance->ShowEventDetails(*fresh);
}
