/*
 * Fills the named blanks of translated lines with values, counting the unlocked records itself for
 * the two collection totals.
 */
#include "menus/collection/collection_texts.h"

#include <algorithm>

#include "gamedata/card_data.h"
#include "gamedata/hero_data.h"
#include "gamedata/player_data.h"
#include "shell/localization_manager.h"

namespace CollectionTexts {

namespace {

// Replaces the first occurrence only; a translation without the blank comes back unchanged.
template <class Value>
std::string Filled(std::string text, std::string_view blank, const Value& value) {
  if (const std::size_t at = text.find(blank); at != std::string::npos) {
    text.replace(at, blank.size(), fmt::to_string(value));
  }
  return text;
}

// With 12 of 40 records unlocked, `found` becomes 12 and `total` 40. The blanks are found by name,
// so a translation may put them in either order.
template <class Records>
std::string Collected(const Records& all, std::string_view key, std::string_view found, std::string_view total) {
  const auto unlocked = std::ranges::count_if(all, [](const auto& record) { return record->IsUnlocked; });
  return Filled(Filled(LocalizationManager::GetTranslate(key), found, unlocked), total, all.size());
}

}  // namespace

// The percent sign is added here, inside the colour: 25 is shown as 25%.
std::string CriticalDamage(std::string_view percent) {
  return Filled(LocalizationManager::GetTranslate("Critical_Damage"), "{Procent}",
                fmt::format("<color=#ffe95c>{}%</color>", percent));
}

std::string HeroLevel(int publicLevel) {
  return Filled(LocalizationManager::GetTranslate("Level"), "{Level_Number}", publicLevel);
}

std::string CardsCollected() {
  return Collected(PlayerData::AllCards, "Collection_Cards", "{Card_Found}", "{Card_All}");
}

std::string HeroesCollected() {
  return Collected(PlayerData::AllHeroes, "Collection_Heroes", "{Heroes_Found}", "{Heroes_All}");
}

}  // namespace CollectionTexts
