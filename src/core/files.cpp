/*
 * Reads and writes whole files and reports failures as system_error with the path.
 * WriteFileAtomically fills a draft beside the target, renames it over the target and then tells
 * FileWrites, which can end the process at a chosen write. Folders finds the build from the
 * program's own location.
 */
#include "core/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <system_error>

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

[[noreturn]] void ThrowFileError(std::string_view verb, const std::filesystem::path& path, int error = errno) {
  throw std::system_error(error, std::generic_category(), fmt::format("Cannot {} {}", verb, path.string()));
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
  // fread returns 0 both at the end and on an error; ferror tells them apart.
  if (std::ferror(file.get())) ThrowFileError("read", path);
  return content;
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view content, bool durable) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  // In the same folder as the target, so that the rename stays within one file system and replaces
  // the file in one step.
  const std::string draft = path.string() + ".tmp";
  File file(std::fopen(draft.c_str(), "wb"), std::fclose);
  if (!file) ThrowFileError("write", path);
  // fwrite returns 0 for an empty item, so empty content is settled first.
  bool isComplete = content.empty() || std::fwrite(content.data(), content.size(), 1, file.get()) == 1;
  if (durable && isComplete) isComplete = std::fflush(file.get()) == 0 && ::fsync(::fileno(file.get())) == 0;
  // fclose comes first, so the file is closed even after a failed write; release keeps the File
  // from closing it again.
  if (std::fclose(file.release()) != 0 || !isComplete || std::rename(draft.c_str(), path.c_str()) != 0) {
    // Saved because remove may change errno.
    const int error = errno;
    std::remove(draft.c_str());
    ThrowFileError("write", path, error);
  }
  FileWrites::Count(path);
}

void SyncFolder(const std::filesystem::path& folder) {
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) ThrowFileError("write", folder);
  const bool isSynced = ::syncfs(descriptor) == 0 && ::fsync(descriptor) == 0;
  const int error = errno;
  ::close(descriptor);
  if (!isSynced) ThrowFileError("write", folder, error);
}

namespace {

std::atomic<long long> writesLeft{0};

}  // namespace

void FileWrites::StopAfter(long long count) { writesLeft = count; }

void FileWrites::Count(const std::filesystem::path& file) {
  // After StopAfter(2) the first write leaves 1 and returns; the second reaches 0 and goes on to
  // exit.
  if (writesLeft.load() <= 0 || --writesLeft > 0) return;
  // Unbuffered, so that it is the last thing the process says.
  const std::string line = fmt::format("Stopped after writing {}\n", file.string());
  [[maybe_unused]] const auto written = ::write(STDERR_FILENO, line.data(), line.size());
  std::_Exit(kStoppedStatus);
}

const std::filesystem::path& Folders::Build() {
  static const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
  return folder;
}
