#pragma once

#include <string>
#include <vector>

#include "core/single.h"
#include "engine/input/pointer_target.h"

enum class Key { Backspace, Delete, Left, Right, Up, Down, Home, End, Enter, Escape, Tab, BackTab };

// What the window, or a script, reports. Positions are canvas pixels.
struct InputEvent {
  enum class Kind { Move, Press, Release, Wheel, Text, Composition, Key };

  Kind kind = Kind::Move;
  Vec2 position;
  float notches = 0;
  // UTF-8: typed or pasted text, or what an input method is still composing.
  std::string text;
  Key key = Key::Enter;
};

// The one pointer, mouse or touch, and the keyboard. It hands the frame's events to widgets and, where no widget
// blocks the pointer, to the world's colliders. Components that would rather ask each frame can do so too.
class Input : public Single<Input> {
 public:
  static Vec2 PointerPosition();
  static bool IsPointerDown();
  // In this frame.
  static bool WasPointerPressed();
  static bool WasPointerReleased();

  void Queue(InputEvent event) { queued_.push_back(std::move(event)); }
  void Dispatch();

 private:
  std::vector<InputEvent> queued_;
};
