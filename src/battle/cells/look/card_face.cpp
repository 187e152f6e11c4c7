/*
 * Dresses a card's look from its cell; an empty cell hides the face and leaves its old picture and
 * level untouched.
 */
#include "battle/cells/look/card_face.h"

#include "battle/game_card_data.h"
#include "shell/theme.h"

CardFace::CardFace() {
  plate.color = Theme::kInk;
  cover.color = Color::Clear();
}

void CardFace::Show(const Cell& cell) {
  SetActive(!cell.IsEmpty());
  if (cell.IsEmpty()) return;
  picture.picture = cell.CardFace();
  picture.visible = true;
  level.SetLevel(cell.FieldLevel);
}
