#pragma once

#include "gamedata/card.h"
#include "gamedata/definition_class.h"

// Which class defines each kind of card.
class CardKinds {
 public:
  static void Register(CardType type, DefinitionClass<Card> definition);
  // Plain `Card` for a kind that has registered none.
  static DefinitionClass<Card> ClassOf(CardType type);
};

// A kind's source file registers its class with one line:
//
//   class WindCard final : public Card {
//     int shotAttributeID = -1;
//     DERIVED_RECORD(WindCard, Card, shotAttributeID)
//   };
//   const CardKind<WindCard> kind(CardType::WIND);
//
// Every field whose name ends in "AttributeID" or "AttributeId" is checked against `Attributes` as the card loads.
template <std::derived_from<Card> T>
class CardKind {
 public:
  explicit CardKind(CardType type) { CardKinds::Register(type, DefinitionClass<Card>::Of<T>()); }
};
