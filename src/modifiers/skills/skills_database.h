#pragma once

#include <memory>
#include <span>
#include <type_traits>
#include <vector>

#include "core/single.h"
#include "engine/scene/component.h"
#include "modifiers/skills/effect_modifier.h"

namespace SkillSystem {

class ISkill;
class SkillProgress;

// The skill tree, and the place where the rest of the game asks what the player's skills change.
class SkillsDatabase final : public Component, public Single<SkillsDatabase> {
 public:
  // The root of the tree.
  static const ISkill* SkillTreeEntry();
  // Gives `Game::Enemy` these skills for the match that is starting.
  static void SetEnemySkills(const std::vector<std::shared_ptr<SkillProgress>>& progresses);

  // Hands `action` each of the player's effects that is a `Modifier`, in the order of the tree.
  template <class Modifier, class Callback>
  static void GetModifiers(Callback action) {
    for (const auto& effect : PlayerEffects()) {
      if (const auto* modifier = dynamic_cast<const Modifier*>(effect.get())) action(*modifier);
    }
  }

  // Passes a value through those effects in turn: `Modify(&IEffectCardsLevelUpCostModifier::GetCost, cost)`.
  template <class Modifier, class Value>
  static Value Modify(Value (Modifier::*query)(Value) const, std::type_identity_t<Value> value) {
    GetModifiers<Modifier>([&](const Modifier& modifier) { value = (modifier.*query)(value); });
    return value;
  }

 private:
  static std::span<const std::shared_ptr<const Effects::IEffectModifier>> PlayerEffects();
};

}  // namespace SkillSystem
