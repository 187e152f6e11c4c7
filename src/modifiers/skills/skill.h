#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/render/picture.h"
#include "modifiers/skills/effect_data.h"

namespace SkillSystem {

// The definition of one skill of the tree.
class ISkill {
 public:
  virtual ~ISkill() = default;

  virtual int MaxLevel() const = 0;
  virtual std::span<const ISkill* const> Children() const = 0;
  virtual IEffectData& GetEffect(int level) const = 0;
  // The skill points for going one level up from `level`; 0 when there is no such level.
  virtual int GetLevelUpPrice(int level) const = 0;

  // Saves store levels under it.
  std::string Id;
  Picture Logo;
  // Text keys.
  std::string Name;
  std::string Description;
  Sound LevelUpSfx;

  RECORD(ISkill, Id, Logo, Name, Description, LevelUpSfx)
};

// A skill as assets/data/skills.json describes it.
class SkillData final : public ISkill {
 public:
  struct LevelData {
    EffectData Effect;
    int Price = 0;

    RECORD(LevelData, Effect, Price)
  };

  int MaxLevel() const override { return static_cast<int>(levels.size()); }
  std::span<const ISkill* const> Children() const override { return children_; }
  // A level above the highest acts as the highest.
  IEffectData& GetEffect(int level) const override;
  int GetLevelUpPrice(int level) const override;

  void AddChild(const ISkill& child) { children_.push_back(&child); }
  void Validate() const;

  // By id.
  std::vector<std::string> childrenSkills;
  LevelData zeroEffect;
  std::vector<LevelData> levels;

  DERIVED_RECORD(SkillData, ISkill, childrenSkills, zeroEffect, levels)

 private:
  std::vector<const ISkill*> children_;
};

}  // namespace SkillSystem
