// The part of `Game` that puts cards on the field.

#include <fmt/format.h>

#include "battle/cells/animations/animations_controller.h"
#include "battle/cells/cell.h"
#include "battle/field/field.h"
#include "battle/field/field_side.h"
#include "battle/game.h"
#include "battle/player.h"
#include "core/random.h"
#include "gamedata/balance_data.h"
#include "menus/tutorial/tutorial_controller.h"

namespace {

// Later choices override earlier ones: a random card, then for the local player a card that can
// merge when few cells are free, then the tutorial's scripted card. Any other caster keeps the
// random one.
GameCardData& ChooseCard(Player& caster, int emptyCells) {
  GameCardData* card = &caster.GetRandomCard();
  if (!caster.IsLocal()) return *card;

  if (emptyCells <= Game::GameBalance().EmptyCellsForEnableNeededCardCast) {
    card = &Game::GetNeededCard(caster, *caster.Side(), 1);
  }
  if (TutorialController::IsActive) {
    // Null means that the script has no card for this cast, so the earlier choice stands. The cast
    // is reported either way.
    if (GameCardData* const scripted = TutorialController::GetCardToCast()) card = scripted;
    TutorialController::OnCardCasted();
  }
  return *card;
}

}  // namespace

void Game::PlayerCastsCard() { CastCard(*Player); }

// Every refusal comes before `OnCardCast`, so a refused cast costs nothing. The tutorial's lock
// holds back the local player only.
void Game::CastCard(::Player& caster) {
  if (!InputsEnabled || !caster.Side()) return;
  if (caster.IsLocal()) {
    if (!TutorialController::CanCastCard) return;
    AnimationsController::Instance->CastCardButtonAnimation();
  }
  if (!caster.CanCastCard()) return;
  const FieldSide::CellList empty = caster.Side()->GetEmptyCells();
  if (empty.empty()) return;

  caster.OnCardCast(/*payCost=*/true);
  // The count includes the cell about to be filled, so 1 means the last free cell.
  GameCardData& card = ChooseCard(caster, static_cast<int>(empty.size()));
  Cell& cell = *Random::Rules().Pick(empty);
  cell.SetCard(card, /*casted=*/true, /*summoned=*/false, 1);
  AnimationsController::Instance->CastCardAnimation(card, cell, caster.IsLocal());
}

// Picks among the cards that match a cell's type at the wanted level, and falls back to a random
// card when there is no match.
GameCardData& Game::GetNeededCard(::Player& player, const FieldSide& fieldSide, int newCardLevel) {
  const int level = std::clamp(newCardLevel, 1, Cell::MaxFieldLevel);
  const auto canMerge = [&](const GameCardData& card) {
    return std::ranges::any_of(fieldSide.Cells(), [&](const Cell* cell) {
      return cell->Card && cell->FieldLevel == level && cell->Card->Type() == card.Type();
    });
  };

  int skipped = Random::Rules().Range(0, static_cast<int>(std::ranges::count_if(player.Cards, canMerge)));
  for (GameCardData& card : player.Cards) {
    // `skipped` drops only on a match. With matches at indexes 1, 3 and 4 and a draw of 1, index 1
    // is passed over and index 3 is returned.
    if (canMerge(card) && skipped-- == 0) return card;
  }
  return player.GetRandomCard();
}

// Bypasses the input, mana and empty-cell checks of `CastCard`. A bad cell index or a card absent
// from the deck throws before the cell is changed.
void Game::CastTestCard(CardType cardType, int cellId, int fieldLevel, bool isPlayer) {
  ::Player& caster = isPlayer ? *Player : *Enemy;
  if (!caster.Side()) throw std::invalid_argument("This mode has no opposite side");
  Cell& cell = *caster.Side()->Cells().at(cellId);
  const auto card = std::ranges::find(caster.Cards, cardType, &GameCardData::Type);
  if (card == caster.Cards.end()) {
    throw std::invalid_argument(
        fmt::format("Карта {0} отсутствует в руке {1}. ", EnumName(cardType), isPlayer ? "Player" : "Opponent") +
        fmt::format("IsPlayer: {0}. CellId: {1}. FieldLevel: {2}.", isPlayer, cellId, fieldLevel));
  }

  cell.SetCard(*card, /*casted=*/true, /*summoned=*/false, 1);
  // The card enters at level 1 like a normal cast and is then moved to the requested level.
  cell.SetFieldLevel(fieldLevel, /*updateUI=*/false);
  caster.OnCardCast(/*payCost=*/false);
  AnimationsController::Instance->CastCardAnimation(*card, cell, isPlayer);
}
