#pragma once

#include "gamedata/chest_price_data.h"
#include "modifiers/skills/skill.h"

namespace SkillSystem {

// The content of assets/data/skills.json: the tree, and where its points come from.
struct SkillsSettings {
  void Validate() const;

  int initialPoints = 0;
  int adsAvailableTotal = 0;
  int adsAvailablePerDay = 0;
  int pointsPerAd = 0;
  int offerPoints = 0;
  ChestPriceData resetSkillsPrice;
  std::vector<SkillData> allSkills;
  // The id of the root. Opponents learn it and its first two branches.
  std::string skillTreeEntry;
  // Leaves the participants' skills as they are when a match starts, for test benches.
  bool blockSkillsInitializationOnGameStart = false;

  RECORD(SkillsSettings, initialPoints, adsAvailableTotal, adsAvailablePerDay, pointsPerAd, offerPoints,
         resetSkillsPrice, allSkills, skillTreeEntry, blockSkillsInitializationOnGameStart)
};

}  // namespace SkillSystem
