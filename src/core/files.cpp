#include "core/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <stdio.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

[[noreturn]] void ThrowFileError(std::string_view verb, const std::filesystem::path& path, int error = errno) {
  throw std::system_error(error, std::generic_category(), fmt::format("Cannot {} {}", verb, path.string()));
}

// The error of the write that failed, or 0.
int WriteWhole(int file, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = ::write(file, content.data(), content.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return written < 0 ? errno : EIO;
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

}  // namespace

std::string ReadFile(const std::filesystem::path& path) {
  const File file(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file) ThrowFileError("read", path);
  std::string content;
  std::array<char, 16384> block;
  while (const std::size_t count = std::fread(block.data(), 1, block.size(), file.get())) {
    content.append(block.data(), count);
  }
  if (std::ferror(file.get())) ThrowFileError("read", path);
  return content;
}

// The draft is swapped in rather than renamed over the old file: ext4 writes a file's blocks out there and then when it
// replaces another by a rename, which costs a save more than all the rest of its work, while an exchange is left to
// the usual write-back. Either way a killed game finds the old content or the new one, never a mix.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view content) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  const std::string draft = path.string() + ".tmp";
  std::remove(draft.c_str());  // What a game killed in the middle of a save left.
  const int file = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (file < 0) ThrowFileError("write", path);
  int error = WriteWhole(file, content);
  if (::close(file) != 0 && error == 0) error = errno;
  if (error == 0 && ::renameat2(AT_FDCWD, draft.c_str(), AT_FDCWD, path.c_str(), RENAME_EXCHANGE) == 0) {
    std::remove(draft.c_str());
    return;
  }
  // Unless the write failed, there is nothing to exchange with yet or the file system cannot exchange.
  if (error == 0 && std::rename(draft.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    std::remove(draft.c_str());
    ThrowFileError("write", path, error);
  }
}

const std::filesystem::path& Folders::Build() {
  static const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
  return folder;
}
