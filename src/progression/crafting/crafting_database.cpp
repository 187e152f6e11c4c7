#include "progression/crafting/crafting_database.h"

#include <stdexcept>

#include "progression/crafting/rune.h"

namespace Crafting {

const Recipe* Database::FindRecipe(const std::array<const Rune*, 3>&) const {
  // TODO(unbuilt)
  return nullptr;
}

const Rune* Database::GetRuneById(std::string_view) const {
  // TODO(unbuilt)
  return nullptr;
}

const Rune& Database::GetRandomRune(RuneRarity) const {
  // TODO(unbuilt)
  throw std::logic_error("There are no runes yet");
}

const Rune* Database::GetRewardRune(RuneRarity, int) const {
  // TODO(unbuilt)
  return nullptr;
}

}  // namespace Crafting
