#pragma once

#include <memory>
#include <vector>

#include "modifiers/skills/effect_modifier.h"

namespace SkillSystem {

class ISkill;

// How far one participant has learnt one skill. Whoever builds a tree of them keeps them all.
class SkillProgress {
 public:
  // Only the local player's level-ups and resets reach the moneybox and the game limits.
  enum class Learner { Opponent, LocalPlayer };

  // A progress at level 0 for each skill from `root` down: a skill first, then the subtree of each of its children.
  static std::vector<std::shared_ptr<SkillProgress>> BuildTree(const ISkill& root, Learner learner);

  SkillProgress(const ISkill& skill, Learner learner);

  bool IsMaxLevel() const;
  bool Unlocked() const { return !Parent || Parent->IsMaxLevel(); }
  // The level that is in force: a save may hold a higher one than the skill has.
  int ActingLevel() const;

  void SetParent(SkillProgress& parent) { Parent = &parent; }
  // Unlike the next two, it tells the effect nothing.
  void SetLevel(int level);
  void Reset();
  void LevelUp();

  const ISkill& Skill;
  SkillProgress* Parent = nullptr;
  std::vector<SkillProgress*> Children;
  int Level = 0;
  // Level 0 has one too.
  std::shared_ptr<const Effects::IEffectModifier> EffectModifier;

 private:
  Learner learner_;
};

using ISkillProgress = SkillProgress;
using SkillProgresses = std::vector<std::shared_ptr<ISkillProgress>>;

}  // namespace SkillSystem
