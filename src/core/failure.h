#pragma once

#include <string>
#include <vector>

// Failures do not travel between components: an exception that escapes one component's frame work is logged and the
// frame goes on. The tests and the development tools fail on any that was reported.
class Failures {
 public:
  // Runs `work` and tells whether it ended without an exception.
  template <class Work>
  static bool Contain(Work&& work) {
    try {
      work();
      return true;
    } catch (...) {
      ReportCurrent();
      return false;
    }
  }

  // Call it inside a catch block.
  static void ReportCurrent();
  // The first few messages reported since the last call.
  static std::vector<std::string> Take();
};
