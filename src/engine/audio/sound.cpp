/*
 * Maps each sound name to an index into a shared catalogue, checking that its file exists only
 * when the name is first used.
 */
#include "engine/audio/sound.h"

#include <fmt/format.h>

#include <deque>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "core/files.h"

namespace {

// Sounds never change while the program runs, so the catalogue outlives any one run of the game.
struct Catalogue {
  // A deque, because appending leaves existing strings in place: the keys of `ids` and the views
  // from `ToText` point into them.
  std::deque<std::string> names{""};
  std::unordered_map<std::string_view, unsigned> ids{{"", 0}};
};

Catalogue& TheCatalogue() {
  static Catalogue catalogue;
  return catalogue;
}

std::filesystem::path FileOf(std::string_view name) { return Folders::Build() / fmt::format("audio/{}.wav", name); }

}  // namespace

Sound::Sound(std::string_view name) {
  auto& [names, ids] = TheCatalogue();
  if (!ids.contains(name)) {
    if (name.find('/') != std::string_view::npos || !std::filesystem::exists(FileOf(name))) {
      throw std::invalid_argument(fmt::format("there is no sound \"{}\" in assets/audio", name));
    }
    names.emplace_back(name);
    // The key must view the stored copy, as the caller's text may not last.
    ids.emplace(names.back(), names.size() - 1);
  }
  id_ = ids.at(name);
}

std::string_view Sound::ToText() const { return TheCatalogue().names[id_]; }

std::filesystem::path Sound::File() const { return FileOf(ToText()); }
