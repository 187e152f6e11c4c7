#pragma once

#include <vector>

namespace SkillSystem {

class ISkill;

// How far one participant has learnt one skill. Whoever builds a tree of them keeps them all.
class SkillProgress {
 public:
  explicit SkillProgress(const ISkill& skill) : Skill(skill) {}

  void SetParent(SkillProgress& parent) { Parent = &parent; }
  // TODO(unbuilt): also take the new level's effect
  void LevelUp() { ++Level; }

  const ISkill& Skill;
  SkillProgress* Parent = nullptr;
  std::vector<SkillProgress*> Children;
  int Level = 0;
};

}  // namespace SkillSystem
