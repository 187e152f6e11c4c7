#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The debug log. Errors also go to the standard error stream. It may be used from any thread.
class Log {
 public:
  enum class Level { Info, Warning, Error };

  template <class... Arguments>
  static void Info(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    Write(Level::Info, format, fmt::make_format_args(arguments...));
  }
  template <class... Arguments>
  static void Warning(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    Write(Level::Warning, format, fmt::make_format_args(arguments...));
  }
  template <class... Arguments>
  static void Error(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    Write(Level::Error, format, fmt::make_format_args(arguments...));
  }

 private:
  static void Write(Level level, fmt::string_view format, fmt::format_args arguments);
};

// While it exists, every line is also written to a file, whose size is bounded. One at a time.
class LogFile {
 public:
  explicit LogFile(const std::filesystem::path& path);
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;
  ~LogFile();
};

// Collects the lines logged while it exists, and keeps them off the standard error stream. One at a time.
class LogCapture {
 public:
  LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  ~LogCapture();

  std::vector<std::string> lines;
  std::vector<std::string> errors;
};
