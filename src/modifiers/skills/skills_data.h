#pragma once

#include "core/record.h"
#include "gamedata/save/saved_ranges.h"

namespace Location::Save {

// The saved form of `SkillSystem::PlayerSkills`.
struct SkillsData {
  struct Skill {
    std::string Id;
    int Level = 0;

    RECORD(Skill, Id, Level)
    RANGES(Skill, {"Level", SavedRange::Place})
  };

  bool TutorialCompleted = false;
  int Points = 0;
  int AdsWatchedCount = 0;
  int AdsWatchedToday = 0;
  std::string LastAdWatchDate;
  bool OfferBought = false;
  // False only for a new player, who gets the initial points.
  bool SaveExists = false;
  std::vector<Skill> Skills;

  RECORD(SkillsData, TutorialCompleted, Points, AdsWatchedCount, AdsWatchedToday, LastAdWatchDate, OfferBought,
         SaveExists, Skills)
  RANGES(SkillsData, {"Points", SavedRange::Amount}, {"AdsWatchedCount", SavedRange::Amount},
         {"AdsWatchedToday", SavedRange::Amount})
};

}  // namespace Location::Save
