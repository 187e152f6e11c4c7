#pragma once

#include "core/single.h"
#include "engine/tween/tween.h"
#include "engine/ui/widget.h"

class PauseWindow;
class SurrenderWindow;

// What can interrupt a match: the surrender and pause buttons with their windows, and the warning for a player who
// comes back from the background. It fills the battle's canvas.
class InGameUIController final : public Widget, public Single<InGameUIController> {
 public:
  // While the surrender window is open, the field ignores the pointer.
  static inline bool WindowOpened = false;

  InGameUIController();

  void ShowButtons(bool surrender, bool pause);
  // Where the modes' interfaces go: over the two buttons, and under the windows.
  Widget& HudLayer() const { return *hudLayer_; }

  void ShowSurrenderWindow();
  void CloseSurrenderWindow();

  void ShowApplicationResumeWarning();
  void HideWarnings();

  // Does nothing while inputs are off: in the intro, during a boss reveal, or when paused already.
  void PauseTheGame();
  void UnpauseTheGame();
  void HidePauseMenu();
  // The pause window or the buff choice is open.
  bool IsMatchHeld() const;
  // For the pause window and the buff choice to call as they close: the match goes on once neither is open.
  void ResumeUnlessHeld();

 private:
  void AddResumeWarning();
  // The current mode's; null until it is first shown, and in the modes without a pause.
  PauseWindow* CurrentPauseWindow() const;

  Widget* surrenderButton_ = nullptr;
  Widget* pauseButton_ = nullptr;
  Widget* hudLayer_ = nullptr;
  Widget* applicationResumePanel = nullptr;
  Tween _applicationResumeWarningAnimation;
  // Each is created when it is first shown.
  SurrenderWindow* _surrenderWindow = nullptr;
  PauseWindow* _rlPausePanel = nullptr;
  PauseWindow* _equalityPausePanel = nullptr;
};
