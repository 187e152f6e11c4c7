/*
 * Connects a loaded card definition with the classes registered for its kind and with the player's
 * language. Creating a projectile or behaviour goes through `CardKinds::ClassesOf(_type)`, while
 * the text getters turn keys into translations on each call. `Check` tests the loaded fields
 * against those same classes.
 */
#include "gamedata/card.h"

#include <fmt/format.h>

#include <typeinfo>

#include "gamedata/card_kind.h"
#include "modifiers/buffs/buffs_controller.h"
#include "shell/localization_manager.h"

namespace {

// Indexed by `TargetType`, and the next table by `BehaviourType`, so each must keep the order of
// its enum: `MAX_HP` is 2 and gives "The_strongest".
constexpr std::array targetTexts{"Nothing", "First", "The_strongest", "Accidentally", "Cards_near"};
constexpr std::array behaviourTexts{"Damage inflicted", "Utility", "Buff", "Attenuation", "Transformation", "Install"};

bool IsAttributeIndex(std::string_view field) { return field.ends_with("ID") || field.ends_with("Id"); }

// Leaves out the cooldown index, which every card has, even one without attributes.
bool IsKindsOwnIndex(std::string_view field) { return IsAttributeIndex(field) && field != "_cooldownAttributeId"; }

}  // namespace

std::string Card::Attribute::Name() const { return LocalizationManager::GetTranslate(nameKey); }

void Card::OnCardShoot(Cell& cell, GameCardData&) const {
  if (_hasAttack) BuffSystem::BuffsController::OnCardPreShoot(cell);
}

CardProjectile& Card::AddProjectile(Node& parent) const {
  const auto add = CardKinds::ClassesOf(_type).addProjectile;
  if (!add) throw std::logic_error(fmt::format("The card kind {} launches no projectile", EnumName(_type)));
  return add(*this, parent);
}

ICardBehaviour* Card::AddBehaviour(Cell& cell) const {
  const auto add = CardKinds::ClassesOf(_type).addBehaviour;
  return add ? &add(*this, cell) : nullptr;
}

void Card::Check(const TypeInfo& kind) const {
  Require(_rarity != RarityType::MYTHICAL, "_rarity: only a chest can be MYTHICAL");
  Require(static_cast<bool>(_sprite), "_sprite: a card needs a picture");

  // With no attack and no attributes, the default cooldown index 0 would fail against a count of
  // 0, so it is not checked then.
  const bool needsCooldown = _hasAttack || !Attributes.empty();
  // The cast gives the start of the complete object, to match `kind`, which describes the subclass
  // rather than `Card`.
  CheckAttributeIndices(kind, dynamic_cast<const void*>(this), Attributes.size(),
                        needsCooldown ? IsAttributeIndex : IsKindsOwnIndex);
  Require(_projectile.has_value() == (CardKinds::ClassesOf(_type).addProjectile != nullptr),
          "_projectile: a kind has one exactly when it launches projectiles");
  ValidateKind();
}

std::string Card::Name() const { return LocalizationManager::GetTranslate(_nameKey); }

std::string Card::Description() const { return LocalizationManager::GetTranslate(_descriptionKey); }

std::string Card::RarityText() const { return LocalizationManager::GetTranslate(RarityKey()); }

std::string Card::TargetText() const {
  return LocalizationManager::GetTranslate(targetTexts.at(static_cast<int>(_target)));
}

std::string Card::BehaviourText() const {
  return LocalizationManager::GetTranslate(behaviourTexts.at(static_cast<int>(_behaviour)));
}
