#pragma once

#include <functional>
#include <type_traits>

// Puts class-wide variables back as they were when the program began, each time the application is torn down, so
// that one process can run the game many times. Define one beside the class's other definitions:
//
//   const ResetEachRun reset(Game::IsFrozen, Game::GameTime, Game::Player);
//
// Numbers, flags and pointers get their initial value back; anything else is emptied. Signals need no reset.
class ResetEachRun {
 public:
  template <class... Variables>
  explicit ResetEachRun(Variables&... variables) {
    (Remember(variables), ...);
  }

  static void ResetAll();

 private:
  template <class T>
  static void Remember(T& variable) {
    if constexpr (std::is_trivially_copyable_v<T>) {
      Add([&variable, initial = variable] { variable = initial; });
    } else {
      Add([&variable] { variable = T(); });
    }
  }

  static void Add(std::function<void()> reset);
};
