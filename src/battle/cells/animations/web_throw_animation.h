#pragma once

#include "core/signal.h"
#include "engine/render/sprite.h"

// A ball of silk on its way from a spider to a cell.
class WebThrowAnimation final : public Sprite {
 public:
  WebThrowAnimation();

  void SetTarget(Vec2 startPosition, Vec2 endPosition, Action onThrowComplete);

 private:
  Action onThrowComplete_;
};
