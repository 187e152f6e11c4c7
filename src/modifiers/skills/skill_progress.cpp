/*
 * Builds the flat list of progresses, linked to their parents and children, and moves each between
 * levels. `SetLevel` is the one place that replaces the effect modifier; `Reset` and `LevelUp` go
 * through it and then notify the effect.
 */
#include "modifiers/skills/skill_progress.h"

#include <algorithm>

#include "modifiers/skills/skill.h"

namespace SkillSystem {
namespace {

SkillProgress& AddSkillsRecursively(const ISkill& skill, SkillProgress::Learner learner, SkillProgresses& all) {
  // The reference is to the progress on the heap, so it stays valid when the recursion below makes
  // `all` reallocate.
  SkillProgress& progress = *all.emplace_back(std::make_shared<SkillProgress>(skill, learner));
  for (const ISkill* childSkill : skill.Children()) {
    SkillProgress& child = AddSkillsRecursively(*childSkill, learner, all);
    child.SetParent(progress);
    progress.Children.push_back(&child);
  }
  return progress;
}

}  // namespace

SkillProgresses SkillProgress::BuildTree(const ISkill& root, Learner learner) {
  SkillProgresses all;
  AddSkillsRecursively(root, learner, all);
  return all;
}

SkillProgress::SkillProgress(const ISkill& skill, Learner learner) : Skill(skill), learner_(learner) { SetLevel(0); }

bool SkillProgress::IsMaxLevel() const { return Level >= Skill.MaxLevel(); }

int SkillProgress::ActingLevel() const { return std::min(Level, Skill.MaxLevel()); }

void SkillProgress::SetLevel(int level) {
  // Negative levels become 0, but one above the highest is kept as it is.
  Level = std::max(level, 0);
  EffectModifier = Skill.GetEffect(Level).CreateModifierInstance();
}

void SkillProgress::Reset() {
  // This copy keeps the old modifier alive after `SetLevel` replaces it. The reset is reported to
  // the old one, whereas `LevelUp` reports to the new one and passes the old.
  const auto previous = EffectModifier;
  SetLevel(0);
  if (learner_ == Learner::LocalPlayer) previous->SkillReset();
}

void SkillProgress::LevelUp() {
  const auto previous = EffectModifier;
  SetLevel(Level + 1);
  if (learner_ == Learner::LocalPlayer) EffectModifier->LevelIncreased(previous.get());
}

}  // namespace SkillSystem
