#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Whole-file reads and writes. Both throw an error that names the file.
std::string ReadFile(const std::filesystem::path& path);
// Creates the folder when it is missing. A crash or a full disk leaves the file's old content. `durable` also waits
// until the content is on the disk itself, so that a power cut after the return keeps it.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view content, bool durable = false);
// Waits until the disk holds the folder's list of files, and every file of its file system that was written before:
// what was renamed into it is there after a power cut. Throws when it cannot.
void SyncFolder(const std::filesystem::path& folder);

// Every file that the game writes is counted here, whichever thread writes it, so that a trial can end the process
// right after the Nth write, as a power cut would: no destructor runs and nothing buffered is flushed.
class FileWrites {
 public:
  // The exit status of a process that was stopped so.
  static constexpr int kStoppedStatus = 86;
  // 0 never stops.
  static void StopAfter(long long count);
  // Called once a write has reached the file system, with the file it wrote.
  static void Count(const std::filesystem::path& file);
};

// Where the content supplied with the build lies.
class Folders {
 public:
  // The folder above the running program's: it holds the assets and what the build made from them.
  static const std::filesystem::path& Build();
  static std::filesystem::path Assets() { return Build() / "assets"; }
};
