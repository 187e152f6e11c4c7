/*
 * Chooses and creates the game's data folder, and holds a lock on a file in it for as long as the
 * object lives.
 */
#include "core/data_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

std::filesystem::path DataFolder::DefaultFor(const std::filesystem::path& applicationName) {
  // A relative XDG_DATA_HOME is ignored, as the XDG standard asks.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return data / applicationName;
  if (const char* home = std::getenv("HOME"); home && *home) return home / (".local/share" / applicationName);
  return applicationName;
}

DataFolder::DataFolder(std::filesystem::path path) : path_(std::move(path)) {
  std::error_code error;
  std::filesystem::create_directories(path_, error);
  if (!error && access(path_.c_str(), W_OK) == 0) {
    lock_ = open((path_ / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  }
  if (lock_ < 0) {
    throw std::system_error(error ? error : std::error_code(errno, std::generic_category()),
                            "Cannot write to the data folder " + path_.string());
  }
  // LOCK_NB makes a taken lock fail at once instead of waiting. The system drops the lock if the
  // process dies.
  if (flock(lock_, LOCK_EX | LOCK_NB) != 0) {
    // The destructor does not run when a constructor throws.
    close(lock_);
    throw std::runtime_error(fmt::format("Another game is already using the data folder {}", path_.string()));
  }
}

DataFolder::~DataFolder() { close(lock_); }
