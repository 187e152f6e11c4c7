#pragma once

#include <filesystem>

#include "platform/database/database_value.h"

class LocalDatabase;

// What the operators of a hosted backend would do by hand: keep a season of the pass running under "season_pass",
// and the next one announced. Seasons follow each other without a gap from the template's first start on, each as
// long as the template says, and take their name from its themes in turn; so whatever the date, the node holds the
// season of that date and the one after it. Of its own seasons it keeps the one before the current one, and takes
// older ones away.
class LocalSeasons {
 public:
  // The template supplied with the build, or another one.
  explicit LocalSeasons(const std::filesystem::path& templateFile);

  void Install(LocalDatabase& database) const;

 private:
  DatabaseValue template_;
};
