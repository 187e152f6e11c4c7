/*
 * Queues what the window reports and hands it out once a frame, pointer events to the gesture and
 * keyboard events to a signal. The flags for pressed and released describe one dispatch, while
 * held keys last until their key-up or `ReleaseKeys`.
 */
#include "engine/input/input.h"

Vec2 Input::PointerPosition() { return Instance->gesture_.Position(); }

bool Input::IsPointerDown() { return Instance->gesture_.IsDown(); }

bool Input::WasPointerPressed() { return Instance->wasPressed_; }

bool Input::WasPointerReleased() { return Instance->wasReleased_; }

bool Input::IsKeyHeld(Key key) { return Instance->held_.contains(key); }

PointerTarget* Input::PressTargetAt(Vec2 point) {
  // A test of its own leaves the targets of the running gesture alone.
  HitTest test;
  test.Run(point);
  return test.PressTarget().Get();
}

Widget* Input::WidgetAt(Vec2 point) {
  HitTest test;
  test.Run(point);
  return test.Front();
}

void Input::Dispatch() {
  wasPressed_ = false;
  // Whoever asks each frame could not see a gesture end in the background.
  wasReleased_ = std::exchange(wasCancelled_, false);
  gesture_.DropDeafTargets();
  due_.clear();
  // Events that a handler queues meanwhile land in the other vector and wait for the next
  // dispatch, so the loop below is not disturbed.
  due_.swap(queued_);
  for (const InputEvent& event : due_) Deliver(event);
}

void Input::CancelGesture() {
  queued_.clear();
  wasCancelled_ |= gesture_.IsDown();
  gesture_.Cancel();
}

void Input::Deliver(const InputEvent& event) {
  switch (event.kind) {
    case InputEvent::Kind::Move: gesture_.MoveTo(event.position); break;
    case InputEvent::Kind::Press:
      // The release of the press before got lost.
      if (gesture_.IsDown()) gesture_.Cancel();
      // The gesture presses where the pointer is, so the move has to come first.
      gesture_.MoveTo(event.position);
      wasPressed_ = true;
      OnPress.Raise();
      gesture_.Press();
      break;
    case InputEvent::Kind::Release:
      gesture_.MoveTo(event.position);
      // Asked before `Release` clears the state; a release without a press does not count. A press
      // and release in one dispatch set both flags.
      wasReleased_ |= gesture_.IsDown();
      gesture_.Release();
      break;
    case InputEvent::Kind::Wheel:
      gesture_.MoveTo(event.position);
      gesture_.Wheel(event.notches);
      break;
    case InputEvent::Kind::Text:
    case InputEvent::Kind::Composition: OnKeyboard.Raise(event); break;
    case InputEvent::Kind::Key:
      // A repeated key-down changes nothing in the set but is still raised, and one key-up ends
      // the hold.
      held_.insert(event.key);
      OnKeyboard.Raise(event);
      break;
    case InputEvent::Kind::KeyUp: held_.erase(event.key); break;
  }
}
