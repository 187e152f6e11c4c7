/*
 * Keeps the local player's skill levels, points and ad counters in step with the save.
 * Construction builds a tree at level 0 and then lays the saved levels over it by skill id. Points
 * are gained through `AddPoints`, which also saves, so its callers change their own fields before
 * calling it.
 */
#include "modifiers/skills/player_skills.h"

#include <algorithm>

#include "gamedata/player/amounts.h"
#include "gamedata/save/persistence.h"
#include "modifiers/skills/skills_data.h"
#include "modifiers/skills/skills_database.h"
#include "modifiers/skills/skills_settings.h"
#include "shell/screen_manager.h"
#include "shell/ui_controller.h"

namespace SkillSystem {

using Location::Save::SkillsData;

PlayerSkills::PlayerSkills(const SkillsData* saved) {
  // `Load` looks up progresses in this tree, and `ProgressOf` throws while the tree is empty.
  InitSkillsData();
  Persistence::Guard("PlayerSkills", [&] { Load(saved); });
  // The cached lists share ownership of the progresses of an earlier tree. If they were kept,
  // modifiers would go on reading its levels.
  SkillsDatabase::ClearCache();
}

void PlayerSkills::InitSkillsData() {
  Skills = SkillProgress::BuildTree(*SkillsDatabase::SkillTreeEntry(), SkillProgress::Learner::LocalPlayer);
}

void PlayerSkills::Load(const SkillsData* saved) {
  const SkillsData data = Persistence::Load("PlayerSkills", saved, LocalSaveManager::SkillsPath);
  TutorialCompleted = data.TutorialCompleted;
  Points = data.SaveExists ? data.Points : SkillsDatabase::Settings().initialPoints;
  AdsWatchedTotal = data.AdsWatchedCount;
  AdsWatchedToday = data.AdsWatchedToday;
  OfferBought = data.OfferBought;
  // A midnight, so one brought back to now is today's.
  LastAdWatchDate = Persistence::ReadPastLocal(data.LastAdWatchDate).value_or(DateTime::Min()).Date();
  for (const SkillsData::Skill& entry : data.Skills) {
    // A saved id that the database does not know is skipped. `SetLevel` is used and not `LevelUp`,
    // so that restoring a level does not count as learning it.
    if (const ISkill* skill = SkillsDatabase::GetSkillById(entry.Id)) ProgressOf(*skill).SetLevel(entry.Level);
  }
  // An expired day is cleared in memory only. It reaches the save with the next change.
  CheckAdsDate(/*doSave=*/false);
}

void PlayerSkills::Save(bool saveToCloud) const {
  Persistence::Save(GetSaveSnapshot(), LocalSaveManager::SkillsPath, saveToCloud);
}

SkillsData PlayerSkills::GetSaveSnapshot() const {
  SkillsData data{.TutorialCompleted = TutorialCompleted,
                  .Points = Points,
                  .AdsWatchedCount = AdsWatchedTotal,
                  .AdsWatchedToday = AdsWatchedToday,
                  .LastAdWatchDate = LastAdWatchDate.ToString(),
                  .OfferBought = OfferBought,
                  .SaveExists = true};
  for (const auto& progress : Skills) data.Skills.push_back({progress->Skill.Id, progress->Level});
  return data;
}

void PlayerSkills::CheckAdsDate(bool doSave) {
  // The stored date is a midnight, so the limit is the next midnight and not 24 hours: a first
  // video on Monday at 15:00 stores Monday 00:00, and the count clears after Tuesday 00:00.
  if (DateTime::Now() <= LastAdWatchDate.AddDays(1)) return;
  LastAdWatchDate = DateTime::Min();
  AdsWatchedToday = 0;
  if (doSave) Save(true);
}

void PlayerSkills::AddPoints(int value, std::optional<Vec2> source) {
  Points = AddToAmount(Points, value);
  Save(true);
  if (!source) return;
  if (ScreenManager::Instance->IsCurrent(ScreenManager::Screen::path_to_glory)) {
    UIController::Instance->PlaySkillPointsVipPassAnimation(value, *source);
  } else {
    UIController::Instance->PlaySkillPointsAnimation(value, *source);
  }
}

void PlayerSkills::WatchedAdForPoints(Vec2 origin) {
  CountOne(AdsWatchedToday);
  CountOne(AdsWatchedTotal);
  // Only the first video of a day sets the date, so later ones do not push the reset back.
  if (LastAdWatchDate == DateTime::Min()) LastAdWatchDate = DateTime::Now().Date();
  AddPoints(SkillsDatabase::Settings().pointsPerAd, origin);
}

void PlayerSkills::ActivateOffer(Vec2 origin) {
  OfferBought = true;
  AddPoints(SkillsDatabase::Settings().offerPoints, origin);
}

ISkillProgress& PlayerSkills::ProgressOf(const ISkill& skill) const {
  // Compares addresses, not ids: the argument must be the very object the tree was built from, and
  // an equal copy would throw.
  const auto found = std::ranges::find(Skills, &skill, [](const auto& progress) { return &progress->Skill; });
  if (found == Skills.end()) throw std::invalid_argument("The skill " + skill.Id + " is not in the tree");
  return **found;
}

bool PlayerSkills::CanLevelUpSkill(const ISkill& skill) const {
  const ISkillProgress& progress = ProgressOf(skill);
  const int price = skill.GetLevelUpPrice(progress.Level);
  return !progress.IsMaxLevel() && price > 0 && price <= Points;
}

void PlayerSkills::LevelUpSkill(const ISkill& skill) {
  if (!CanLevelUpSkill(skill)) return;
  ISkillProgress& progress = ProgressOf(skill);
  // The price has to be read before `LevelUp`, because it depends on the current level.
  Points -= skill.GetLevelUpPrice(progress.Level);
  progress.LevelUp();
  Save(true);
}

void PlayerSkills::ResetAllSkills() {
  int refund = 0;
  for (const auto& progress : Skills) {
    if (progress->Level == 0) continue;
    // Adds up the prices of the steps taken: at level 3 with prices 1, 2 and 3 the refund is 6.
    // `ActingLevel` keeps a saved level above the highest from counting steps that do not exist.
    // The sum must come before `Reset`, which sets the level to 0.
    for (int level = 0; level < progress->ActingLevel(); ++level) refund += progress->Skill.GetLevelUpPrice(level);
    progress->Reset();
  }
  AddPoints(refund);
}

void PlayerSkills::CompleteTutorial() {
  TutorialCompleted = true;
  Save(true);
}

}  // namespace SkillSystem
