#pragma once

#include <vector>

#include "core/signal.h"
#include "engine/ui/image.h"

// A pool of icons that fly across the screen, each from a slightly different spot and at its own pace.
class FlyingIcons : public Widget {
 public:
  // Those in the air too.
  int IconCount() const { return static_cast<int>(Children().size()); }
  int IdleCount() const { return static_cast<int>(queue.size()); }

 protected:
  explicit FlyingIcons(int poolSize);

  // Between two points of the canvas. The pool grows when it is empty.
  void Fly(Picture picture, Vec2 from, Vec2 to, Action onArrival = {});

 private:
  void InstantiatePrefab();

  std::vector<Image*> queue;
};
