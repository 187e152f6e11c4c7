/*
 * Checks a loaded hero and turns its stored keys into text, looked up at each call so that no
 * translation is kept in the definition.
 */
#include "gamedata/hero.h"

#include "gamedata/definition_class.h"
#include "shell/localization_manager.h"

std::string Hero::Attribute::Name() const { return LocalizationManager::GetTranslate(_nameKey); }

void Hero::Check(const TypeInfo& kind) const {
  Require(_health > 0 && _health <= kMaxHealth, "_health: expected 1 to 5");
  // Passing the most derived address along with kind lets the check reach a derived class's own
  // index fields, such as _durationId of KingHero.
  CheckAttributeIndices(kind, dynamic_cast<const void*>(this), Attributes.size(),
                        [](std::string_view field) { return field.ends_with("Id"); });
}

std::string Hero::Name() const { return LocalizationManager::GetTranslate(_name); }

std::string Hero::Description() const { return LocalizationManager::GetTranslate(_description); }

std::string Hero::RarityText() const { return LocalizationManager::GetTranslate(RarityKey()); }

std::string Hero::AbilityName() const { return LocalizationManager::GetTranslate(_abilityNameKey); }

std::string Hero::AbilityDescription() const { return LocalizationManager::GetTranslate(_abilityDescriptionKey); }
