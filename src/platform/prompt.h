#pragma once

#include "core/signal.h"

// A sheet that a real service would draw by itself. A stand-in has no screen, so it opens a prompt; the game draws it
// and passes on what the player does. With a real service the prompt is simply never opened.
template <class Subject>
class Prompt {
 public:
  bool IsOpen() const { return decide_ != nullptr; }

  // These two close it. They do nothing while it is closed.
  void Confirm() { Close(true); }
  void Cancel() { Close(false); }

  // For the stand-in, and only while it is closed.
  void Open(const Subject& subject, std::function<void(bool confirmed)> decide) {
    decide_ = std::move(decide);
    OnOpened.Raise(subject);
  }

  Signal<const Subject&> OnOpened;

 private:
  void Close(bool confirmed) {
    if (decide_) std::exchange(decide_, nullptr)(confirmed);
  }

  std::function<void(bool)> decide_;
};
