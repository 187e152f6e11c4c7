#include "gamedata/save/local_save_manager.h"

#include <unordered_map>

#include "core/data_folder.h"
#include "core/files.h"
#include "core/json.h"
#include "core/log.h"
#include "core/reset_each_run.h"
#include "gamedata/save/encryption_data.h"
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

// What a file held when this run last wrote or read it: the record's text, the key it was enciphered under and the
// file's bytes. A full save mostly repeats what the files already hold, and creating a draft and renaming it over the
// file is nearly all of a save's cost when the disk is busy, so a file whose record is the same is left alone.
struct Known {
  std::string text;
  std::string key;
  std::string iv;
  std::string content;

  bool IsOf(const std::string& recordText) const {
    return recordText == text && key == EncryptionData::Key && iv == EncryptionData::IV;
  }
};

// By the file's full path.
std::unordered_map<std::string, Known> known;
const ResetEachRun reset(known);

void Remember(const fs::path& file, std::string text, std::string content) {
  known.insert_or_assign(file.string(),
                         Known{std::move(text), EncryptionData::Key, EncryptionData::IV, std::move(content)});
}

// The memory is only a hint: the file itself must still hold those bytes, whole, for a write to be skipped, so that
// one deleted, cut short or replaced behind the game's back is written again.
bool HoldsAlready(const fs::path& file, const std::string& text) {
  const auto entry = known.find(file.string());
  if (entry == known.end() || !entry->second.IsOf(text)) return false;
  const std::string& content = entry->second.content;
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
    std::string text = WriteJson(type, record);
    if (HoldsAlready(file, text)) return;
    // Forgotten first: a write that fails may leave either content.
    known.erase(file.string());
    std::string content = StringExtensions::Encrypt(text);
    WriteFileAtomically(file, content);
    Remember(file, std::move(text), std::move(content));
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
    std::string text = StringExtensions::Decrypt(content);
    ReadJson(text, type, record, JsonRules::Saved);
    Remember(file, std::move(text), std::move(content));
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
