#pragma once

#include <string>
#include <string_view>

// The translated lines of the collection whose blanks have names.
namespace CollectionTexts {

// `percent` is written as the caller wants it, without its sign.
std::string CriticalDamage(std::string_view percent);
std::string HeroLevel(int publicLevel);
std::string CardsCollected();
std::string HeroesCollected();

}  // namespace CollectionTexts
