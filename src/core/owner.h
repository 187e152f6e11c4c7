#pragma once

#include <cstdint>
#include <utility>

#include "core/handle.h"
#include "core/life.h"
#include "core/routine.h"

// Something that routines, tweens, signal connections and pending service answers belong to, and end with.
// Every scene component is one; a plain class derives from it or holds one.
class Owner {
 public:
  Owner() = default;
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;
  virtual ~Owner() { life_.Release(); }

  Life CurrentLife() const { return life_; }

  // Runs the routine at once up to its first wait, and from then on with the frames.
  RoutineHandle Start(Routine routine) { return Routines::Start(*this, std::move(routine)); }
  // Stops the routine that `running` refers to, if any, and starts another in its place.
  void Restart(RoutineHandle& running, Routine routine) { Routines::Restart(*this, std::move(routine), running); }
  void StopAllRoutines() { ++routineEpoch_; }

  // Wraps a callback that somebody else will keep, so that it does nothing once this life is over.
  template <class Callback>
  auto WhileAlive(Callback callback) const {
    return [life = life_, callback = std::move(callback)](auto&&... arguments) mutable {
      if (life.IsAlive()) callback(std::forward<decltype(arguments)>(arguments)...);
    };
  }

 protected:
  Life& MutableLife() { return life_; }

 private:
  friend class Routines;

  Life life_ = Life::Begin();
  std::uint32_t routineEpoch_ = 0;  // A routine runs only while this is what it was at the routine's start.
};
