#pragma once

#include <filesystem>
#include <memory>

#include "platform/database/database_value.h"
#include "platform/local/stand_in.h"
#include "platform/reporting.h"

namespace spdlog {
class logger;
}

// Writes analytics, attribution and crash reports as JSON lines into the data folder; nothing leaves the machine.
// Reports made during an outage are lost.
class LocalReporting final : public Analytics, public Attribution, public CrashReporter, public StandIn {
 public:
  explicit LocalReporting(const std::filesystem::path& folder);

  void Report(const std::string& event, const Analytics::Parameters& parameters) override;
  void Report(const std::string& event, const Attribution::Parameters& parameters) override;
  void ReportException(const std::string& message) override;
  void Flush() override { analytics_.Flush(); }

 private:
  // A file of bounded size, opened by its first line. When it is full it replaces its one older copy.
  struct Journal {
    void Flush() const;

    std::filesystem::path path;
    std::shared_ptr<spdlog::logger> file;
  };

  void Append(Journal& journal, const std::string& event, std::vector<DatabaseValue::Child> parameters);

  Journal analytics_;
  Journal attribution_;
  Journal crashes_;
};
