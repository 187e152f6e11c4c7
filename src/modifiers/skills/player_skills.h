#pragma once

#include <optional>

#include "core/date_time.h"
#include "core/math.h"
#include "modifiers/skills/skill_progress.h"

namespace Location::Save {
struct SkillsData;
}

namespace SkillSystem {

// The skills that the player has learnt, and the points left to spend on more. Every change is saved at once.
class PlayerSkills {
 public:
  // Without a record it reads its local file.
  explicit PlayerSkills(const Location::Save::SkillsData* saved = nullptr);

  void Load(const Location::Save::SkillsData* saved);
  void Save(bool saveToCloud) const;
  Location::Save::SkillsData GetSaveSnapshot() const;

  // Gives back the day's videos once the local midnight after the first of them has passed.
  void CheckAdsDate(bool doSave);
  // With a `source`, icons fly from that point of the canvas.
  void AddPoints(int value, std::optional<Vec2> source = std::nullopt);
  void WatchedAdForPoints(Vec2 origin);
  void ActivateOffer(Vec2 origin);

  ISkillProgress& ProgressOf(const ISkill& skill) const;
  // Neither at the highest level nor short of points. Whether the skill is unlocked is the caller's to check.
  bool CanLevelUpSkill(const ISkill& skill) const;
  // Does nothing unless it can. The caller has checked that the skill is unlocked.
  void LevelUpSkill(const ISkill& skill);
  // Refunds every point that was spent. The caller has paid for it.
  void ResetAllSkills();
  void CompleteTutorial();

  int Points = 0;
  int AdsWatchedTotal = 0;
  int AdsWatchedToday = 0;
  // The local midnight at which the day of videos began; the earliest date while none runs.
  DateTime LastAdWatchDate;
  bool OfferBought = false;
  // In the order of the tree, the root first.
  SkillProgresses Skills;
  bool TutorialCompleted = false;

 private:
  void InitSkillsData();
};

}  // namespace SkillSystem
