#pragma once

#include "core/single.h"
#include "engine/scene/world_layer.h"
#include "engine/ui/canvas.h"

// The layers of the main scene, back to front, and the switch between the menus and the battle's interface.
// A canvas that is switched off is neither drawn nor touched, but what is on it keeps running.
class CanvasesController : public Node, public Single<CanvasesController> {
 public:
  CanvasesController();

  void OnGameStarted() { ShowBattle(true); }
  void OnGameEnded() { ShowBattle(false); }

  WorldLayer& world = Add<WorldLayer>();
  Canvas& inGameCanvas = Add<Canvas>();
  // The end-of-match screens, which show between the battle and the menus.
  Canvas& resultCanvas = Add<Canvas>();
  Canvas& mainCanvas = Add<Canvas>();
  Canvas& popupCanvas = Add<Canvas>();
  // Flying rewards and the tutorial.
  Canvas& overlayCanvas = Add<Canvas>();

 private:
  void ShowBattle(bool isShown);
};
