#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "core/signal.h"
#include "core/single.h"
#include "engine/scene/component.h"
#include "gamedata/card_type.h"
#include "gamedata/deck.h"
#include "gamedata/game_mode_type.h"

class BalanceData;
class Field;
class FieldSide;
class GameCardData;
class MatchmakingBalance;
class Player;
namespace Interface {
class HUD;
}

// The one running match. Its state is class-wide, and every part of the battle reads it from here.
//
// The screen manager sets the mode, chooses the field and starts the match, which begins frozen and without input; the
// interface and the wave controller set it going. `Win` or `Loss` ends it, and `OnGameEndTimeout` clears the field once
// the end screen is gone.
class Game final : public Component, public Single<Game> {
 public:
  using GameModeType = ::GameModeType;

  struct EarnedGold {
    int coins = 0;
    int bonus = 0;
  };

  Game();
  ~Game() override;

  static bool IsPVPMode() { return GameMode == GameModeType::PVP; }
  static bool IsPVEMode() { return GameMode == GameModeType::PVE; }
  static bool IsRogueLikeMode() { return GameMode == GameModeType::ROGUE_LIKE; }
  static bool IsEqualityMode() { return GameMode == GameModeType::EQUALITY; }
  // The player fights alone: the field has one side.
  static bool NoEnemyMode() { return IsRogueLikeMode() || IsEqualityMode(); }
  // The match's timers run: it is started, not frozen, and takes input.
  static bool IsPlaying() { return GameStarted && !IsFrozen && InputsEnabled; }
  // The table of the field that was chosen last; at first that of PVP.
  static const BalanceData& GameBalance();
  // Matches started on this device, outside the tutorial.
  static int TotalGamesCount();

  static void SetGameMode(GameModeType mode) { GameMode = mode; }
  static const Deck& SetPlayerDeckOverride(Deck deck) { return PlayerDeckOverride.emplace(std::move(deck)); }
  static void ChooseField();
  static void StartGame();
  // A match that leaves the player's state alone. The ranks are public levels. Without an enemy hero no opponent is
  // prepared, and without enemy cards the opponent plays generated ones.
  static void StartTestGame(int playerRankLevel, int enemyRankLevel, std::shared_ptr<HeroData> playerHero,
                            const Deck::CardList& playerCards, const std::shared_ptr<HeroData>& enemyHero,
                            const std::optional<Deck::CardList>& enemyCards, bool enableAI);

  // Only the first request to end a match counts, and only PVP can be won.
  static void Win();
  static void Loss();
  // Clears the field of the match that ended; only the first call after the end does anything.
  static void OnGameEndTimeout();

  static void FreezeTheGame() { SetFrozen(true); }
  static void UnfreezeTheGame() { SetFrozen(false); }
  static void FreezeObjects() { SetObjectsFrozen(true); }
  static void UnfreezeObjects() { SetObjectsFrozen(false); }
  static void EnableInputs() { InputsEnabled = true; }
  static void DisableInputs() { InputsEnabled = false; }
  // Lets a held match go on, unless the pause window or the buff choice is still open.
  static void ResumeUnlessHeld();

  // Shows the player's mana and the price of the next cast, and refreshes the hand.
  static void UpdateUI();
  // The coins for surviving a rogue-like run that many seconds.
  static EarnedGold GetEarnedGoldInRL(float time, bool hasBonus, bool checkBuffs);

  // A cast buys a random card of the deck for a random empty cell. One that cannot happen is dropped.
  static void PlayerCastsCard();
  static void CastCard(::Player& caster);
  // One of the participant's cards that could merge with a card of that field level on the side; failing that, any.
  static GameCardData& GetNeededCard(::Player& player, const FieldSide& fieldSide, int newCardLevel);
  // Casts a chosen card of the deck on a chosen cell, for free. A kind that is not in the deck throws.
  static void CastTestCard(CardType cardType, int cellId, int fieldLevel, bool isPlayer);

  // As a match starts: before anything is prepared, and after everything is.
  static inline Signal<> GamePreparingStarted;
  static inline Signal<> OnGameStarted;
  // With true for a win. `GameStarted` is still set.
  static inline Signal<bool> OnGameEnded;
  static inline Signal<bool> OnGameFrozenStateChanged;
  static inline Signal<bool> OnObjectsFrozenStateChanged;

  static inline GameModeType GameMode = GameModeType::PVP;
  static inline bool IsTestGame = false;
  // Seconds for which the match has run unfrozen.
  static inline float GameTime = 0;
  static inline bool GameStarted = false;
  // Whatever shoots, walks, spawns or counts down holds still.
  static inline bool IsFrozen = false;
  // The pause menu and the buff choice also hold the cards' free-moving objects and the skills' income.
  static inline bool ObjectsFrozen = false;
  // Actions, cooldowns and leaks count only while this is set.
  static inline bool InputsEnabled = false;
  // Signs of cheating in this match; the reward of a lost one records it.
  static inline int SuspicionCount = 0;

  // Null until a field is first chosen.
  static inline Field* GameField = nullptr;
  static inline Interface::HUD* Hud = nullptr;
  // The local participant, and the generated opponent or partner. Both last for the whole run.
  static inline ::Player* Player = nullptr;
  static inline ::Player* Enemy = nullptr;
  static inline const ::MatchmakingBalance* MatchmakingBalance = nullptr;
  // Played instead of the player's deck in the next equality or test match.
  static inline std::optional<Deck> PlayerDeckOverride;

 private:
  static constexpr std::size_t kModeCount = 4;

  void OnUpdate() override;
  void OnBackgroundChanged(bool isInBackground);

  void ActivateField(Field& field);
  void ActivateHUD(Interface::HUD& hud);
  static void BeginPreparing(bool isTestGame);
  static void FinishPreparing();
  static void End(bool isWin);
  static void OnGameEnd();
  static void CheckFrequencies();
  static void SetFrozen(bool isFrozen);
  static void SetObjectsFrozen(bool areFrozen);

  std::unique_ptr<::Player> player_;
  std::unique_ptr<::Player> enemy_;
  std::unique_ptr<const ::MatchmakingBalance> mmBalanceData_;
  // By mode; each is created when its mode is first chosen.
  std::array<Field*, kModeCount> fields_{};
  std::array<Interface::HUD*, kModeCount> huds_{};
  double pauseTime_ = 0;
  int initialPlayerLevel_ = 0;
  bool isEnding_ = false;
  // From the end of a match until its field is cleared, which happens once.
  bool isCleanUpDue_ = false;
};
