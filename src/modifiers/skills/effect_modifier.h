#pragma once

namespace SkillSystem::Effects {

// What a skill does at one level. Each kind also implements the one narrow interface through which it is asked.
class IEffectModifier {
 public:
  virtual ~IEffectModifier() = default;
};

}  // namespace SkillSystem::Effects
