#include "harness/profiles.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/preferences.h"
#include "harness/headless_run.h"

namespace {

// A guest who is past every tutorial, so the game opens on the main menu.
void Veteran(HeadlessRun& run) {
  Preferences::SetInt("AuthenticationMethod", 1);
  run.Frames();
}

struct Profile {
  std::string_view name;
  void (*prepare)(HeadlessRun& run);
};

constexpr Profile kProfiles[] = {
    {"veteran", Veteran},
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
