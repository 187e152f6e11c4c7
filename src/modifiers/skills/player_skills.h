#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/math.h"
#include "modifiers/skills/effect_modifier.h"

namespace Location::Save {
struct SkillsData;
}

namespace SkillSystem {

// The skills that the player has learnt, and the points left to spend on more.
class PlayerSkills {
 public:
  // Without a record it reads its local file.
  explicit PlayerSkills(const Location::Save::SkillsData* saved = nullptr);

  void Save(bool saveToCloud) const;
  Location::Save::SkillsData GetSaveSnapshot() const;

  // With a `source`, icons fly from that point of the canvas.
  void AddPoints(int value, std::optional<Vec2> source = std::nullopt);

  int Points = 0;
  bool OfferBought = false;
  bool TutorialCompleted = false;
  // The effect of each skill at its current level, in the order of the tree.
  std::vector<std::shared_ptr<const Effects::IEffectModifier>> CurrentEffects;
};

}  // namespace SkillSystem
