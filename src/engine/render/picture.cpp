/*
 * Turns picture names into small ids by way of one process-wide catalogue. The first use of a name
 * reads the size and the slice inset from the SVG text, and later uses only look the id up. The
 * accessors index the same catalogue by id, so its entries must be neither removed nor reordered.
 */
#include "engine/render/picture.h"

#include <fmt/format.h>

#include <cstdlib>
#include <deque>
#include <stdexcept>
#include <unordered_map>

#include "core/files.h"

namespace {

struct Drawing {
  std::string name;
  Vec2 size;
  float slice = 0;
};

// Drawings never change while the program runs, so the catalogue outlives any one run of the game.
struct Catalogue {
  // Id 0 is the blank drawing that stands for no picture. The keys of `ids` are views of the names
  // stored here, which stay valid because a deque leaves its elements in place as it grows at the
  // end.
  std::deque<Drawing> drawings{Drawing()};
  std::unordered_map<std::string_view, std::uint32_t> ids{{"", 0}};
};

Catalogue& TheCatalogue() {
  static Catalogue catalogue;
  return catalogue;
}

// The number at `index` in an attribute of the root element, or 0.
float NumberIn(const std::string& svg, std::string_view attribute, int index) {
  const std::size_t start = svg.find(attribute);
  if (start > svg.find('>', svg.find("<svg"))) return 0;
  char* next = const_cast<char*>(svg.c_str()) + start + attribute.size();
  float number = 0;
  for (int i = 0; i <= index; ++i) number = std::strtof(next, &next);
  return number;
}

Drawing ReadDrawing(std::string_view name) {
  const std::string file = fmt::format("art/{}.svg", name);
  if (name.find("..") != std::string_view::npos || !std::filesystem::exists(Folders::Assets() / file)) {
    throw std::invalid_argument("there is no picture assets/" + file);
  }
  const std::string svg = ReadFile(Folders::Assets() / file);
  // For viewBox="0 0 120 80", indices 2 and 3 give 120 and 80.
  const Vec2 size(NumberIn(svg, "viewBox=\"", 2), NumberIn(svg, "viewBox=\"", 3));
  if (size.x <= 0 || size.y <= 0) throw std::invalid_argument(fmt::format("assets/{} has no view box", file));
  return {std::string(name), size, NumberIn(svg, "data-slice=\"", 0)};
}

}  // namespace

Picture::Picture(std::string_view name) {
  auto& [drawings, ids] = TheCatalogue();
  if (!ids.contains(name)) {
    // A throw from `ReadDrawing` comes before anything is stored, so a bad name leaves no entry.
    drawings.push_back(ReadDrawing(name));
    ids.emplace(drawings.back().name, drawings.size() - 1);
  }
  id_ = ids.at(name);
}

std::string_view Picture::ToText() const { return TheCatalogue().drawings[id_].name; }

Vec2 Picture::Size() const { return TheCatalogue().drawings[id_].size; }

float Picture::Slice() const { return TheCatalogue().drawings[id_].slice; }
