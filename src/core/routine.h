#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "core/life.h"

class Owner;

// Timed logic that reads top to bottom: a coroutine which an `Owner` starts and which ends with that owner.
//
//   Routine Door::Open() {
//     co_await Seconds(0.5f);
//     co_await Until([this] { return unlocked_; });
//     co_await Swing();  // Another routine.
//   }
//
// Take parameters by value: a reference may be gone after the first wait. For the same reason a lambda with captures
// must not be a routine. g++ 12 miscompiles temporaries that own memory inside a `co_await` expression, so build
// strings, vectors and callbacks in a named local first.
class [[nodiscard]] Routine {
 public:
  // What a suspended routine is waiting for.
  struct Wait {
    enum class Kind : std::uint8_t { FrameTime, RealTime, Condition };
    Kind kind = Kind::FrameTime;
    double secondsLeft = 0;
    bool (*isMet)(const void* condition) = nullptr;
    const void* condition = nullptr;
  };

  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    // Hands control back to the routine that awaited this one, if any.
    struct Return : std::suspend_always {
      std::coroutine_handle<> await_suspend(Frame frame) const noexcept;
    };

    // Frames are recycled, so a routine costs no allocation once the game is warm.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size);

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    Return final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() const;

    void Suspend(const Wait& wait);

    promise_type* root = this;  // The routine that was started; the others were awaited.
    Frame caller;

    // Kept on the root only.
    Frame innermost;
    Wait wait;
    std::int64_t waitingSinceFrame = 0;
    Life run;
    Life ownerLife;
    const Owner* owner = nullptr;
    std::uint32_t ownerEpoch = 0;
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  bool await_ready() const { return false; }
  Frame await_suspend(Frame caller) const;
  void await_resume() const {}

 private:
  friend class Routines;

  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

// Refers to a started routine. It stays safe to use after the routine has ended.
class RoutineHandle {
 public:
  bool IsRunning() const;
  // A routine that stops itself runs on to its next wait, and no further.
  void Stop() { run_.Release(); }

 private:
  friend class Routines;

  Life run_;
  const Routine::promise_type* root_ = nullptr;
};

// Waits for frame time to pass, and at least until the next frame.
class Seconds : public std::suspend_always {
 public:
  explicit Seconds(float seconds) : seconds_(seconds) {}
  void await_suspend(Routine::Frame frame) const { frame.promise().Suspend({.secondsLeft = seconds_}); }

 private:
  float seconds_;
};

inline Seconds NextFrame() { return Seconds(0); }

// Waits for real time to pass, which goes on while the game is in the background.
class RealMilliseconds : public std::suspend_always {
 public:
  explicit RealMilliseconds(int milliseconds) : seconds_(milliseconds / 1000.0) {}
  void await_suspend(Routine::Frame frame) const {
    frame.promise().Suspend({.kind = Routine::Wait::Kind::RealTime, .secondsLeft = seconds_});
  }

 private:
  double seconds_;
};

// Waits until a condition holds, testing it once a frame. It does not wait at all when the condition holds already.
template <class Condition>
class Until : public std::suspend_always {
  static_assert(std::is_trivially_copyable_v<Condition>, "g++ 12 miscompiles owning captures inside co_await");

 public:
  explicit Until(Condition condition) : condition_(condition) {}
  bool await_ready() const { return condition_(); }
  void await_suspend(Routine::Frame frame) const {
    const auto isMet = [](const void* condition) -> bool { return (*static_cast<const Condition*>(condition))(); };
    frame.promise().Suspend({.kind = Routine::Wait::Kind::Condition, .isMet = isMet, .condition = &condition_});
  }

 private:
  Condition condition_;
};

// The scheduler of all routines. Game code reaches it through `Owner`.
class Routines {
 public:
  static RoutineHandle Start(const Owner& owner, Routine routine);
  static void Restart(const Owner& owner, Routine routine, RoutineHandle& running);

  // Resumes, in the order in which they started, the routines whose wait is over.
  static void Step();
  // Frees the routines that have ended or were stopped. Never call it from inside a routine.
  static void Sweep();
  static void Clear();

  static bool IsRunning(const Routine::promise_type& root);
};
