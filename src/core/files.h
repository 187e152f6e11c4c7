#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Whole-file reads and writes. Both throw an error that names the file.
std::string ReadFile(const std::filesystem::path& path);
// Creates the folder when it is missing. A crash or a full disk leaves the file's old content.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view content);

// Where the content supplied with the build lies.
class Folders {
 public:
  // The folder above the running program's: it holds the assets and what the build made from them.
  static const std::filesystem::path& Build();
  static std::filesystem::path Assets() { return Build() / "assets"; }
};
