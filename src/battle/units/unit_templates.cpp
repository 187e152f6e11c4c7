/*
 * Checks the loaded templates, finds monster families by name and creates the boss node that a
 * template's kind calls for.
 */
#include "battle/units/unit_templates.h"

#include "battle/units/bosses/boss_icy.h"
#include "battle/units/bosses/boss_more_less.h"
#include "battle/units/bosses/boss_poison.h"
#include "battle/units/bosses/boss_swaper.h"
#include "core/json.h"
#include "shell/localization_manager.h"

void Creature::Validate() const {
  Require(static_cast<bool>(picture), "a creature needs a picture");
  Require(stride > 0, "the stride must be above 0");
}

Boss& BossTemplate::Spawn(Node& parent) const {
  switch (kind) {
    case Kind::Icy: return parent.Add<BossIcy>(*this);
    case Kind::MoreLess: return parent.Add<BossMoreLess>(*this);
    case Kind::Poison: return parent.Add<BossPoison>(*this);
    case Kind::Swaper: return parent.Add<BossSwaper>(*this);
  }
  // Reached only if kind holds a value outside its enumerators.
  throw std::logic_error("An unknown kind of boss");
}

std::string BossTemplate::BossName() const { return LocalizationManager::GetTranslate(nameKey); }

// The asset is loaded once, on the first call, and the result lives until the program ends, so a
// Monster can keep a reference to its family.
const UnitTemplates& UnitTemplates::Get() {
  static const auto templates = LoadAsset<UnitTemplates>("units");
  return templates;
}

const MonsterFamily& UnitTemplates::Family(std::string_view name) const {
  // The map is searched by std::string, so the view is copied into one first.
  const auto found = families.find(std::string(name));
  Require(found != families.end(), fmt::format("there is no family of monsters called \"{}\"", name));
  return found->second;
}

void UnitTemplates::Validate() const { Require(bosses.size() >= kFewestBosses, "at least four bosses are needed"); }
