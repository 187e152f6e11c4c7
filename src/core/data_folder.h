#pragma once

#include <filesystem>

#include "core/single.h"

// The application's private folder, held for the length of a run so that no second game writes into it.
class DataFolder : public Single<DataFolder> {
 public:
  // Under the user's XDG data folder.
  static std::filesystem::path DefaultFor(const std::filesystem::path& applicationName);

  // Creates the folder. Throws when it cannot be written or another game holds it.
  explicit DataFolder(std::filesystem::path path);
  ~DataFolder();

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
  int lock_ = -1;
};
