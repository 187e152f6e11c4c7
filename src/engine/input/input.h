#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/signal.h"
#include "core/single.h"
#include "engine/input/gesture.h"

// The letters are there to be held, as by a developer's demo; typing comes as text.
enum class Key { Backspace, Delete, Left, Right, Up, Down, Home, End, Enter, Escape, Tab, BackTab, A, S, D, F, Space };

// What the window, or a script, reports. Positions are canvas pixels.
struct InputEvent {
  // A key goes down with `Key` and comes up with `KeyUp`.
  enum class Kind { Move, Press, Release, Wheel, Text, Composition, Key, KeyUp };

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
  // Down and not yet up again.
  static bool IsKeyHeld(Key key);

  // Who would hear a press at that point: null where it is covered, disabled or empty.
  static PointerTarget* PressTargetAt(Vec2 point);
  // The front-most widget that stops the pointer there, or null.
  static Widget* WidgetAt(Vec2 point);

  void Queue(InputEvent event) { queued_.push_back(std::move(event)); }
  void Dispatch();
  // Ends the running gesture without a click, and drops the events that wait.
  void CancelGesture();
  // The window has lost the keyboard, so no key comes up any more.
  void ReleaseKeys() { held_.clear(); }

  // For whoever has the keyboard focus: texts, compositions and keys, and each press before its target hears it.
  Signal<const InputEvent&> OnKeyboard;
  Signal<> OnPress;

 private:
  void Deliver(const InputEvent& event);

  std::vector<InputEvent> queued_;
  std::vector<InputEvent> due_;
  Gesture gesture_;
  std::set<Key> held_;
  bool wasPressed_ = false;
  bool wasReleased_ = false;
  bool wasCancelled_ = false;
};
