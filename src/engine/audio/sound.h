#pragma once

#include <filesystem>
#include <string_view>

// A rendered sound, named by its file in the build's audio folder without the ending. A small value, cheap to copy.
class Sound {
 public:
  // No sound: playing it does nothing.
  Sound() = default;
  // Throws when there is no such sound. An empty name gives no sound.
  Sound(std::string_view name);
  Sound(const char* name) : Sound(std::string_view(name)) {}

  static Sound FromText(std::string_view name) { return name; }
  std::string_view ToText() const;
  std::filesystem::path File() const;

  explicit operator bool() const { return id_ != 0; }
  bool operator==(const Sound&) const = default;

 private:
  unsigned id_ = 0;
};
