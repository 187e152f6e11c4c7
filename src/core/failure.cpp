/*
 * Logs the exception being handled and keeps the first messages until Take empties the list.
 */
#include "core/failure.h"

#include <exception>
#include <utility>

#include "core/log.h"

namespace {

constexpr std::size_t kMostKept = 16;
std::vector<std::string> reported;

}  // namespace

void Failures::ReportCurrent() {
  std::string message = "An unknown exception";
  try {
    // Rethrowing recovers the exception's type; with no exception in flight it would terminate the
    // program.
    throw;
  } catch (const std::exception& error) {
    message = error.what();
  } catch (...) {
  }
  Log::Error("[Failure] {}", message);
  if (reported.size() < kMostKept) reported.push_back(std::move(message));
}

std::vector<std::string> Failures::Take() { return std::exchange(reported, {}); }
