#pragma once

#include "engine/animation/animator.h"
#include "engine/input/input.h"

// For trying out a card's creation clip: it plays the clip again on every press of the pointer.
class AnimPlay final : public Component {
 public:
  explicit AnimPlay(Animator& anim) : anim_(anim) {}

 private:
  static constexpr std::string_view kClip = "Animation create card";

  void OnStart() override {
    if (anim_.IsPlaying(kClip)) anim_.Stop();
  }
  void OnUpdate() override {
    if (Input::WasPointerPressed()) anim_.Play(kClip);
  }

  Animator& anim_;
};
