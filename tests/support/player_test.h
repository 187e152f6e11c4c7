#pragma once

#include "core/json.h"
#include "gamedata/player_data.h"
#include "gamedata/save/local_save_manager.h"
#include "modifiers/skills/economic_modifiers.h"
#include "modifiers/skills/player_skills.h"
#include "modifiers/skills/skills_database.h"
#include "support/game_test.h"

// The whole game, for tests of the player's state and its rules.
class PlayerTest : public GameTest {
 protected:
  static PlayerDataValues& Values() { return PlayerData::InitDataValues; }

  // Starts the game again on a file that holds this record.
  template <class Record>
  void RestartWith(const Record& record, std::string_view path) {
    LocalSaveManager::EncodeAndSaveObject(record, path);
    Restart();
  }

  // Until the next start, a skill adds half to match coins and friendship points, and one game to both limits.
  static void LearnGenerosity() {
    PlayerData::Skills->Skills.front()->EffectModifier = std::make_shared<Generosity>();
    SkillSystem::SkillsDatabase::ClearCache();
  }

 private:
  struct Generosity final : SkillSystem::Effects::IEffectModifier,
                            SkillSystem::Effects::Economic::IEffectMatchCoinsRewardModifier,
                            SkillSystem::Effects::Economic::IEffectFriendshipPointsModifier,
                            SkillSystem::Effects::Economic::IEffectPveAndSoloGamesModifier {
    int GetCoinsReward(int coins) const override { return coins + coins / 2; }
    int GetPoints(int points) const override { return points + points / 2; }
    int GetGamesCount(int count) const override { return count + 1; }
  };
};
