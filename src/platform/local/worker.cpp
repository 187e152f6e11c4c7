/*
 * Passes jobs from the main thread to one worker thread and their answers back, both queues under
 * one mutex. `unanswered_` is touched only by the calling side, so it needs no lock.
 */
#include "platform/local/worker.h"

void Worker::Run(Job job) {
  if (!thread_.joinable()) thread_ = std::jthread([this](const std::stop_token& stop) { Work(stop); });
  ++unanswered_;
  const std::scoped_lock lock(mutex_);
  jobs_.push_back(std::move(job));
  changed_.notify_all();
}

void Worker::WaitUntilIdle() {
  if (unanswered_ == 0) return;
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return jobs_.empty(); });
}

void Worker::SendAnswers() {
  if (unanswered_ == 0) return;
  std::unique_lock lock(mutex_);
  // Taken out under the lock but run without it, for an answer may call `Run`, which locks the
  // same mutex.
  const std::vector<Action> answers = std::exchange(answers_, {});
  lock.unlock();
  unanswered_ -= static_cast<int>(answers.size());
  for (const Action& answer : answers) answer();
}

void Worker::Work(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  // After a stop request the wait still returns true while jobs are left, so the queue is drained
  // before the thread ends.
  while (changed_.wait(lock, stop, [this] { return !jobs_.empty(); })) {
    const Job job = std::move(jobs_.front());
    lock.unlock();
    Action answer = job(stop);
    lock.lock();
    answers_.push_back(std::move(answer));
    // Removed only after its answer is stored, so an empty queue tells `WaitUntilIdle` that all
    // answers are ready.
    jobs_.pop_front();
    changed_.notify_all();
  }
}
