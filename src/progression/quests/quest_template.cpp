/*
 * Holds what the kinds of quest share: finding the reward rune, filling in the translated text and
 * checking the game mode.
 */
#include "progression/quests/quest_template.h"

#include "battle/game.h"
#include "progression/crafting/crafting_controller.h"
#include "progression/crafting/crafting_database.h"
#include "shell/localization_manager.h"

namespace Quests {

const Crafting::Rune* Template::RewardRune() const {
  const Crafting::Database* database = Crafting::Controller::Database;
  // Number counts from 1 and the database from 0, so Number 1 asks for index 0.
  return database ? database->GetRewardRune(Rune.Rarity, Rune.Number - 1) : nullptr;
}

std::string Template::DescribeAmount(const std::string& amount) const { return Describe({{"MAX_AMOUNT", amount}}); }

std::string Template::Describe(std::initializer_list<std::pair<std::string_view, std::string>> values) const {
  std::vector<LocalizationManager::Value> named;
  for (const auto& [name, value] : values) named.emplace_back(name, value);
  return LocalizationManager::Fill(LocalizationManager::GetTranslate(_descriptionKey), named);
}

// Without the filter each mode passes. Game::GameMode is read at the call, so events must be
// reported while their match's mode is still set.
bool ModeFilteredTemplate::ModeMatches() const { return !_specificGameMode || Game::GameMode == _gameMode; }

}  // namespace Quests
