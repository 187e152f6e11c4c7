/*
 * Runs coroutines whose waits span frames. `Restart` takes over a routine's frame, lists it in
 * `started` and runs it to its first wait. `Step` then counts the waits down and resumes what is
 * due, and `Sweep` destroys the frames of routines that have ended or lost their owner. Coroutines
 * that await one another form a chain, and the promise of its root holds the wait, the owner and
 * the run for all of them.
 */
#include "core/routine.h"

#include <array>
#include <vector>

#include "core/failure.h"
#include "core/owner.h"
#include "core/time.h"

namespace {

// Free lists of coroutine frames, by size.
class FrameStore {
 public:
  ~FrameStore() {
    // The link lies inside the block, so it is read before the block is freed.
    for (FreeFrame*& first : free_) {
      while (first) ::operator delete(std::exchange(first, first->next));
    }
  }

  void* Take(std::size_t size) {
    if (!IsRecycled(size)) return ::operator new(size);
    FreeFrame*& first = free_[size / kStep];
    // Blocks get the full size of their list, so that each fits any later request there: 200 bytes
    // use list 1 and get 256.
    return first ? std::exchange(first, first->next) : ::operator new((size / kStep + 1) * kStep);
  }

  void GiveBack(void* frame, std::size_t size) {
    if (!IsRecycled(size)) return ::operator delete(frame);
    FreeFrame*& first = free_[size / kStep];
    first = new (frame) FreeFrame{first};
  }

 private:
  struct FreeFrame {
    FreeFrame* next;
  };

  static constexpr std::size_t kStep = 128;
#ifdef MERGEHOLD_SANITIZE
  static constexpr std::size_t kLargest = 1;  // Recycling would hide a use after free from the sanitizer.
#else
  static constexpr std::size_t kLargest = 16 * kStep;
#endif
  static bool IsRecycled(std::size_t size) { return size < kLargest; }

  std::array<FreeFrame*, kLargest / kStep + 1> free_{};
};

FrameStore frameStore;
std::vector<Routine::promise_type*> started;

bool CountDown(Routine::Wait& wait) {
  // Sixty frames of a sixtieth of a second must make a second, whichever way the floats round.
  constexpr double kTolerance = 1e-5;
  using enum Routine::Wait::Kind;
  if (wait.kind == Condition) return wait.isMet(wait.condition);
  wait.secondsLeft -= wait.kind == RealTime ? Time::RealDelta() : Time::Delta();
  return wait.secondsLeft <= kTolerance;
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) { return frameStore.Take(size); }

void Routine::promise_type::operator delete(void* frame, std::size_t size) { frameStore.GiveBack(frame, size); }

void Routine::promise_type::unhandled_exception() const {
  // Ending the root's run ends the whole chain: `Return::await_suspend` then does not go back to
  // the caller.
  root->run.Release();
  Failures::ReportCurrent();
}

void Routine::promise_type::Suspend(const Wait& newWait) {
  // The innermost coroutine is the one to resume, while `Step` looks only at the root.
  root->innermost = Frame::from_promise(*this);
  root->wait = newWait;
  // `Step` skips this frame, so a new wait is not charged for time that passed before it began.
  root->waitingSinceFrame = Time::Frame();
}

std::coroutine_handle<> Routine::promise_type::Return::await_suspend(Frame frame) const noexcept {
  const promise_type& ended = frame.promise();
  if (ended.caller && Routines::IsRunning(*ended.root)) return ended.caller;
  ended.root->run.Release();
  return std::noop_coroutine();
}

Routine::Frame Routine::await_suspend(Frame caller) const {
  frame_.promise().root = caller.promise().root;
  frame_.promise().caller = caller;
  return frame_;
}

bool RoutineHandle::IsRunning() const { return run_.IsAlive() && Routines::IsRunning(*root_); }

RoutineHandle Routines::Start(const Owner& owner, Routine routine) {
  RoutineHandle handle;
  Restart(owner, std::move(routine), handle);
  return handle;
}

void Routines::Restart(const Owner& owner, Routine routine, RoutineHandle& running) {
  running.Stop();
  // The old routine has been stopped even when a dead owner keeps the new one from starting.
  if (!owner.CurrentLife().IsAlive()) return;
  const Routine::Frame frame = std::exchange(routine.frame_, {});
  Routine::promise_type& root = frame.promise();
  root.run = Life::Begin();
  root.owner = &owner;
  root.ownerLife = owner.CurrentLife();
  root.ownerEpoch = owner.routineEpoch_;
  started.push_back(&root);
  // The handle is set before the resume, so that the routine can already be stopped through it
  // during its first stretch.
  running.run_ = root.run;
  running.root_ = &root;
  frame.resume();
}

void Routines::Step() {
  // A resumed routine may start others and reallocate `started`, hence the index. The count taken
  // beforehand leaves newcomers to the next step.
  for (std::size_t i = 0, count = started.size(); i < count; ++i) {
    Routine::promise_type& root = *started[i];
    if (!IsRunning(root) || root.waitingSinceFrame == Time::Frame()) continue;
    bool isDue = false;
    if (!Failures::Contain([&] { isDue = CountDown(root.wait); })) root.run.Release();
    if (isDue) root.innermost.resume();
  }
}

void Routines::Sweep() {
  std::erase_if(started, [](Routine::promise_type* root) {
    if (IsRunning(*root)) return false;
    // The owner may have ended while the run was still alive. Releasing the run makes
    // `RoutineHandle::IsRunning` stop there instead of reading the destroyed root.
    root->run.Release();
    Routine::Frame::from_promise(*root).destroy();
    return true;
  });
}

void Routines::Clear() {
  for (Routine::promise_type* root : started) root->run.Release();
  Sweep();
}

bool Routines::IsRunning(const Routine::promise_type& root) {
  // `ownerLife` is tested before `owner` is dereferenced, because the owner may already be
  // destroyed.
  return root.run.IsAlive() && root.ownerLife.IsAlive() && root.owner->routineEpoch_ == root.ownerEpoch;
}
