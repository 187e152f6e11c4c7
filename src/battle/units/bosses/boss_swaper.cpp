/*
 * Takes or trades up to two cards when a cast completes. `CastSpell` starts the routine only if
 * its side has cards, though the cooldown is spent either way. `Cast` then chooses between
 * swapping cards across the two sides and pulling its own side's cards to the boss.
 */
#include "battle/units/bosses/boss_swaper.h"

#include <algorithm>

#include "battle/cells/cell.h"
#include "battle/field/field.h"
#include "battle/field/field_side.h"
#include "battle/game.h"
#include "battle/units/look/unit_feedback.h"
#include "battle/waves/wave_controller.h"
#include "engine/particles/particles.h"
#include "shell/sounds_manager.h"

namespace {

constexpr std::size_t kMostCards = 2;
constexpr float kRestTime = 0.75f;

}  // namespace

BossSwaper::BossSwaper(const BossTemplate& kind)
    : Boss(kind), juggling_(AddEffect("units/juggle")), release_(AddEffect("units/trick")) {
  AddTrail("units/magic_trail");
}

void BossSwaper::CastSpell() {
  Boss::CastSpell();
  if (!Side().GetCellsWithCards().empty()) Start(Cast());
}

Routine BossSwaper::Cast() {
  PlayCastSound();
  SetCasting(true);
  juggling_.Play();
  co_await Seconds(kind_.CastEffectDuration);
  juggling_.Stop();
  // The choice is made after the juggling, so a rival boss that dies during it turns the swap into
  // a grab.
  if (Game::IsPVEMode() || !WaveController::BothBossesAlive()) {
    GrabTheCards();
  } else {
    SwapTheCards();
  }
  co_await Seconds(kRestTime);
  SetCasting(false);
}

void BossSwaper::SwapTheCards() {
  FieldSide::CellList players = Game::GameField->PlayerSide->GetCellsWithCards();
  FieldSide::CellList enemies = Game::GameField->EnemySide->GetCellsWithCards();
  // The shorter side limits the trade: five cards against one make a single pair.
  const std::size_t pairs = std::min({players.size(), enemies.size(), kMostCards});
  // With one side bare there is no one to trade with, so the boss grabs instead.
  if (pairs == 0) return GrabTheCards();

  release_.Play();
  for (std::size_t i = 0; i < pairs; ++i) {
    Cell& first = DrawCell(players);
    Cell& second = DrawCell(enemies);
    if (first.IsEmpty() || second.IsEmpty()) continue;
    PointAt(first);
    PointAt(second);
    first.SwapWithCard(second);
  }
}

void BossSwaper::GrabTheCards() {
  if (Side().IsPlayerSide()) SoundsManager::PlaySFXOneShoot(grabbingTheCardsSfx_);
  // The cells are listed anew here, since the cards may have changed since `CastSpell` looked.
  FieldSide::CellList cells = Side().GetCellsWithCards();
  if (cells.empty()) return;

  release_.Play();
  // Each draw counts, even one that finds its cell empty, so fewer than two cards may fly.
  for (std::size_t left = std::min(cells.size(), kMostCards); left > 0; --left) {
    Cell& cell = DrawCell(cells);
    if (cell.IsEmpty()) continue;
    PointAt(cell);
    cell.FlyToBoss(*this);
  }
}

void BossSwaper::PointAt(const Cell& cell) const {
  UnitFeedback::Instance->ShowBolt(SpritePosition(), cell.WorldPosition(), kind_.creature.color);
}
