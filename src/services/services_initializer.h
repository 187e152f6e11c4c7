#pragma once

// Starts the platform services that the remote configuration relies on.
class ServicesInitializer {
 public:
  // Returns at once. Nobody waits for the outcome, and a failure is silent.
  static void Initialize();

 private:
  static constexpr const char* environment = "production";
};
