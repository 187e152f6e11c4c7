/*
 * Poisons cards in two steps: `CastSpell` draws up to three different cells at once, and `Spit`
 * hits them halfway through the cast. With five cards three are drawn, with two both, and with
 * none only the cooldown restarts.
 */
#include "battle/units/bosses/boss_poison.h"

#include "battle/cells/cell.h"
#include "battle/units/look/unit_feedback.h"
#include "engine/particles/particles.h"

namespace {

constexpr std::size_t kMostVictims = 3;
constexpr float kPoisonTime = 5;

}  // namespace

BossPoison::BossPoison(const BossTemplate& kind) : Boss(kind), belch_(AddEffect("units/belch")) {
  AddTrail("units/slime_trail");
}

void BossPoison::CastSpell() {
  Boss::CastSpell();
  FieldSide::CellList candidates = Side().GetCellsWithCards();
  FieldSide::CellList victims;
  while (victims.size() < kMostVictims && !candidates.empty()) victims.push_back(&DrawCell(candidates));
  if (!victims.empty()) Start(Spit(victims));
}

// The list is taken by value because the routine outlives the local list of `CastSpell`.
Routine BossPoison::Spit(FieldSide::CellList victims) {
  SetCasting(true);
  co_await Seconds(kind_.CastEffectDuration / 2);
  belch_.Play();
  for (Cell* cell : victims) {
    // The card may have gone during the wait.
    if (cell->IsEmpty()) continue;
    UnitFeedback::Instance->ShowBolt(SpritePosition(), cell->WorldPosition(), kind_.creature.color);
    cell->SetPoison(kPoisonTime, /*isSilent=*/false);
  }
  co_await Seconds(kind_.CastEffectDuration / 2);
  SetCasting(false);
}

void BossPoison::OnLifeEnded() {
  Boss::OnLifeEnded();
  // Clears the whole side, whichever cells were hit.
  for (Cell* cell : Side().Cells()) cell->ResetPoison();
}
