#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

// The files of one step of the game, written into one file before any of them is put in place, so that a stop at
// any moment leaves either all of a step or none of it: a start that finds a whole journal puts its files in place
// again, and one that finds a journal cut short drops it, since no file of its step was touched yet.
//
// The journal is text: a first line, then for each file its path, its length in bytes and its content, each on a line
// of its own, and last a line with the count of files and a digest of everything before it.
class SaveJournal {
 public:
  // Paths relative to the data folder, and the full content of each file.
  using Files = std::map<std::string, std::string, std::less<>>;

  static std::string Encode(const Files& files);
  // Nothing unless `text` is a whole journal.
  static std::optional<Files> Decode(const std::string& text);

  // Writes the journal and waits until the disk holds it. Throws when it cannot.
  static void Write(const std::filesystem::path& file, const Files& files);
};
