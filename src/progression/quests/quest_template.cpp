#include "progression/quests/quest_template.h"

#include "battle/game.h"
#include "progression/crafting/crafting_controller.h"
#include "progression/crafting/crafting_database.h"
#include "shell/localization_manager.h"

namespace Quests {

namespace {

void ReplaceAll(std::string& text, std::string_view placeholder, const std::string& value) {
  for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at)) {
    text.replace(at, placeholder.size(), value);
    at += value.size();
  }
}

}  // namespace

const Crafting::Rune* Template::RewardRune() const {
  const Crafting::Database* database = Crafting::Controller::Database;
  return database ? database->GetRewardRune(Rune.Rarity, Rune.Number - 1) : nullptr;
}

std::string Template::DescribeAmount(const std::string& amount) const { return Describe({{"{MAX_AMOUNT}", amount}}); }

std::string Template::Describe(std::initializer_list<std::pair<std::string_view, std::string>> values) const {
  std::string text = LocalizationManager::GetTranslate(_descriptionKey);
  for (const auto& [placeholder, value] : values) ReplaceAll(text, placeholder, value);
  return text;
}

bool ModeFilteredTemplate::ModeMatches() const { return !_specificGameMode || Game::GameMode == _gameMode; }

}  // namespace Quests
