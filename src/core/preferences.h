#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "core/record.h"
#include "core/single.h"

// The run's store of small settings: integers and strings by key. Every change is written at once, atomically, or
// handed whole to the writer given, which may hold it back to write it together with other files.
// A key holds one value; reading it as the other type gives the fallback.
class Preferences : public Single<Preferences> {
 public:
  // Takes the file's whole new content. Never throws.
  using Writer = std::function<void(std::string content)>;

  // An unreadable file is logged and counts as empty.
  explicit Preferences(std::filesystem::path file, Writer writer = {});

  static bool HasKey(const std::string& key);
  static int GetInt(const std::string& key, int fallback = 0);
  static std::string GetString(const std::string& key, const std::string& fallback = "");
  static void SetInt(const std::string& key, int value);
  static void SetString(const std::string& key, const std::string& value);
  static void DeleteKey(const std::string& key);

 private:
  struct Values {
    std::map<std::string, int> integers;
    std::map<std::string, std::string> strings;

    RECORD(Values, integers, strings)
  };

  void Save() const;

  std::filesystem::path file_;
  Writer writer_;
  Values values_;
};
