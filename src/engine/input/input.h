#pragma once

#include <string>
#include <vector>

#include "core/signal.h"
#include "core/single.h"
#include "engine/input/gesture.h"

enum class Key { Backspace, Delete, Left, Right, Up, Down, Home, End, Enter, Escape, Tab, BackTab, Space };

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

  // Who would hear a press at that point: null where it is covered, disabled or empty.
  static PointerTarget* PressTargetAt(Vec2 point);
  // The front-most widget that stops the pointer there, or null.
  static Widget* WidgetAt(Vec2 point);

  void Queue(InputEvent event) { queued_.push_back(std::move(event)); }
  void Dispatch();
  // Ends the running gesture without a click, and drops the events that wait.
  void CancelGesture();

  // For whoever has the keyboard focus: texts, compositions and keys, and each press before its target hears it.
  Signal<const InputEvent&> OnKeyboard;
  Signal<> OnPress;

 private:
  void Deliver(const InputEvent& event);

  std::vector<InputEvent> queued_;
  std::vector<InputEvent> due_;
  Gesture gesture_;
  bool wasPressed_ = false;
  bool wasReleased_ = false;
  bool wasCancelled_ = false;
};
