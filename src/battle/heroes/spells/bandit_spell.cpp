/*
 * Picks a card on the opposite side, puts a copy of it on a random empty cell of the caster's side
 * and, in PVP, removes the original behind a puff of smoke. Prepare must have run before a cast in
 * PVP, as Rob uses the effect it creates.
 */
#include "battle/heroes/spells/bandit_spell.h"

#include "battle/battle_layers.h"
#include "battle/cells/animations/animations_controller.h"
#include "battle/cells/cell.h"
#include "battle/field/field_side.h"
#include "battle/game.h"
#include "battle/heroes/game_hero.h"
#include "core/random.h"
#include "engine/particles/particles.h"
#include "gamedata/hero_kinds.h"
#include "shell/sounds_manager.h"

namespace {

// The robbed card is seen until the smoke has covered it.
constexpr float kSmokeSeconds = 0.15f;

}  // namespace

void BanditSpell::Prepare() {
  // Keeps a repeated call from adding a second effect to the hero.
  if (explosion_) return;
  explosion_ = &hero_.Add<Particles>(Definition<BanditHero>().ExplosionAnimation());
  explosion_->sortingOrder = Depth::kEffects;
}

void BanditSpell::Cast() {
  if (Game::NoEnemyMode()) return;
  PlayAbilitySound();
  // The sound has already played by now, so it is heard even if there is nothing to steal.
  Cell* const victim = ChooseVictim();
  if (!victim) return;
  // The copy reads the card and its level from the victim, so it has to be made before Rob resets
  // that cell. With no empty cell nothing is copied, but in PVP the original is still lost.
  Copy(*victim);
  if (Game::IsPVPMode()) Start(Rob(victim));
}

Cell* BanditSpell::ChooseVictim() const {
  const FieldSide::CellList candidates = Side().Opposite()->GetCellsWithCards();
  if (candidates.empty()) return nullptr;
  if (Definition<BanditHero>().StealKind() == BanditHero::StealType::TOP_RANK) {
    // Among equal levels, the first in the list is taken.
    return *std::ranges::max_element(candidates, {}, &Cell::FieldLevel);
  }
  return Random::Rules().Pick(candidates);
}

void BanditSpell::Copy(const Cell& victim) const {
  const FieldSide::CellList empty = Side().GetEmptyCells();
  if (empty.empty()) return;
  Cell& cell = *Random::Rules().Pick(empty);
  cell.SetCard(*victim.Card, /*casted=*/false, /*summoned=*/true, victim.FieldLevel);
  if (hero_.IsPlayer) SoundsManager::PlayCardCallSound();
  AnimationsController::Instance->CallCardAnimation(cell);
}

Routine BanditSpell::Rob(Cell* victim) {
  // The card leaves the match at once, but its picture stays until the UI is updated after the
  // wait.
  victim->ResetCell(/*updateUI=*/false);
  explosion_->SetWorldPosition(victim->WorldPosition());
  explosion_->Play();
  co_await Seconds(kSmokeSeconds);
  victim->UpdateUI();
}
