#pragma once

#include <ostream>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"

inline void PrintTo(const Rect& rect, std::ostream* out) {
  *out << rect.Size().x << 'x' << rect.Size().y << " at " << rect.min.x << ',' << rect.min.y;
}

// An empty canvas and a pointer. Each event takes one frame.
class WidgetTest : public EngineTest {
 protected:
  static Rect Box(float x, float y, float width, float height) { return {{x, y}, {x + width, y + height}}; }

  void Send(InputEvent event) {
    Input::Instance->Queue(std::move(event));
    Frames();
  }
  void Press(Vec2 at) { Send({InputEvent::Kind::Press, at}); }
  void Move(Vec2 to) { Send({InputEvent::Kind::Move, to}); }
  void Release(Vec2 at) { Send({InputEvent::Kind::Release, at}); }
  void Tap(Vec2 at) {
    Press(at);
    Release(at);
  }
  void Tap(const Widget& widget) { Tap(widget.CanvasRect().Center()); }
  // Holds still before it lets go, so that nothing glides on.
  void Drag(Vec2 from, Vec2 to) {
    Press(from);
    Move(to);
    Wait(0.5f);
    Release(to);
  }

  Canvas& canvas = root.Add<Canvas>();
};
