#pragma once

#include <map>
#include <string>
#include <variant>

// The three services that the game only tells things. None of them answers, and none of them throws.

// Usage events with typed parameters.
class Analytics {
 public:
  using Parameters = std::map<std::string, std::variant<int, float, bool, std::string>>;

  virtual ~Analytics() = default;

  virtual void Report(const std::string& event, const Parameters& parameters = {}) = 0;
  virtual void Flush() = 0;
};

// Marketing events with text parameters.
class Attribution {
 public:
  using Parameters = std::map<std::string, std::string>;

  virtual ~Attribution() = default;

  virtual void Report(const std::string& event, const Parameters& parameters = {}) = 0;
};

// Exceptions that the game caught and lived through.
class CrashReporter {
 public:
  virtual ~CrashReporter() = default;

  virtual void ReportException(const std::string& message) = 0;
};
