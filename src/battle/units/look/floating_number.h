#pragma once

#include "engine/scene/node.h"
#include "engine/text/text_layout.h"

// A number that pops up on the field, rises and fades. It comes from a pool and goes back by itself.
class FloatingNumber : public Node {
 public:
  // Ends it within a moment, to make room for newer ones.
  void Hurry();
  // Ends it now, for there is no room to show it.
  void Drop();
  long long Value() const { return value_; }
  // Where it is drawn, in the world, its icon included; empty while it waits unseen or once it has been dropped.
  virtual Rect Bounds() const;
  // Raises it clear of what it would cover. One raised far from where it rose is hurried away, for it no longer
  // tells whose it is.
  void Lift(float distance);
  // Moves it aside, out of the way of something it must not cover; it drifts no further that way.
  void Shift(Vec2 offset);
  // Older numbers keep their places and newer ones make room.
  float Age() const { return alive_; }

  void Draw(Painter& painter) const override;

 protected:
  // It waits out the delay unseen.
  void Show(long long value, std::string_view prefix, const TextStyle& style, Color tint, float delay = 0);
  const TextLayout& Text() const;
  // Its colour as it is drawn, as it fades away.
  Color Tint() const { return color.WithAlpha(color.a * going_); }

  // Sideways, in world units a second; it dies down.
  float drift_ = 0;

 private:
  void OnUpdate() override;

  long long value_ = 0;
  // Both outlive the number.
  std::string_view prefix_;
  const TextStyle* style_ = nullptr;
  float alive_ = 0;
  float duration_ = 0;
  float lifted_ = 0;
  // From 1 down to 0 as it goes.
  float going_ = 1;
  mutable TextLayout text_;
  mutable bool isLaidOut_ = false;
};
