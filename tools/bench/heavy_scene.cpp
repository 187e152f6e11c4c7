/*
 * Sets up a match through the test harness and then keeps it loaded frame by frame. The
 * constructor starts the match, with a handler connected just long enough to teach the skills
 * during preparation, then fills the boards and, outside a duel, adds the buffs. After that the
 * caller drives it through Step, which works out how many monsters should be out by now, has
 * Refill add those lacking, and runs one frame.
 */
#include "bench/heavy_scene.h"

#include "battle/cells/cell.h"
#include "battle/field/field.h"
#include "battle/field/field_side.h"
#include "battle/game.h"
#include "battle/heroes/game_hero.h"
#include "battle/player.h"
#include "battle/waves/wave.h"
#include "core/time.h"
#include "harness/headless_run.h"
#include "harness/matches.h"
#include "modifiers/buffs/buffs_controller.h"
#include "modifiers/skills/skill.h"
#include "modifiers/skills/skill_progress.h"
#include "modifiers/skills/skills_database.h"

namespace {

constexpr float kMonsterHealth = 9'000'000;
// About as long as a monster takes for the road, so that they end up evenly spread.
constexpr float kSecondsToFill = 10;

// The deck is dealt round the cells in turn: with five cards, cell 5 gets card 0 again. The deck
// must not be empty, because its size is the divisor.
void FillBoard(FieldSide& side) {
  const std::vector<GameCardData>& cards = side.Participant().Cards;
  for (int index = 0; index < FieldSide::kCellCount; ++index) {
    Game::CastTestCard(cards[index % cards.size()].Type(), index, Cell::MaxFieldLevel, side.IsPlayerSide());
  }
  side.Hero->IsInvincible = true;
}

// Each skill of the tree at its highest level.
SkillSystem::SkillProgresses EverySkill(SkillSystem::SkillProgress::Learner learner) {
  SkillSystem::SkillProgresses progresses;
  for (const SkillSystem::ISkill* skill : SkillSystem::SkillsDatabase::AllSkills()) {
    auto progress = std::make_shared<SkillSystem::SkillProgress>(*skill, learner);
    progress->SetLevel(skill->MaxLevel());
    progresses.push_back(std::move(progress));
  }
  return progresses;
}

}  // namespace

HeavyScene::HeavyScene(HeadlessRun& run, int monsters, std::optional<int> firstKind, Mode mode)
    : run_(run), monsters_(monsters) {
  using enum CardType;
  const TestMatch::Participant shooters{.cards = {FIRE, LIGHTNING, WIND, ARROW, CROSSBOW}};
  // Wraps past the last kind to kind 0, so a late first kind still gives a full deck. The
  // remainder stays in range only if `first` is not negative.
  const auto fiveFrom = [](int first) {
    TestMatch::Participant kinds;
    for (int index = 0; index < std::ssize(kinds.cards); ++index) {
      kinds.cards[index] = static_cast<CardType>((first + index) % kCardTypeCount);
    }
    return kinds;
  };
  // After the skills that the match itself hands out as it is prepared.
  Game::GamePreparingStarted.Connect(*this, &HeavyScene::LearnEverySkill);
  const bool isDuel = mode == Mode::duel;
  StartTestMatch(run, {.mode = isDuel ? GameModeType::PVP : GameModeType::ROGUE_LIKE,
                       .player = firstKind ? fiveFrom(*firstKind) : shooters,
                       .enemy = firstKind ? fiveFrom(*firstKind + 5) : shooters,
                       .hasStrikes = isDuel,
                       .criticalDamage = 200});
  Game::GamePreparingStarted.Disconnect(*this);
  FillBoard(*Game::GameField->PlayerSide);
  if (isDuel) {
    FillBoard(*Game::GameField->EnemySide);
  } else {
    // With no enemy side to fill, the buffs go to the player alone.
    auto& buffs = *BuffSystem::BuffsController::Instance;
    for (const auto& info : buffs.buffsData.BuffInfos) buffs.AddBuffToPlayer(*Game::Player, info.Type);
  }
}

void HeavyScene::LearnEverySkill() {
  using Learner = SkillSystem::SkillProgress::Learner;
  SkillSystem::SkillsDatabase::SetPlayerSkills(EverySkill(Learner::LocalPlayer));
  if (!Game::NoEnemyMode()) SkillSystem::SkillsDatabase::SetEnemySkills(EverySkill(Learner::Opponent));
}

void HeavyScene::Step() {
  seconds_ += Time::Delta();
  // Grows in step with simulated time and then stays level: of 100 monsters, 50 are wanted after 5
  // seconds and 100 from 10 seconds on.
  const int wanted = Truncate(static_cast<float>(monsters_) * Clamp01(seconds_ / kSecondsToFill));
  if (FieldSide* const enemySide = Game::GameField->EnemySide) {
    // The player's road takes the odd one: 101 become 51 and 50.
    Refill(*Game::GameField->PlayerSide, wanted - wanted / 2);
    Refill(*enemySide, wanted / 2);
  } else {
    Refill(*Game::GameField->PlayerSide, wanted);
  }
  run_.Frames();
}

void HeavyScene::Refill(FieldSide& side, int wanted) {
  while (std::ssize(side.GetWave().Units) < wanted) AddMonster(side, kMonsterHealth);
}
