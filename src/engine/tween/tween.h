#pragma once

#include <functional>

#include "core/color.h"
#include "core/math.h"
#include "core/signal.h"
#include "engine/tween/ease.h"

class Node;
struct TweenState;

// A change over frame time, from the value that its target has when the change begins:
//
//   Tween::Scale(window, 1, 0.5f).With(Ease::OutBack).OnComplete([this] { Focus(); });
//
// It belongs to its target and ends with the target's life, but runs on while the target is inactive. The default
// curve is `Ease::OutQuad`. This class only refers to the tween, and stays safe to use after it has ended.
class Tween {
 public:
  enum class Property { Position, Scale, Rotation, Color, Opacity, Other };
  enum class Looping { Restart, BackAndForth };
  static constexpr int kForever = -1;

  static Tween Move(Node& target, Vec2 position, float seconds);
  static Tween MoveInWorld(Node& target, Vec2 worldPosition, float seconds);
  static Tween Scale(Node& target, Vec2 scale, float seconds);
  static Tween Scale(Node& target, float scale, float seconds) { return Scale(target, Vec2(scale), seconds); }
  static Tween Rotate(Node& target, float degrees, float seconds);
  static Tween Tint(Node& target, Color color, float seconds);
  // The alpha of the node's own colour; it counts as `Property::Color`.
  static Tween Alpha(Node& target, float alpha, float seconds);
  // The opacity of the node together with its children.
  static Tween Fade(Node& target, float opacity, float seconds);
  static Tween Number(const Owner& owner, float from, float to, float seconds, std::function<void(float)> apply);
  static Tween After(const Owner& owner, float seconds, Action action);

  // Stops tweens where they are, without their completion callbacks.
  static void StopAll(const Owner& target);
  static void StopAll(const Owner& target, Property property);

  Tween& With(Ease ease);
  Tween& Delayed(float seconds);
  // Plays `count` times in all; going back counts as one.
  Tween& Looped(int count, Looping looping = Looping::BackAndForth);
  // The callback may use the target and whatever owns the target.
  Tween& OnComplete(Action action);

  void Stop();
  bool IsRunning() const;

  // Lets a routine wait for the tween to end.
  auto operator co_await() const {
    return Until([tween = *this] { return !tween.IsRunning(); });
  }

 private:
  friend class Sequence;
  friend class Tweens;

  TweenState* State() const { return life_.IsAlive() ? state_ : nullptr; }

  TweenState* state_ = nullptr;
  Life life_;
};

// Tweens, pauses and callbacks one after another. Build it in one go; stopping it stops all its parts.
//
//   Tween flash = Sequence(*this).Append(Tween::Alpha(cover, 1, 0.15f)).Wait(1).Call([this] { Hide(); });
class Sequence : public Tween {
 public:
  explicit Sequence(const Owner& owner);

  Sequence& Append(Tween tween);
  // Plays along with the part appended last.
  Sequence& Join(Tween tween);
  Sequence& Wait(float seconds);
  Sequence& Call(Action action);

 private:
  const Owner* owner_;
  float lastStart_ = 0;
  float length_ = 0;
};

// The scheduler of all tweens.
class Tweens {
 public:
  static void Step();
  // Recycles the tweens that have ended. Never call it from inside a tween's callback.
  static void Sweep();
  static void Clear();

 private:
  friend class Sequence;
  friend class Tween;

  static Tween Begin(const TweenState& start);
};
