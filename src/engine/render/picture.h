#pragma once

#include <cstdint>
#include <string_view>

#include "core/math.h"

// A drawing in assets/art, named by its path without the ending: "cards/fire". It is a small value, cheap to copy,
// and needs no renderer. A root element with data-slice="30" marks a drawing that stretches as a nine-slice.
class Picture {
 public:
  // No picture.
  Picture() = default;
  // Throws when there is no such drawing. An empty name gives no picture.
  Picture(std::string_view name);
  Picture(const char* name) : Picture(std::string_view(name)) {}

  static Picture FromText(std::string_view name) { return name; }
  std::string_view ToText() const;

  explicit operator bool() const { return id_ != 0; }
  bool operator==(const Picture&) const = default;

  // The size of its view box, and the nine-slice inset in the same units (0 when it is not sliced).
  Vec2 Size() const;
  float Slice() const;
  std::uint32_t Id() const { return id_; }

 private:
  std::uint32_t id_ = 0;
};
