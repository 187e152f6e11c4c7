#include "harness/profiles.h"

#include <fmt/format.h>

#include <stdexcept>

#include "harness/headless_run.h"

namespace {

// Has opened the game once and done nothing in it.
void Returning(HeadlessRun& run) { run.Wait(1); }

struct Profile {
  std::string_view name;
  void (*prepare)(HeadlessRun& run);
};

constexpr Profile kProfiles[] = {
    {"returning", Returning},
};

}  // namespace

std::vector<std::string> ProfileNames() {
  std::vector<std::string> names;
  for (const Profile& profile : kProfiles) names.emplace_back(profile.name);
  return names;
}

void ApplyProfile(std::string_view name, HeadlessRun& run) {
  for (const Profile& profile : kProfiles) {
    if (profile.name == name) return profile.prepare(run);
  }
  throw std::invalid_argument(fmt::format("There is no profile named {}", name));
}
