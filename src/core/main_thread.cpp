/*
 * Queues callbacks under a mutex and hands them over as one batch, to be run or discarded.
 */
#include "core/main_thread.h"

#include <mutex>
#include <utility>
#include <vector>

#include "core/failure.h"

namespace {

std::mutex mutex;
std::vector<std::function<void()>> posted;

std::vector<std::function<void()>> TakePosted() {
  const std::scoped_lock lock(mutex);
  // Callbacks run after the lock is released, so they may post more, which waits for the next
  // batch.
  return std::exchange(posted, {});
}

}  // namespace

void MainThread::Post(std::function<void()> work) {
  const std::scoped_lock lock(mutex);
  posted.push_back(std::move(work));
}

void MainThread::RunPosted() {
  for (const auto& work : TakePosted()) Failures::Contain(work);
}

void MainThread::DropPosted() { TakePosted(); }
