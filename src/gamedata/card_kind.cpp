#include "gamedata/card_kind.h"

#include <fmt/format.h>

#include <map>

namespace {

// Kinds register before main(), in any order of files, so the table is created on first use.
std::map<CardType, CardClasses>& Registered() {
  static std::map<CardType, CardClasses> classes;
  return classes;
}

}  // namespace

void CardKinds::Register(CardType type, const CardClasses& classes) {
  const bool isFirst = Registered().emplace(type, classes).second;
  if (!isFirst) throw std::logic_error(fmt::format("The card kind {} is registered twice", EnumName(type)));
}

CardClasses CardKinds::ClassesOf(CardType type) {
  const auto found = Registered().find(type);
  return found != Registered().end() ? found->second : CardClasses{DefinitionClass<Card>::Of<Card>()};
}
