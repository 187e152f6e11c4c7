#pragma once

#include <string>
#include <string_view>

// The nicknames of generated participants, from assets/data/nicknames.txt.
class Names {
 public:
  // Never the same one twice in a row, unless there is only one.
  static std::string GetRandomName();

  static void LoadNames();
  // A name on each line; blank lines are dropped. A text without any throws.
  static void LoadNames(std::string_view text);
};
