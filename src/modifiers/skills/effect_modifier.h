#pragma once

namespace SkillSystem::Effects {

// What a skill does at one level. Each kind also implements the one narrow interface through which it is asked.
class IEffectModifier {
 public:
  virtual ~IEffectModifier() = default;

  // Only the local player's effects hear these, and the new level is in force by then.
  virtual void LevelIncreased(const IEffectModifier* /*previous*/) const {}
  virtual void SkillReset() const {}
};

}  // namespace SkillSystem::Effects
