#pragma once

#include "core/single.h"
#include "engine/ui/image.h"

// Moves the pattern of all menu backgrounds together, so that it goes on from one screen to the next.
class EndlessBackgroundController final : public Component, public Single<EndlessBackgroundController> {
 public:
  // In tiles a second, and in tiles.
  static constexpr Vec2 Offset{0.06f, 0.04f};
  static inline Vec2 CurrentPosition{0, 0};

 private:
  void OnUpdate() override;
};

// The purple background of the menus, with a pattern that drifts across it for ever.
class EndlessBackground : public Image {
 public:
  EndlessBackground() : Image("ui/page_plain") { clipsChildren = true; }

  void Draw(Painter& painter) const override;

 private:
  Picture tile_ = "ui/page_pattern";
};
