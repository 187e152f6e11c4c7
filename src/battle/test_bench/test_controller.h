#pragma once

#include <array>
#include <vector>

#include "core/routine.h"
#include "core/single.h"
#include "engine/scene/component.h"
#include "gamedata/card_type.h"
#include "gamedata/game_mode_type.h"
#include "gamedata/hero_type.h"

class Deck;
class GameHero;
class PanelGroup;
namespace BuffSystem {
enum class BuffType;
}
namespace SkillSystem {
enum class EffectType;
}

// A card of a bench deck, at a public level.
struct TestCardData {
  CardType Type = CardType::FIRE;
  int GlobalLevel = 1;
};

// One cell of a bench field: empty, or a card of the deck at a field level.
struct TestCellData {
  bool HasCard = false;
  CardType Type = CardType::FIRE;
  int FieldLevel = 1;
};

// A skill that a bench participant plays with, found in the tree by what it does.
struct TestSkill {
  SkillSystem::EffectType Effect{};
  int level = 1;
};

// Marks a bench object; it does nothing.
class TestCompression final : public Component {};

// The developers' bench, which starts hand-made matches of any mode: both decks and heroes, their skills, the
// rogue-like buffs and cards already on the field. A bench match leaves the player's state alone. A player's scene
// has none.
class TestController final : public Component, public Single<TestController> {
 public:
  static constexpr int kHandSize = 5;
  static constexpr int kCellCount = 15;
  // The start buttons do nothing for this long after the menu opens, so that a tap that opened it starts nothing.
  static constexpr float kStartGuard = 1;

  explicit TestController(PanelGroup& menu);
  ~TestController() override;

  void Show();
  void Hide();
  bool IsShown() const;

  // The start buttons.
  void PlayPVP();
  void PlayPVE();
  void PlayRL();
  void PlayEquality();

  // The end screen of a match has closed.
  void OnGameEnded();

  // The opponent.
  bool enableAI = true;
  int enemyRankLevel = 1;
  bool enemyRandomHero = false;
  bool enemyHeroInvincible = false;
  HeroType enemyHero = HeroType::KING;
  int enemyHeroLevel = 1;
  bool enemyRandomCards = false;
  std::vector<TestCardData> enemyHandCards{
      {CardType::ARROW}, {CardType::SCROLL}, {CardType::BATTLE_BANNER}, {CardType::OGRE_AXE}, {CardType::ATTACK_SPEED}};
  std::array<TestCellData, kCellCount> enemyField{{{}, {}, {}, {}, {}, {}, {}, {true, CardType::ARROW, 2}}};
  std::vector<TestSkill> enemySkills;

  // A constant critical damage for the player's deck.
  bool _setDeckCrit = false;
  int _deckCrit = 0;

  // The player.
  int playerRankLevel = 1;
  bool playerRandomHero = false;
  bool playerHeroInvincible = false;
  HeroType playerHero = HeroType::QUEEN;
  int playerHeroLevel = 1;
  std::vector<TestCardData> playerHandCards{
      {CardType::FIRE}, {CardType::LIGHTNING}, {CardType::WIND}, {CardType::POISON}, {CardType::ICE}};
  std::array<TestCellData, kCellCount> playerField{
      {{}, {}, {}, {}, {}, {}, {true, CardType::FIRE, 2}, {}, {true, CardType::WIND, 1}}};
  std::vector<TestSkill> playerSkills;

  // Given to the player in a rogue-like bench match.
  std::vector<BuffSystem::BuffType> _buffs;

  PanelGroup& menuCg;
  GameHero* _eh = nullptr;
  GameHero* _ph = nullptr;
  // Seconds before the start buttons react.
  float timeout = kStartGuard;

 private:
  void OnUpdate() override;
  void GamePreparingStarted();
  // False, with a log line, when a hand does not hold five cards.
  bool CanStart(bool withOpponent) const;
  void Play(GameModeType mode);
  Routine StartWithOpponent();
  Routine StartAlone();
  // Sets the player's deck override from the player's fields; the hero is random when asked for.
  const Deck& PreparePlayerDeck();
  void FillField(const std::array<TestCellData, kCellCount>& field, bool isPlayer) const;
  Routine FinishMatch();

  RoutineHandle starting_;
  RoutineHandle finishing_;
};
