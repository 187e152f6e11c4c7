#pragma once

#include <filesystem>

#include "platform/database/database_value.h"

class LocalDatabase;

// What the operators of a hosted backend would set up by hand before the first player comes: the attendance bonus
// under "global_rewards". It is put there once in the life of a backend file, so a bonus that the operators remove
// or change stays as they left it.
class LocalGifts {
 public:
  // The bonus supplied with the build, or another one.
  explicit LocalGifts(const std::filesystem::path& bonusFile);

  void Install(LocalDatabase& database) const;

 private:
  DatabaseValue bonus_;
};
