/*
 * A full side returns before any card or cell is drawn; otherwise the card is chosen first and the
 * cell after it.
 */
#include "cards/summoners/summoning.h"

#include "battle/cells/cell.h"
#include "battle/field/field_side.h"
#include "battle/game.h"
#include "battle/player.h"
#include "core/random.h"
#include "gamedata/balance_data.h"

Cell* SummonDeckCard(const Cell& summoner) {
  const FieldSide::CellList empty = summoner.FieldSide->GetEmptyCells();
  if (empty.empty()) return nullptr;

  Player& owner = *summoner.Player;
  const int level = summoner.FieldLevel - 1;
  GameCardData* card = &owner.GetRandomCard();
  // On a crowded board the player is spared a card that merges with nothing.
  if (owner.IsLocal() && std::ssize(empty) <= Game::GameBalance().EmptyCellsForEnableNeededCardCast) {
    // Replaces the random card already drawn above, so that draw takes place whether or not its
    // result is used.
    card = &Game::GetNeededCard(owner, *summoner.FieldSide, level);
  }
  Cell* const target = Random::Rules().Pick(empty);
  target->Summon(*card, level);
  return target;
}
