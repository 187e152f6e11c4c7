#pragma once

#include <span>

namespace SkillSystem {

// The definition of one skill of the tree.
class ISkill {
 public:
  virtual ~ISkill() = default;

  virtual int MaxLevel() const = 0;
  virtual std::span<const ISkill* const> Children() const = 0;
  // The skill points for going one level up from `level`.
  virtual int GetLevelUpPrice(int level) const = 0;
};

}  // namespace SkillSystem
