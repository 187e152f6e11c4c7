#pragma once

#include <string>
#include <string_view>

class HeadlessRun;

// Prints each change of the player's progress as it happens, frame by frame ("frame NUMBER", then "progress DIGEST"),
// and whether a match runs with the friendship points that the next start would pay if it never ended ("match RUNNING
// POINTS"), for as long as it lives.
class ProgressTracer {
 public:
  explicit ProgressTracer(HeadlessRun& game);
  ~ProgressTracer();
  ProgressTracer(const ProgressTracer&) = delete;
  ProgressTracer& operator=(const ProgressTracer&) = delete;

  // "done WHAT UTC": a step of the play has ended, at that moment of the game's clock.
  static void Done(std::string_view what);

 private:
  void Print();

  HeadlessRun& game_;
  std::string last_;
  std::string lastMatch_ = "0 0";
};
