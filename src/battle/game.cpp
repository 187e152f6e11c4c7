/*
 * Carries a match through its stages: choosing the field, preparing both participants, ending, and
 * cleaning up after the end screen. A normal and a test start differ in where names, decks and
 * heroes come from, but share the same opening and closing steps, which leave the match frozen and
 * without input. Ending is split in two: `End` settles the result at once, and `OnGameEndTimeout`
 * later clears the field and hands out what is due. `ChooseField` has to come before either start,
 * since both use the field and the HUD that it sets.
 */
#include "battle/game.h"

#include "battle/deck_manager.h"
#include "battle/emotions_controller.h"
#include "battle/field/cards_bar.h"
#include "battle/field/field.h"
#include "battle/field/field_side.h"
#include "battle/heroes/game_hero.h"
#include "battle/opponents/matchmaking_balance.h"
#include "battle/opponents/names.h"
#include "battle/player.h"
#include "battle/ui/hud.h"
#include "battle/ui/in_game_ui_controller.h"
#include "battle/waves/wave_controller.h"
#include "core/json.h"
#include "core/preferences.h"
#include "core/reset_each_run.h"
#include "core/time.h"
#include "engine/engine.h"
#include "engine/render/raster_cache.h"
#include "engine/utilities/preload.h"
#include "gamedata/balance_data.h"
#include "gamedata/definitions.h"
#include "gamedata/player/player_frequencies.h"
#include "gamedata/player/player_timing.h"
#include "gamedata/player_data.h"
#include "menus/tutorial/tutorial_controller.h"
#include "modifiers/buffs/buffs_controller.h"
#include "modifiers/locations/location_controller.h"
#include "modifiers/skills/skills_database.h"
#include "progression/chests/chests_manager.h"
#include "progression/rank/player_rank.h"
#include "services/analytics_controller.h"
#include "services/backend_controller.h"
#include "shell/canvases_controller.h"
#include "shell/popup_manager.h"
#include "shell/sounds_manager.h"
#include "shell/ui_controller.h"
#include "shell/widgets/custom_ui_button.h"

namespace {

constexpr const char* kTotalGamesKey = "TGC";
// An opponent or a partner does not wait longer than this for the player to come back.
constexpr double kLongestAbsence = 30;

// Changes only in `ChooseField`, so setting another mode does not swap the balance under the field
// still in use.
GameModeType balanceMode = GameModeType::PVP;

const ResetEachRun reset(balanceMode, Game::GameMode, Game::IsTestGame, Game::GameTime, Game::GameStarted,
                         Game::IsFrozen, Game::ObjectsFrozen, Game::InputsEnabled, Game::SuspicionCount,
                         Game::GameField, Game::Hud, Game::Player, Game::Enemy, Game::MatchmakingBalance,
                         Game::PlayerDeckOverride);

struct ModeEvents {
  void (*start)();
  void (*loss)();
};

// Indexed by the value of the mode, so the entries must keep the order of `GameModeType`. A mode
// without an entry makes `at` throw.
const ModeEvents& AnalyticsOf(GameModeType mode) {
  static constexpr std::array kEvents{
      ModeEvents{AnalyticsController::OnPVPGameStart, AnalyticsController::OnPVPLoss},
      ModeEvents{AnalyticsController::OnPVEGameStart, AnalyticsController::OnPVELoss},
      ModeEvents{AnalyticsController::OnRLGameStart, AnalyticsController::OnRogueLikeLoss},
      ModeEvents{AnalyticsController::OnEqualityGameStart, AnalyticsController::OnEqualityLoss}};
  return kEvents.at(static_cast<std::size_t>(mode));
}

// Tests and the tutorial hand out nothing afterwards, and do not mind the player going away.
bool IsOrdinaryMatch() { return !Game::IsTestGame && !TutorialController::IsActive; }

void SetMenuEnabled(bool isEnabled) {
  // A tutorial that the match's end started keeps the pages where its steps need them; it lets them go when it ends.
  UIController::Instance->SetMenuScrolling(isEnabled && !TutorialController::IsActive);
  CustomUIButton::SetGlobalInteractable(isEnabled);
}

void CountTheMatch() {
  // The sum is made in 64 bits, so a counter at the largest int stays there instead of
  // overflowing.
  Preferences::SetInt(kTotalGamesKey, Saturate(std::int64_t{Game::TotalGamesCount()} + 1));
  AnalyticsOf(Game::GameMode).start();
}

// PVE and rogue-like games are rationed.
void TakeLimitedGame() {
  if (Game::IsRogueLikeMode()) {
    PlayerData::Timings->OnRogueLikeGameStarted();
  } else if (Game::IsPVEMode()) {
    PlayerData::Timings->OnPVEGameStarted();
  } else {
    return;
  }
  UIController::Instance->UpdateGameModeButtons();
}

void PrepareParticipant(Player& participant, const Deck::CardList& cards, std::shared_ptr<HeroData> hero) {
  participant.OnGameStart(cards);
  // A participant without a side on this field gets its cards but shows no hero.
  if (FieldSide* const side = participant.Side()) side->Hero->SetHero(std::move(hero), side->HeroAnimation());
}

// A frequency of zero or less turns the reward off. With a frequency of 5 a counter of 5 or 7 is
// due, so a reward that was passed over is not lost.
bool IsDue(int counter, int frequency) { return frequency > 0 && counter >= frequency; }

}  // namespace

Game::Game()
    : player_(std::make_unique<::Player>()),
      enemy_(std::make_unique<::Player>()),
      mmBalanceData_(std::make_unique<::MatchmakingBalance>(LoadAsset<::MatchmakingBalance>("matchmaking"))) {
  // The members own these objects, and the class-wide pointers only refer to them. Types are
  // written with a leading `::` because the static members hide the classes of the same name.
  Player = player_.get();
  Enemy = enemy_.get();
  MatchmakingBalance = mmBalanceData_.get();
  Engine::Instance->OnBackgroundChanged.Connect(*this, &Game::OnBackgroundChanged);
}

// Defined here because the header only declares the owned classes, and `unique_ptr` needs their
// full definitions to delete them.
Game::~Game() = default;

const BalanceData& Game::GameBalance() { return Definitions::Instance->BalanceOf(balanceMode); }

int Game::TotalGamesCount() { return Preferences::GetInt(kTotalGamesKey); }

void Game::ChooseField() {
  InGameUIController::Instance->ShowButtons(/*surrender=*/IsPVPMode(), /*pause=*/IsRogueLikeMode());
  balanceMode = GameMode;
  RasterCache::MakeRoom();

  const auto mode = static_cast<std::size_t>(GameMode);
  // A reference to the slot, so the new field is stored there and used again when the mode is next
  // chosen.
  Field*& field = Instance->fields_.at(mode);
  if (!field) field = &CanvasesController::Instance->world.Add<Field>(GameMode);
  Instance->ActivateField(*field);

  Interface::HUD*& hud = Instance->huds_.at(mode);
  // Built on the field, which must therefore exist by now.
  if (!hud) hud = &Interface::HUD::Create(GameMode, *field);
  Instance->ActivateHUD(*hud);

  field->LocationController().GenerateStartLocation();
}

void Game::ActivateField(Field& field) {
  // Fields of other modes are switched off, not destroyed.
  for (Field* other : fields_) {
    if (other) other->SetActive(other == &field);
  }
  GameField = &field;
  field.InitCells();
}

void Game::ActivateHUD(Interface::HUD& hud) {
  for (Interface::HUD* other : huds_) {
    if (other && other != &hud) other->Hide();
  }
  Hud = &hud;
  hud.Activate();
  PreloadLooks(hud, WorldLayer::kPixelsPerUnit);
}

void Game::StartGame() {
  // A request during a match, or from a banned player, is dropped without notice.
  if (GameStarted || BackendController::Banned) return;
  BeginPreparing(/*isTestGame=*/false);
  CanvasesController::Instance->OnGameStarted();
  if (TutorialController::IsActive) {
    InGameUIController::Instance->ShowButtons(/*surrender=*/false, /*pause=*/false);
  } else {
    CountTheMatch();
  }
  TakeLimitedGame();

  // The event's deck may have been set for a search that was then cancelled.
  if (!IsEqualityMode()) PlayerDeckOverride.reset();
  // Refers to the stored deck instead of copying it. The override stays in place until the match
  // ends, so the reference holds for the whole preparation.
  const Deck& deck = PlayerDeckOverride ? *PlayerDeckOverride : PlayerData::CurrentDeck();
  DeckManager::Instance->SetPlayerDeck(deck);
  GameField->PlayerSide->Hero->IsInvincible = false;
  Player->SetName(PlayerData::Name);
  // Participants count levels from zero, public levels from one: public level 1 becomes 0.
  Player->SetLevel(PlayerData::Rank->PublicLevel() - 1);
  PrepareParticipant(*Player, deck.Cards, deck.Hero);

  Enemy->GenerateRandomEnemy();
  const Deck& enemyDeck = DeckManager::Instance->GenerateEnemyDeck();
  PrepareParticipant(*Enemy, enemyDeck.Cards, enemyDeck.Hero);

  GameField->OnGameStart();
  // Null in the modes where the player fights alone; the opponent is still generated there, but
  // gets no AI and no skills.
  if (FieldSide* const side = GameField->EnemySide) {
    side->EnableAI();
    side->Hero->IsInvincible = false;
    SkillSystem::SkillsDatabase::SetEnemySkills(DeckManager::GenerateSkills());
  }
  FinishPreparing();
}

void Game::StartTestGame(int playerRankLevel, int enemyRankLevel, std::shared_ptr<HeroData> playerHero,
                         const Deck::CardList& playerCards, const std::shared_ptr<HeroData>& enemyHero,
                         const std::optional<Deck::CardList>& enemyCards, bool enableAI) {
  if (GameStarted) return;
  BeginPreparing(/*isTestGame=*/true);
  InGameUIController::Instance->ShowButtons(/*surrender=*/!NoEnemyMode(), /*pause=*/NoEnemyMode());

  Player->SetName("Player");
  Player->SetLevel(playerRankLevel - 1);
  // An override replaces both the cards and the hero that were passed in.
  if (PlayerDeckOverride) {
    DeckManager::Instance->SetPlayerDeck(*PlayerDeckOverride);
    PrepareParticipant(*Player, PlayerDeckOverride->Cards, PlayerDeckOverride->Hero);
  } else {
    PrepareParticipant(*Player, playerCards, std::move(playerHero));
  }

  if (enemyHero) {
    Enemy->SetName(Names::GetRandomName());
    Enemy->SetLevel(enemyRankLevel - 1);
    // Generated even when `enemyCards` is given, in which case only the cards are replaced.
    const Deck& generated = DeckManager::Instance->GenerateEnemyDeck(enemyHero);
    PrepareParticipant(*Enemy, enemyCards ? *enemyCards : generated.Cards, enemyHero);
  }

  GameField->OnGameStart();
  if (enemyHero && enableAI && GameField->EnemySide) GameField->EnemySide->EnableAI();
  FinishPreparing();
}

void Game::BeginPreparing(bool isTestGame) {
  GameTime = 0;
  // Set before the signal below, so its listeners already see a started match.
  GameStarted = true;
  IsTestGame = isTestGame;
  // Lets `End` work again; it stays set after the previous match.
  Instance->isEnding_ = false;
  GamePreparingStarted.Raise();
  SuspicionCount = 0;

  SoundsManager::OnGameStart(GameMode);
  EmotionsController::Instance->SetMuteState(false);
  // Kept so that `OnGameEndTimeout` can tell whether this match changed the rank.
  Instance->initialPlayerLevel_ = PlayerData::Rank->PublicLevel();
  SetMenuEnabled(false);
}

void Game::FinishPreparing() {
  EmotionsController::Instance->OnGameStart();
  Hud->Show();
  UpdateUI();
  OnGameStarted.Raise();
  // These come after the signal, so whatever its listeners do, the match begins held.
  // `Game::IsPlaying` stays false until it is both unfrozen and given input.
  DisableInputs();
  FreezeTheGame();
  UnfreezeObjects();
}

// In the other modes even a win is recorded as a loss, as their runs end only by losing.
void Game::Win() { End(/*isWin=*/IsPVPMode()); }

void Game::Loss() { End(/*isWin=*/false); }

void Game::End(bool isWin) {
  // `GameStarted` stays set while `OnGameEnded` is raised, so the flag is what stops a listener
  // from ending the match a second time.
  if (!GameStarted || std::exchange(Instance->isEnding_, true)) return;
  Instance->isCleanUpDue_ = true;
  OnGameEnded.Raise(isWin);
  if (isWin) {
    if (!TutorialController::IsActive) AnalyticsController::OnPVPWin();
    if (!IsTestGame) PlayerData::OnGameWon();
  } else {
    AnalyticsOf(GameMode).loss();
    if (!IsTestGame) PlayerData::OnGameLost();
  }
  Hud->PlayGameEndAnimation(isWin);
  OnGameEnd();
}

void Game::OnGameEnd() {
  // An override serves one match; the next one needs it set again.
  PlayerDeckOverride.reset();
  GameStarted = false;
  DisableInputs();
  GameField->OnGameEnd();
  WaveController::Instance->StopWavesSpawn();
  EmotionsController::Instance->OnGameEnd();
  SoundsManager::PlayInterfaceMusic();

  InGameUIController& windows = *InGameUIController::Instance;
  windows.HidePauseMenu();
  windows.CloseSurrenderWindow();
  windows.HideWarnings();
}

void Game::OnGameEndTimeout() {
  // The exchange clears the flag as it reads it, so a repeated call gives no second reward or
  // window.
  if (!std::exchange(Instance->isCleanUpDue_, false)) return;
  if (IsOrdinaryMatch()) CheckFrequencies();
  GameField->OnGameEndAfterTimeout();
  Hud->Hide();
  SetMenuEnabled(true);

  const int levelBefore = Instance->initialPlayerLevel_;
  if (IsOrdinaryMatch() && PlayerData::Rank->PublicLevel() != levelBefore) {
    PopupManager::Instance->ShowRankChangeWindow(levelBefore);
    UIController::Instance->UpdateProfile();
  }
}

// Gives at most one reward per match, and the chest goes first. If both are due, the pack's
// counter is left alone, so the pack comes after a later match. PVP and PVE count separately.
void Game::CheckFrequencies() {
  if (NoEnemyMode()) return;
  PlayerFrequencies& counts = *PlayerData::Frequencies;
  const bool isPve = IsPVEMode();
  if (IsDue(isPve ? counts.PVEFreeChestCount : counts.PVPFreeChestCount, GameBalance().FreeChestFrequency)) {
    ChestsManager::GiveHelpChest();
    isPve ? counts.ClearPVEFreeChest() : counts.ClearPVPFreeChest();
  } else if (IsDue(isPve ? counts.PVERandomPacksCount : counts.PVPRandomPacksCount,
                   GameBalance().RandomPacksFrequency)) {
    PopupManager::Instance->ShowRandomPackWindow();
    isPve ? counts.ClearPVERandomPacks() : counts.ClearPVPRandomPacks();
  }
}

void Game::SetFrozen(bool isFrozen) {
  // Set before the signal, so listeners that read the flag agree with the value they are passed.
  IsFrozen = isFrozen;
  OnGameFrozenStateChanged.Raise(isFrozen);
}

void Game::SetObjectsFrozen(bool areFrozen) {
  ObjectsFrozen = areFrozen;
  OnObjectsFrozenStateChanged.Raise(areFrozen);
}

void Game::ResumeUnlessHeld() { InGameUIController::Instance->ResumeUnlessHeld(); }

void Game::UpdateUI() {
  GameField->cardsBar.ShowMana(Player->Energy, Player->GetCardManaCost());
  GameField->PlayerSide->UpdateHandUI();
}

// Only whole intervals pay. With 5 coins per 60 seconds, 150 seconds make 2 intervals and 10
// coins; a bonus of 25 percent is 2.5, cut to 2, and is returned apart from the coins.
Game::EarnedGold Game::GetEarnedGoldInRL(float time, bool hasBonus, bool checkBuffs) {
  const PlayerDataValues& values = PlayerData::InitDataValues;
  // Also keeps the division below from dividing by zero.
  if (values.RogueLikeCoinsEarnInterval <= 0) return {};
  const int intervals = Truncate(time / static_cast<float>(values.RogueLikeCoinsEarnInterval));
  // Multiplied in 64 bits and then limited to the range of an int.
  int coins = Saturate(std::int64_t{values.RogueLikeCoinsEarnPerInterval} * intervals);
  // Applied before the bonus is worked out, so the bonus is a share of the buffed coins.
  if (checkBuffs) coins = BuffSystem::BuffsController::GetMatchCoinsReward(*Player, coins);
  const float bonusShare = static_cast<float>(values.RogueLikeCoinsBonusPercent) / 100;
  return {coins, hasBonus ? Truncate(bonusShare * static_cast<float>(coins)) : 0};
}

void Game::OnUpdate() {
  // Unlike `IsPlaying`, this does not ask for input, so time also runs while only the inputs are
  // off.
  if (GameStarted && !IsFrozen) GameTime += Time::Delta();
}

void Game::OnBackgroundChanged(bool isInBackground) {
  if (!GameStarted || !IsOrdinaryMatch()) return;
  if (NoEnemyMode()) {
    // Done both on leaving and on coming back, since a run without an opponent can simply wait.
    InGameUIController::Instance->PauseTheGame();
  } else if (isInBackground) {
    pauseTime_ = Time::Real();
  } else if (static_cast<float>(Time::Real() - pauseTime_) > kLongestAbsence) {
    // Decided on the return, not while away: after 31 seconds the match is lost, after exactly 30
    // the player gets only the warning.
    Loss();
  } else {
    InGameUIController::Instance->ShowApplicationResumeWarning();
  }
}
