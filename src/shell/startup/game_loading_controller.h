#pragma once

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/panel_group.h"

// The loading scene: it shows the studio's logo, cross-fades to the loading view and asks for the main scene.
class GameLoadingController : public Canvas {
 public:
  explicit GameLoadingController(Scene::Builder mainScene);

 private:
  void BuildLogo();
  void OnCompanyLogoShown();
  Routine Transition(PanelGroup* from, PanelGroup* to, bool startLoading);
  void StartLoading();

  Scene::Builder mainScene_;
  PanelGroup* companyLogoCg_;
  PanelGroup* loadingCg_;
};
