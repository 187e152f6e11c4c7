/*
 * Loads the skill definitions, links them into a tree and answers for it during the game. For
 * battles it holds one `InGameSkills` for each participant, replaced as a match is prepared and
 * stopped, but not removed, when it ends. For the rest of the game it sorts the local player's
 * progresses by effect type on first request and keeps the lists until `ClearCache`.
 */
#include "modifiers/skills/skills_database.h"

#include <algorithm>

#include "battle/game.h"
#include "core/json.h"
#include "gamedata/player_data.h"
#include "modifiers/skills/in_game_skills.h"
#include "modifiers/skills/player_skills.h"
#include "modifiers/skills/skills_settings.h"

namespace SkillSystem {

void SkillsSettings::Validate() const {
  std::map<std::string_view, const SkillData*> unreached;
  for (const SkillData& skill : allSkills) {
    Require(unreached.emplace(skill.Id, &skill).second, "two skills have the id " + skill.Id);
  }
  for (std::vector<std::string> pending{skillTreeEntry}; !pending.empty();) {
    const std::string id = std::move(pending.back());
    pending.pop_back();
    // Taking the skill out of the map makes a second visit fail, so a shared child or a cycle is
    // reported and the loop ends. If the root has children a and b, and a also lists b, then b is
    // taken out first and is missing when a leads to it again.
    const auto reached = unreached.extract(id);
    Require(!reached.empty(), "the skill " + id + " is missing, or stands twice in the tree");
    const std::vector<std::string>& children = reached.mapped()->childrenSkills;
    Require(id == skillTreeEntry ? children.size() >= 2 : children.size() <= 1,
            "the root needs at least two children, and any other skill has at most one: " + id);
    pending.insert(pending.end(), children.begin(), children.end());
  }
  if (!unreached.empty()) Require(false, "the skill " + unreached.begin()->second->Id + " is not in the tree");
}

SkillsDatabase::SkillsDatabase() : settings_(std::make_unique<SkillsSettings>(LoadAsset<SkillsSettings>("skills"))) {
  for (SkillData& skill : settings_->allSkills) {
    allSkills_.push_back(&skill);
    for (const std::string& id : skill.childrenSkills) {
      // Relies on the rule in `Validate` that each child id names a listed skill. The links point
      // into `allSkills`, which must not be resized after this.
      skill.AddChild(*std::ranges::find(settings_->allSkills, id, &ISkill::Id));
    }
  }
  Game::GamePreparingStarted.Connect(*this, &SkillsDatabase::OnGamePreparingStarted);
  Game::OnGameEnded.Connect(*this, &SkillsDatabase::OnGameEnded);
}

SkillsDatabase::~SkillsDatabase() = default;

const ISkill* SkillsDatabase::SkillTreeEntry() { return GetSkillById(Settings().skillTreeEntry); }

const ISkill* SkillsDatabase::GetSkillById(std::string_view id) {
  const auto found = std::ranges::find(AllSkills(), id, &ISkill::Id);
  return found == AllSkills().end() ? nullptr : *found;
}

InGameSkills& SkillsDatabase::InGameSkillsOf(Player& participant) {
  // A reference to the map's slot, not to its content: `SetSkills` fills that same slot, so the
  // return below sees the new object.
  const auto& skills = Instance->inGameSkills_[&participant];
  if (!skills) Instance->SetSkills(participant, {});
  return *skills;
}

void SkillsDatabase::SetEnemySkills(const SkillProgresses& progresses) {
  Instance->SetSkills(*Game::Enemy, progresses);
}

void SkillsDatabase::SetPlayerSkills(const SkillProgresses& progresses) {
  Instance->SetSkills(*Game::Player, progresses);
}

const SkillProgresses& SkillsDatabase::PlayerProgresses(std::type_index type, bool (*matches)(const ISkillProgress&)) {
  static const SkillProgresses none;
  if (!Instance || !PlayerData::Skills) return none;
  // An empty result is stored too, so a type that no skill has is also searched for only once.
  const auto [entry, isNew] = Instance->_progressesByType.try_emplace(type);
  if (isNew) {
    for (const auto& progress : PlayerData::Skills->Skills) {
      if (matches(*progress)) entry->second.push_back(progress);
    }
  }
  return entry->second;
}

void SkillsDatabase::OnGamePreparingStarted() {
  if (settings_->blockSkillsInitializationOnGameStart) return;
  // In equality mode the player gets an empty list and so plays with neutral values.
  SetSkills(*Game::Player, Game::IsEqualityMode() ? SkillProgresses() : PlayerData::Skills->Skills);
  // Clears the opponent's skills, so `SetEnemySkills` has to be called after this handler to have
  // an effect.
  SetSkills(*Game::Enemy, {});
}

void SkillsDatabase::OnGameEnded() {
  for (const auto& [participant, skills] : inGameSkills_) skills->OnGameEnd();
}

void SkillsDatabase::SetSkills(Player& participant, const SkillProgresses& progresses) {
  // The new set is built before the old one is destroyed, whose destructor stops its mana routine.
  // References to the old set end here.
  inGameSkills_[&participant] = std::make_unique<InGameSkills>(*this, participant, progresses);
}

}  // namespace SkillSystem
