#include "gamedata/save/persistence.h"

#include "core/log.h"
#include "gamedata/save/save_controller.h"

void Persistence::Guard(std::string_view owner, const Action& load) {
  try {
    load();
  } catch (const std::exception& error) {
    Log::Error("{} loading: {}", owner, error.what());
  }
}

std::optional<DateTime> Persistence::ReadDate(const std::optional<std::string>& text) {
  return text ? DateTime::Parse(*text) : std::nullopt;
}

std::optional<std::string> Persistence::WriteDate(std::optional<DateTime> date) {
  if (!date) return std::nullopt;
  return date->ToString();
}

void Persistence::LogLoad(std::string_view owner, bool isFromCloud) {
  Log::Info("[{}] Is Cloud Load: {}", owner, isFromCloud ? "True" : "False");
}

void Persistence::ScheduleUpload() { SaveController::ScheduleSave(); }
