#pragma once

#include "gamedata/card.h"
#include "gamedata/definition_class.h"

// How to create the classes that make up one kind of card. Either function is null for a kind without that class.
struct CardClasses {
  DefinitionClass<Card> definition;
  CardProjectile& (*addProjectile)(const Card& definition, Node& parent) = nullptr;
  ICardBehaviour& (*addBehaviour)(const Card& definition, Cell& cell) = nullptr;
};

// The classes of each kind of card. A kind's source file registers them (see cards/kind.h).
class CardKinds {
 public:
  static void Register(CardType type, const CardClasses& classes);
  // Plain `Card` for a kind that has registered none.
  static CardClasses ClassesOf(CardType type);
};
