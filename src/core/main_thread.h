#pragma once

#include <functional>

// Carries answers from other threads to the main thread, where they run in order at the start of the next frame.
// Wrap an answer in `Owner::WhileAlive` (on the main thread) before handing it to whoever will post it.
class MainThread {
 public:
  // From any thread.
  static void Post(std::function<void()> work);

  // Runs what was posted before this call.
  static void RunPosted();
  static void DropPosted();
};
