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

namespace {

constexpr float kMonsterHealth = 9'000'000;
// About as long as a monster takes for the road, so that they end up evenly spread.
constexpr float kSecondsToFill = 10;

void FillBoard(FieldSide& side) {
  const std::vector<GameCardData>& cards = side.Participant().Cards;
  for (int index = 0; index < FieldSide::kCellCount; ++index) {
    Game::CastTestCard(cards[index % cards.size()].Type(), index, Cell::MaxFieldLevel, side.IsPlayerSide());
  }
  side.Hero->IsInvincible = true;
}

}  // namespace

HeavyScene::HeavyScene(HeadlessRun& run, int monsters, std::optional<int> firstKind) : run_(run), monsters_(monsters) {
  using enum CardType;
  const TestMatch::Participant shooters{.cards = {FIRE, LIGHTNING, WIND, ARROW, CROSSBOW}};
  const auto fiveFrom = [](int first) {
    TestMatch::Participant kinds;
    for (int index = 0; index < std::ssize(kinds.cards); ++index) {
      kinds.cards[index] = static_cast<CardType>((first + index) % kCardTypeCount);
    }
    return kinds;
  };
  StartTestMatch(run, {.player = firstKind ? fiveFrom(*firstKind) : shooters,
                       .enemy = firstKind ? fiveFrom(*firstKind + 5) : shooters,
                       .criticalDamage = 200});
  FillBoard(*Game::GameField->PlayerSide);
  FillBoard(*Game::GameField->EnemySide);
}

void HeavyScene::Step() {
  seconds_ += Time::Delta();
  const int wanted = Truncate(static_cast<float>(monsters_) * Clamp01(seconds_ / kSecondsToFill));
  Refill(*Game::GameField->PlayerSide, wanted - wanted / 2);
  Refill(*Game::GameField->EnemySide, wanted / 2);
  run_.Frames();
}

void HeavyScene::Refill(FieldSide& side, int wanted) {
  while (std::ssize(side.GetWave().Units) < wanted) AddMonster(side, kMonsterHealth);
}
