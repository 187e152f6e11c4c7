/*
 * Turns the bench's plain values into heroes, cards and skills and starts a match with them. Each
 * play button goes through Play, which checks that a start is possible, sets the mode and runs one
 * of two routines, with or without an opponent. The routine chooses the field, waits a frame,
 * starts the game and then lays out the cards. Skills take another path: they are set when the
 * game raises GamePreparingStarted. After the end screen, OnGameEnded reopens the menu and
 * finishes the match after a short wait.
 */
#include "battle/test_bench/test_controller.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

#include "battle/cells/cell.h"
#include "battle/field/field.h"
#include "battle/field/field_side.h"
#include "battle/game.h"
#include "battle/heroes/game_hero.h"
#include "core/log.h"
#include "core/random.h"
#include "core/time.h"
#include "engine/ui/panel_group.h"
#include "gamedata/card_data.h"
#include "gamedata/deck.h"
#include "gamedata/definitions.h"
#include "gamedata/hero_data.h"
#include "modifiers/buffs/buffs_controller.h"
#include "modifiers/buffs/buffs_data.h"
#include "modifiers/skills/effect_data.h"
#include "modifiers/skills/skill.h"
#include "modifiers/skills/skill_progress.h"
#include "modifiers/skills/skills_database.h"
#include "shell/canvases_controller.h"
#include "shell/screen_manager.h"

namespace {

using SkillSystem::SkillProgress;

// The first four kinds are the ones that every player can have.
constexpr int kRandomHeroKinds = 4;
// After the end screen: the menu comes back, and then the field is cleared.
constexpr float kMenuBackDelay = 0.65f;
constexpr float kClearFieldDelay = 0.2f;

// Public levels count from 1 and the hero's data from 0, so public level 3 is passed as 2. A
// random hero replaces the given type but keeps the level.
std::shared_ptr<HeroData> MakeHero(HeroType type, bool isRandom, int publicLevel) {
  if (isRandom) type = static_cast<HeroType>(Random::Rules().Range(0, kRandomHeroKinds));
  return std::make_shared<HeroData>(Definitions::Instance->HeroOf(type), publicLevel - 1, /*unlock=*/true);
}

// Takes the first five cards and ignores the rest. A shorter hand would give a shorter list, which
// CanStart rules out before a match.
Deck::CardList MakeCards(const std::vector<TestCardData>& hand) {
  Deck::CardList cards;
  for (const TestCardData& card : hand | std::views::take(TestController::kHandSize)) {
    cards.push_back(
        std::make_shared<CardData>(Definitions::Instance->CardOf(card.Type), card.GlobalLevel - 1, /*unlock=*/true));
  }
  return cards;
}

// The skill of the tree whose effect at that level is of that type; null when none is.
std::shared_ptr<SkillProgress> MakeSkill(const TestSkill& skill, SkillProgress::Learner learner) {
  for (const SkillSystem::ISkill* candidate : SkillSystem::SkillsDatabase::AllSkills()) {
    // The effect is compared at the wanted level, and the first skill that fits is taken. Unlike
    // the levels of heroes and cards, this one is passed on without subtracting 1.
    if (candidate->GetEffect(skill.level).Type != skill.Effect) continue;
    auto progress = std::make_shared<SkillProgress>(*candidate, learner);
    progress->SetLevel(skill.level);
    return progress;
  }
  return nullptr;
}

SkillSystem::SkillProgresses MakeSkills(const std::vector<TestSkill>& skills, SkillProgress::Learner learner) {
  SkillSystem::SkillProgresses progresses;
  // A skill that is not found is left out with a warning, so the result can be shorter than the
  // list.
  for (const TestSkill& skill : skills) {
    if (auto progress = MakeSkill(skill, learner)) {
      progresses.push_back(std::move(progress));
    } else {
      Log::Warning("The bench skips the skill {} at level {}: no skill of the tree has it", EnumName(skill.Effect),
                   skill.level);
    }
  }
  return progresses;
}

// The field shows instead of the menu, as when a match is found.
void ShowTheField() {
  ScreenManager::Instance->MainScreen().SetShown(false);
  CanvasesController::Instance->OnGameStarted();
}

}  // namespace

// The first skill and buff are set here and not in the header, which declares their enums without
// the enumerators.
TestController::TestController(PanelGroup& menu)
    : playerSkills{{SkillSystem::EffectType::DamageAmplify, 1}}, _buffs{BuffSystem::BuffType::WINNER}, menuCg(menu) {
  Game::GamePreparingStarted.Connect(*this, &TestController::GamePreparingStarted);
}

// The signal belongs to Game and not to this object, so the handler must not stay connected once
// the controller is gone.
TestController::~TestController() { Game::GamePreparingStarted.Disconnect(*this); }

void TestController::OnUpdate() {
  if (timeout > 0) timeout -= Time::Delta();
}

// Starts the guard afresh at each opening, including the one after a match.
void TestController::Show() {
  timeout = kStartGuard;
  menuCg.SetShown(true);
}

void TestController::Hide() { menuCg.SetShown(false); }

bool TestController::IsShown() const { return menuCg.catchesInput; }

void TestController::PlayPVP() { Play(GameModeType::PVP); }
void TestController::PlayPVE() { Play(GameModeType::PVE); }
void TestController::PlayRL() { Play(GameModeType::ROGUE_LIKE); }
void TestController::PlayEquality() { Play(GameModeType::EQUALITY); }

void TestController::Play(GameModeType mode) {
  // GameStarted alone is not enough: a start routine waits a frame before it starts the game, and
  // a second tap in that time is stopped by starting_.
  if (timeout > 0 || Game::GameStarted || starting_.IsRunning()) return;
  const bool withOpponent = mode == GameModeType::PVP || mode == GameModeType::PVE;
  // Comes before SetGameMode, so that a refused start leaves the mode as it was.
  if (!CanStart(withOpponent)) return;
  Game::SetGameMode(mode);
  Restart(starting_, withOpponent ? StartWithOpponent() : StartAlone());
}

// The opponent's hand counts only if there is an opponent with chosen cards. More than five cards
// pass, as MakeCards takes the first five.
bool TestController::CanStart(bool withOpponent) const {
  const auto refuse = [](const char* whose, std::size_t count) {
    Log::Error("The bench starts no match: the {} hand holds {} cards, not {}", whose, count, kHandSize);
    return false;
  };
  if (playerHandCards.size() < kHandSize) return refuse("player's", playerHandCards.size());
  if (withOpponent && !enemyRandomCards && enemyHandCards.size() < kHandSize) {
    return refuse("opponent's", enemyHandCards.size());
  }
  return true;
}

Routine TestController::StartWithOpponent() {
  Game::ChooseField();
  co_await NextFrame();
  ShowTheField();

  // Made before the player's deck, so if both heroes are random, the opponent's is drawn first.
  const std::shared_ptr<HeroData> enemy = MakeHero(enemyHero, enemyRandomHero, enemyHeroLevel);
  _eh = Game::GameField->EnemySide->Hero;
  // No list at all, rather than an empty one, stands for random cards.
  const std::optional<Deck::CardList> enemyCards =
      enemyRandomCards ? std::nullopt : std::optional(MakeCards(enemyHandCards));
  const Deck& deck = PreparePlayerDeck();

  Game::StartTestGame(playerRankLevel, enemyRankLevel, deck.Hero, deck.Cards, enemy, enemyCards, enableAI);
  // The start sets both heroes afresh.
  _eh->IsInvincible = enemyHeroInvincible;
  _ph->IsInvincible = playerHeroInvincible;

  // Random cards need not include those set for the field, so the opponent's cells are left alone.
  if (!enemyRandomCards) FillField(enemyField, /*isPlayer=*/false);
  FillField(playerField, /*isPlayer=*/true);
  Hide();
}

// Used for the rogue-like and equality modes: no enemy hero, no enemy cards and no AI. It leaves
// _eh untouched.
Routine TestController::StartAlone() {
  Game::ChooseField();
  co_await NextFrame();
  ShowTheField();

  const Deck& deck = PreparePlayerDeck();
  Game::StartTestGame(playerRankLevel, enemyRankLevel, deck.Hero, deck.Cards, nullptr, std::nullopt, false);
  _ph->IsInvincible = playerHeroInvincible;

  FillField(playerField, /*isPlayer=*/true);
  // Equality matches come through here too and get no buffs.
  if (Game::IsRogueLikeMode()) {
    for (const BuffSystem::BuffType buff : _buffs)
      BuffSystem::BuffsController::Instance->AddBuffToPlayer(*Game::Player, buff);
  }
  Hide();
}

// Call it after ChooseField, as it also takes _ph from the current field. The callers use _ph once
// the game has started.
const Deck& TestController::PreparePlayerDeck() {
  _ph = Game::GameField->PlayerSide->Hero;
  return Game::SetPlayerDeckOverride(Deck(MakeHero(playerHero, playerRandomHero, playerHeroLevel),
                                          MakeCards(playerHandCards), _setDeckCrit ? _deckCrit : 0));
}

void TestController::FillField(const std::array<TestCellData, kCellCount>& field, bool isPlayer) const {
  for (std::size_t i = 0; i < field.size(); ++i) {
    const TestCellData& cell = field[i];
    if (!cell.HasCard) continue;
    try {
      // The place in the array is the cell's number. A level typed as 0 is raised to 1, and one
      // above the maximum is lowered to it.
      Game::CastTestCard(cell.Type, static_cast<int>(i), std::clamp(cell.FieldLevel, 1, Cell::MaxFieldLevel), isPlayer);
    } catch (const std::invalid_argument& error) {
      // A card that is not in the hand leaves its cell empty; the match goes on.
      Log::Error("The bench leaves a cell empty: {}", error.what());
    }
  }
}

void TestController::GamePreparingStarted() {
  SkillSystem::SkillsDatabase::SetPlayerSkills(MakeSkills(playerSkills, SkillProgress::Learner::LocalPlayer));
  // Without an enemy the opponent's skills are not touched.
  if (!Game::NoEnemyMode()) {
    SkillSystem::SkillsDatabase::SetEnemySkills(MakeSkills(enemySkills, SkillProgress::Learner::Opponent));
  }
}

// Show starts the one-second guard again, while FinishMatch waits 0.65 + 0.2 = 0.85 seconds, so
// the match is due to be finished before the start buttons react.
void TestController::OnGameEnded() {
  Show();
  Restart(finishing_, FinishMatch());
}

Routine TestController::FinishMatch() {
  co_await Seconds(kMenuBackDelay);
  co_await Seconds(kClearFieldDelay);
  Game::OnGameEndTimeout();
}
