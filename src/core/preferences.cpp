/*
 * Keeps settings in two maps, filled once by the constructor and written out whole by `Save` after
 * a change. The static methods work on `Instance`, so a `Preferences` object must exist before
 * they are called. Each setter erases the key from the other map, so that a key changing type
 * leaves no old value behind.
 */
#include "core/preferences.h"

#include "core/files.h"
#include "core/json.h"
#include "core/log.h"

Preferences::Preferences(std::filesystem::path file, Writer writer)
    : file_(std::move(file)), writer_(std::move(writer)) {
  // A missing file is no error: the maps stay empty and nothing is logged.
  if (!std::filesystem::exists(file_)) return;
  try {
    values_ = FromJson<Values>(ReadFile(file_));
  } catch (const std::exception& error) {
    Log::Error("[Preferences] {} cannot be read: {}", file_.string(), error.what());
  }
}

bool Preferences::HasKey(const std::string& key) {
  return Instance->values_.integers.contains(key) || Instance->values_.strings.contains(key);
}

int Preferences::GetInt(const std::string& key, int fallback) {
  const auto& integers = Instance->values_.integers;
  return integers.contains(key) ? integers.at(key) : fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
  const auto& strings = Instance->values_.strings;
  return strings.contains(key) ? strings.at(key) : fallback;
}

void Preferences::SetInt(const std::string& key, int value) {
  Instance->values_.strings.erase(key);
  Instance->values_.integers[key] = value;
  Instance->Save();
}

void Preferences::SetString(const std::string& key, const std::string& value) {
  Instance->values_.integers.erase(key);
  Instance->values_.strings[key] = value;
  Instance->Save();
}

void Preferences::DeleteKey(const std::string& key) {
  // Adding the counts makes both erases run, which `||` would not. Deleting an absent key writes
  // nothing.
  if (Instance->values_.integers.erase(key) + Instance->values_.strings.erase(key) > 0) Instance->Save();
}

void Preferences::Save() const {
  try {
    if (writer_) return writer_(ToJson(values_));
    WriteFileAtomically(file_, ToJson(values_));
  } catch (const std::exception& error) {
    // After a failed write the new value still holds in memory.
    Log::Error("[Preferences] {}", error.what());
  }
}
