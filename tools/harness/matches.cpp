/*
 * Takes a headless game from its start-up into a match and out again, by tapping buttons or by
 * calling the game's own singletons while frames run. Both ways into a match first go through
 * WaitForMenu, which signs in as a guest where needed and closes the windows in front. StartMatch
 * then uses the game's usual entry, while StartTestMatch builds both decks itself and can hold the
 * waves open for units from AddMonster. Await turns a condition that is never met into an
 * exception naming it.
 */
#include "harness/matches.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "battle/deck_manager.h"
#include "battle/field/field.h"
#include "battle/field/field_side.h"
#include "battle/game.h"
#include "battle/units/monster.h"
#include "battle/waves/wave.h"
#include "battle/waves/wave_controller.h"
#include "gamedata/card_data.h"
#include "gamedata/definitions.h"
#include "gamedata/hero_data.h"
#include "harness/headless_run.h"
#include "harness/profiles.h"
#include "harness/scene_search.h"
#include "modifiers/locations/location_controller.h"
#include "services/authentification.h"
#include "shell/canvases_controller.h"
#include "shell/popup_manager.h"
#include "shell/popups/popup_window.h"
#include "shell/screen_manager.h"

namespace {

constexpr float kPatience = 30;      // Seconds.
constexpr float kWindowTime = 0.7f;  // A window opens within it.
// More windows in a row than the menu ever offers, after a match and at its opening together.
constexpr int kMostWindows = 12;
constexpr int kMostChestTaps = 40;
constexpr std::string_view kContinueButton = "result/continue";

void Await(HeadlessRun& run, std::string_view what, const std::function<bool()>& condition) {
  if (!run.WaitUntil(condition, kPatience)) throw std::runtime_error(fmt::format("Waited in vain for {}", what));
}

// Builds new HeroData and CardData from the definitions instead of taking the player's records, so
// the level given here does not touch the collection. A card named twice gets two separate
// records.
Deck DeckOf(const TestMatch::Participant& participant) {
  const Definitions& definitions = *Definitions::Instance;
  Deck deck;
  deck.Hero = std::make_shared<HeroData>(definitions.HeroOf(participant.hero), participant.level, /*unlock=*/false);
  for (const CardType kind : participant.cards) {
    deck.Cards.push_back(std::make_shared<CardData>(definitions.CardOf(kind), participant.level, /*unlock=*/false));
  }
  return deck;
}

const PopupWindow* WindowAbove(const Node& node) {
  for (const Node* above = node.Parent(); above; above = above->Parent()) {
    if (const auto* window = dynamic_cast<const PopupWindow*>(above)) return window;
  }
  return nullptr;
}

// Of the window in front: its close button, or else its confirmation, which is its only way out.
std::optional<Vec2> WayOutOfFrontWindow() {
  std::optional<Vec2> confirmation;
  for (const VisibleNode& visible : VisibleNodes()) {
    const std::string& name = visible.node->name;
    if (name != "close" && name != "ok") continue;
    const PopupWindow* const window = WindowAbove(*visible.node);
    if (!window || !window->IsOpened()) continue;
    // Only the front window's buttons can be reached.
    std::optional<Vec2> point = PointReaching(visible);
    if (!point) continue;
    if (name == "close") return point;
    // The search goes on after an "ok", as a "close" may still follow in the list. Among several
    // reachable "ok" buttons the last one found is used.
    confirmation = point;
  }
  return confirmation;
}

// Serves the error message only. It tests visible windows rather than AnyWindowIsActive, so it can
// say "none" while that flag is still set.
std::string OpenWindows() {
  std::vector<std::string> names;
  for (const VisibleNode& visible : VisibleNodes()) {
    const auto* const window = dynamic_cast<const PopupWindow*>(visible.node);
    if (window && window->IsOpened()) names.push_back(PathOf(*window));
  }
  return names.empty() ? "none" : fmt::format("{}", fmt::join(names, ", "));
}

// The monsters that it had planned never come, so it is never complete.
void HoldOpen(Wave& wave) {
  wave.StopWave();
  wave.OnNewGameStart();
  wave.UnitsSpawned = 0;
}

}  // namespace

// Compares with the names that FieldLayout gives the modes, so the spelling must match exactly.
// Only the error text lists the modes by hand.
GameModeType ParseMode(std::string_view name) {
  for (const Enumerator& enumerator : EnumeratorsOf(GameModeType())) {
    const auto mode = static_cast<GameModeType>(enumerator.value);
    if (FieldLayout::NameOf(mode) == name) return mode;
  }
  throw std::invalid_argument(fmt::format("There is no mode {}: expected pvp, pve, rogue or equality", name));
}

// Keeps order and duplicates and checks no deck size, so an empty list gives an empty deck.
std::vector<CardType> ParseDeck(const std::vector<std::string>& names) {
  std::vector<CardType> kinds;
  for (const std::string& name : names) {
    const std::optional<CardType> kind = ParseEnum<CardType>(name);
    if (!kind) throw std::invalid_argument(fmt::format("There is no card {}", name));
    kinds.push_back(*kind);
  }
  return kinds;
}

void WaitForMenu(HeadlessRun& run) {
  using Screen = ScreenManager::Screen;
  // A ScreenManager that does not exist yet counts as being on no screen, so the wait can begin
  // before it is created.
  const auto isOn = [](Screen screen) { return ScreenManager::Instance && ScreenManager::Instance->IsCurrent(screen); };
  Await(run, "the first screen", [&] { return isOn(Screen::menu) || isOn(Screen::sign_in); });
  if (isOn(Screen::sign_in)) {
    // A new player goes on as a guest, past the tutorials, which have tests of their own.
    SkipTutorials();
    Authentification::Instance->GuestClick();
    Await(run, "the guest's notice", [] { return FindVisible("guest/ok").has_value(); });
    run.Wait(0.5f);
    run.Tap("guest/ok");
    Await(run, "the menu", [&] { return isOn(Screen::menu); });
  }
  DeclineWindows(run);
  Await(run, "the menu", [&] { return isOn(Screen::menu) && !PopupManager::AnyWindowIsActive; });
}

void DeclineWindows(HeadlessRun& run) {
  for (int declined = 0; PopupManager::AnyWindowIsActive; ++declined) {
    // Counts rounds, not taps: a round in which no button can be reached yet uses one up too.
    // After 12 rounds, which is 12 x 0.7 = 8.4 seconds of waiting, it gives up.
    if (declined == kMostWindows) {
      throw std::runtime_error(fmt::format("Waited in vain for the menu: still open are {}", OpenWindows()));
    }
    // It may be scaling in, or one that hides may hand over to the next.
    run.Wait(kWindowTime);
    if (const std::optional<Vec2> wayOut = WayOutOfFrontWindow()) run.Tap(*wayOut);
  }
}

void TapThroughChestScreen(HeadlessRun& run) {
  for (int taps = 0; taps < kMostChestTaps && FindVisible("open_chest"); ++taps) {
    // The order is the priority. One press a round is enough, since it may change the screen and
    // the next round has to search again. A round without a reachable button still counts toward
    // the 40, and running out of rounds does not throw, so a caller that needs the screen gone has
    // to check.
    for (const char* button :
         {"open_chest/ok", "open_chest/open_again", "open_chest/skip", "open_chest/open", "open_chest/item"}) {
      if (const auto found = FindVisible(button); found && PointReaching(*found)) {
        run.Tap(button);
        break;
      }
    }
    run.Wait(1);
  }
}

void StartMatch(HeadlessRun& run, GameModeType mode) {
  // Checked first, because a match already under way would meet the wait for GameStarted below at
  // once.
  if (Game::GameStarted) throw std::runtime_error("A match is running");
  WaitForMenu(run);
  ScreenManager::Instance->StartGame(mode);
  Await(run, "the match", [] { return Game::GameStarted; });
}

void LeaveEndScreen(HeadlessRun& run) {
  // Being visible is not enough: the button may still be covered or switched off, and
  // PointReaching rules out both.
  Await(run, "the end screen", [] {
    const auto button = FindVisible(kContinueButton);
    return button && PointReaching(*button);
  });
  run.Tap(kContinueButton);
  Await(run, "the field to be cleared", [] { return !Game::GameField->IsActive(); });
}

void StartTestMatch(HeadlessRun& run, const TestMatch& match) {
  WaitForMenu(run);
  ScreenManager::Instance->MainScreen().SetShown(false);
  CanvasesController::Instance->OnGameStarted();
  Game::SetGameMode(match.mode);
  Game::ChooseField();

  Deck player = DeckOf(match.player);
  const Deck enemy = DeckOf(match.enemy);
  player.SetConstantCrit(match.criticalDamage);
  DeckManager::Instance->SetPlayerDeck(player);
  Game::StartTestGame(1, 1, player.Hero, player.Cards, Game::NoEnemyMode() ? nullptr : enemy.Hero, enemy.Cards,
                      match.hasAI);
  // The player's deck had its critical damage set before it was handed over. The enemy's is
  // reached through DeckManager once StartTestGame has run, and is skipped in a mode without an
  // enemy.
  if (auto& enemyDeck = DeckManager::Instance->CurrentEnemyDeck; enemyDeck && !Game::NoEnemyMode()) {
    enemyDeck->SetConstantCrit(match.criticalDamage);
  }
  Game::GameField->LocationController().SetEnabled(match.hasStrikes);

  const Wave& wave = WaveController::Instance->PlayerWave;
  // Asks for a first unit as well, so that the wave is under way by the time HoldOpen stops it.
  Await(run, "the first wave", [&wave] { return Game::IsPlaying() && !wave.Units.empty(); });
  if (match.hasWaves) return;
  HoldOpen(WaveController::Instance->PlayerWave);
  if (!Game::NoEnemyMode()) HoldOpen(WaveController::Instance->EnemyWave);
}

Monster& AddMonster(FieldSide& side, float health) {
  Monster& monster = side.SpawnMonster(0, Monster::kNormal, 0, /*spawnAtCorner=*/false);
  side.GetWave().AddExtraUnit(monster);
  monster.SetHealth(health);
  monster.BaseWaveHealth = health;
  return monster;
}
