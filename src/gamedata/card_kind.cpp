#include "gamedata/card_kind.h"

#include <fmt/format.h>

#include <map>

namespace {

// Kinds register before main(), in any order of files, so the table is created on first use.
std::map<CardType, DefinitionClass<Card>>& Registered() {
  static std::map<CardType, DefinitionClass<Card>> classes;
  return classes;
}

}  // namespace

void CardKinds::Register(CardType type, DefinitionClass<Card> definition) {
  const bool isFirst = Registered().emplace(type, definition).second;
  if (!isFirst) throw std::logic_error(fmt::format("The card kind {} is registered twice", EnumName(type)));
}

DefinitionClass<Card> CardKinds::ClassOf(CardType type) {
  const auto found = Registered().find(type);
  return found != Registered().end() ? found->second : DefinitionClass<Card>::Of<Card>();
}
