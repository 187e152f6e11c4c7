#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "core/signal.h"

// A thread for the slow part of a stand-in's work, started when it is first needed. Jobs run in order; each gives
// back what remains to be done on the main thread, which is to send its answer.
class Worker {
 public:
  // A job must not throw. Its token tells it when the run is ending.
  using Job = std::function<Action(std::stop_token)>;

  void Run(Job job);
  void WaitUntilIdle();
  // Runs what the finished jobs gave back.
  void SendAnswers();

 private:
  void Work(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::deque<Job> jobs_;  // The running one too.
  std::vector<Action> answers_;
  int unanswered_ = 0;   // The main thread's own count, so that an idle frame takes no lock.
  std::jthread thread_;  // Last, so that it finishes its jobs before the rest is destroyed.
};
