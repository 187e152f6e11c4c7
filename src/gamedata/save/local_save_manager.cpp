#include "gamedata/save/local_save_manager.h"

#include "core/data_folder.h"
#include "core/files.h"
#include "core/json.h"
#include "core/log.h"
#include "core/reset_each_run.h"
#include "gamedata/save/string_extensions.h"

namespace {

namespace fs = std::filesystem;

fs::path FullPath(std::string_view path) {
  if (!DataFolder::Instance) throw std::logic_error("There is no data folder");
  return DataFolder::Instance->Path() / path;
}

// Earlier copies stay, and the same content is not kept twice however often the game starts on it. A file whose
// content cannot be had is moved out of the way instead.
void KeepCopy(const fs::path& file, const std::optional<std::string>& content) {
  for (int number = 1;; ++number) {
    const fs::path copy = fmt::format("{}.damaged-{}", file.string(), number);
    if (!fs::exists(copy)) return content ? WriteFileAtomically(copy, *content) : fs::rename(file, copy);
    if (content && fs::is_regular_file(copy) && fs::file_size(copy) == content->size() && ReadFile(copy) == *content) {
      return;
    }
  }
}

std::optional<std::string> TryRead(const fs::path& file) {
  try {
    return ReadFile(file);
  } catch (const std::system_error&) {
    return std::nullopt;
  }
}

}  // namespace

const ResetEachRun LocalSaveManager::reset_(HasFoundDamage, damaged_);

bool LocalSaveManager::Exists(std::string_view path) {
  std::error_code ignored;
  return fs::exists(FullPath(path), ignored);
}

void LocalSaveManager::KeepDamaged(std::string_view name, const std::string& content) {
  KeepCopy(FullPath(name), content);
}

void LocalSaveManager::Write(const TypeInfo& type, const void* record, std::string_view path) {
  try {
    WriteFileAtomically(FullPath(path), StringExtensions::Encrypt(WriteJson(type, record)));
    if (const auto found = damaged_.find(path); found != damaged_.end()) damaged_.erase(found);
  } catch (const std::exception& error) {
    Log::Error("Saving is not completed: {}", error.what());
  }
}

bool LocalSaveManager::Read(const TypeInfo& type, void* record, std::string_view path) {
  if (!Exists(path)) return false;
  try {
    ReadJson(StringExtensions::Decrypt(ReadFile(FullPath(path))), type, record, JsonRules::Saved);
    FitToRanges(type, record);
    return true;
  } catch (const std::exception& error) {
    Log::Error("Loading of object {} is not completed: {}", type.name, error.what());
  }
  HasFoundDamage = true;
  damaged_.emplace(path);
  OnDamageFound.Raise();
  try {
    KeepCopy(FullPath(path), TryRead(FullPath(path)));
  } catch (const std::exception& error) {
    Log::Error("No copy of the damaged file {} could be kept: {}", path, error.what());
  }
  return false;
}
