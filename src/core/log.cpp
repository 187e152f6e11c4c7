/*
 * Formats each log line and sends it to a rotating file, to a capture that collects lines, or, for
 * errors without a capture, to stderr. LogFile and LogCapture install their destination when
 * constructed and remove it when destroyed; one mutex guards both destinations and the writing.
 */
#include "core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <mutex>
#include <optional>

namespace {

constexpr std::size_t kLargestFile = 1 << 20;
constexpr std::size_t kOlderFilesKept = 1;

std::mutex mutex;
std::optional<spdlog::logger> file;
LogCapture* capture = nullptr;

spdlog::level::level_enum ToSpdlog(Log::Level level) {
  if (level == Log::Level::Info) return spdlog::level::info;
  return level == Log::Level::Warning ? spdlog::level::warn : spdlog::level::err;
}

}  // namespace

LogFile::LogFile(const std::filesystem::path& path) {
  const std::scoped_lock lock(mutex);
  // The single-threaded sink suffices because each use of the logger holds the mutex.
  file.emplace("", std::make_shared<spdlog::sinks::rotating_file_sink_st>(path, kLargestFile, kOlderFilesKept));
  file->flush_on(spdlog::level::info);
}

LogFile::~LogFile() {
  const std::scoped_lock lock(mutex);
  file.reset();
}

void Log::Write(Level level, fmt::string_view format, fmt::format_args arguments) {
  // Formatted before the lock is taken, so an argument's formatter that itself logs cannot
  // deadlock on the mutex.
  fmt::memory_buffer buffer;
  fmt::vformat_to(fmt::appender(buffer), format, arguments);
  const std::string_view line(buffer.data(), buffer.size());

  const std::scoped_lock lock(mutex);
  if (file) file->log(ToSpdlog(level), line);
  if (capture) {
    capture->lines.emplace_back(line);
    if (level == Level::Error) capture->errors.emplace_back(line);
  } else if (level == Level::Error) {
    fmt::print(stderr, "{}\n", line);
  }
}

LogCapture::LogCapture() {
  const std::scoped_lock lock(mutex);
  capture = this;
}

LogCapture::~LogCapture() {
  const std::scoped_lock lock(mutex);
  capture = nullptr;
}
