#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "core/single.h"
#include "engine/scene/component.h"
#include "modifiers/skills/skill_progress.h"

class Player;

namespace SkillSystem {

class InGameSkills;
struct SkillsSettings;

// The skill tree, and the place where the rest of the game asks what the player's skills change. It has to exist
// before the player's state is loaded.
class SkillsDatabase final : public Component, public Single<SkillsDatabase> {
 public:
  SkillsDatabase();
  ~SkillsDatabase() override;

  static const SkillsSettings& Settings() { return *Instance->settings_; }
  static const std::vector<const ISkill*>& AllSkills() { return Instance->allSkills_; }
  // The root of the tree.
  static const ISkill* SkillTreeEntry();
  // Null when there is none.
  static const ISkill* GetSkillById(std::string_view id);

  // Before the first match nobody's skills change anything.
  static InGameSkills& InGameSkillsOf(Player& participant);
  // Gives `Game::Enemy` these skills for the match that is starting.
  static void SetEnemySkills(const SkillProgresses& progresses);
  // Gives `Game::Player` these skills for the match that is starting, in place of the player's own.
  static void SetPlayerSkills(const SkillProgresses& progresses);

  // Hands `action` each effect of the list that is a `Modifier`, in order.
  template <class Modifier, class Callback>
  static void GetModifiersInList(const SkillProgresses& progresses, Callback action) {
    for (const auto& progress : progresses) {
      if (const Modifier* modifier = EffectAs<Modifier>(*progress)) action(*modifier);
    }
  }

  // The same for the player's skills, in the order of the tree, which is searched only once for each `Modifier`.
  template <class Modifier, class Callback>
  static void GetModifiers(Callback action) {
    const auto matches = [](const ISkillProgress& progress) { return EffectAs<Modifier>(progress) != nullptr; };
    GetModifiersInList<Modifier>(PlayerProgresses(typeid(Modifier), matches), action);
  }

  // Passes a value through those effects in turn: `Modify(&IEffectCardsLevelUpCostModifier::GetCost, cost)`.
  template <class Modifier, class Value>
  static Value Modify(Value (Modifier::*query)(Value) const, std::type_identity_t<Value> value) {
    GetModifiers<Modifier>([&](const Modifier& modifier) { value = (modifier.*query)(value); });
    return value;
  }

  // For when the player's progresses are replaced. A change of level needs none: a skill keeps its effect type.
  static void ClearCache() { Instance->_progressesByType.clear(); }

 private:
  template <class Modifier>
  static const Modifier* EffectAs(const ISkillProgress& progress) {
    return dynamic_cast<const Modifier*>(progress.EffectModifier.get());
  }

  static const SkillProgresses& PlayerProgresses(std::type_index type, bool (*matches)(const ISkillProgress&));

  void OnGamePreparingStarted();
  void OnGameEnded();
  void SetSkills(Player& participant, const SkillProgresses& progresses);

  std::unique_ptr<SkillsSettings> settings_;
  std::vector<const ISkill*> allSkills_;
  std::map<const Player*, std::unique_ptr<InGameSkills>> inGameSkills_;
  std::map<std::type_index, SkillProgresses> _progressesByType;
};

}  // namespace SkillSystem
