#include "gamedata/save/local_save_manager.h"

#include <unordered_map>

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

// What each file held when this run last wrote or read it, by its full path. A full save mostly repeats what the
// files already hold, and creating a draft and renaming it over the file is nearly all of a save's cost when the disk
// is busy, so a file whose content is the same is left alone.
std::unordered_map<std::string, std::string> known;
const ResetEachRun reset(known);

// The memory is only a hint: the file itself must still hold the content, whole, for a write to be skipped, so that
// one deleted, cut short or replaced behind the game's back is written again.
bool HoldsAlready(const fs::path& file, const std::string& content) {
  const auto entry = known.find(file.string());
  if (entry == known.end() || entry->second != content) return false;
  std::error_code error;
  if (fs::file_size(file, error) != content.size() || error) return false;
  return TryRead(file) == content;
}

}  // namespace

bool LocalSaveManager::Exists(std::string_view path) {
  std::error_code ignored;
  return fs::exists(FullPath(path), ignored);
}

void LocalSaveManager::KeepDamaged(std::string_view name, const std::string& content) {
  KeepCopy(FullPath(name), content);
}

void LocalSaveManager::Write(const TypeInfo& type, const void* record, std::string_view path) {
  try {
    const fs::path file = FullPath(path);
    std::string content = StringExtensions::Encrypt(WriteJson(type, record));
    if (HoldsAlready(file, content)) return;
    // Forgotten first: a write that fails may leave either content.
    known.erase(file.string());
    WriteFileAtomically(file, content);
    known.insert_or_assign(file.string(), std::move(content));
  } catch (const std::exception& error) {
    Log::Error("Saving is not completed: {}", error.what());
  }
}

bool LocalSaveManager::Read(const TypeInfo& type, void* record, std::string_view path) {
  if (!Exists(path)) return false;
  const fs::path file = FullPath(path);
  known.erase(file.string());
  try {
    std::string content = ReadFile(file);
    ReadJson(StringExtensions::Decrypt(content), type, record, JsonRules::Saved);
    known.insert_or_assign(file.string(), std::move(content));
    return true;
  } catch (const std::exception& error) {
    Log::Error("Loading of object {} is not completed: {}", type.name, error.what());
  }
  try {
    KeepCopy(FullPath(path), TryRead(FullPath(path)));
  } catch (const std::exception& error) {
    Log::Error("No copy of the damaged file {} could be kept: {}", path, error.what());
  }
  return false;
}
