/*
 * Draws nicknames from a list that is loaded on the first request. The list and the last index
 * drawn are shared by all callers.
 */
#include "battle/opponents/names.h"

#include <ranges>
#include <vector>

#include "core/files.h"
#include "core/random.h"
#include "core/record.h"
#include "core/reset_each_run.h"

namespace {

std::vector<std::string> names;
// No index equals -1, so the first draw is never repeated.
int lastIndex = -1;

const ResetEachRun reset(names, lastIndex);

}  // namespace

std::string Names::GetRandomName() {
  if (names.empty()) LoadNames();
  const int count = static_cast<int>(names.size());
  int index = 0;
  // Without the test on count, a list of one name would loop forever.
  do {
    index = Random::Rules().Range(0, count);
  } while (index == lastIndex && count > 1);
  lastIndex = index;
  return names[index];
}

void Names::LoadNames() { LoadNames(ReadFile(Folders::Assets() / "data/nicknames.txt")); }

void Names::LoadNames(std::string_view text) {
  names.clear();
  for (const auto line : std::views::split(text, '\n')) {
    const std::string name(line.begin(), line.end());
    // Only the end of a line is trimmed, including the carriage return of Windows files; leading
    // spaces stay.
    const std::size_t last = name.find_last_not_of(" \t\r");
    if (last != std::string::npos) names.push_back(name.substr(0, last + 1));
  }
  Require(!names.empty(), "Nicknames: the list is empty");
}
