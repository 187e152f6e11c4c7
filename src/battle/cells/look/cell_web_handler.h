#pragma once

#include "engine/scene/node.h"

class Animator;
class Cell;

// The spider's web over a cell: pale when it holds the card, golden when it speeds it up.
class CellWebHandler final : public Node {
 public:
  explicit CellWebHandler(const Cell& cell) : cell_(cell) {}

  // Unless it is instant, the web is thrown from that cell and shows when it arrives.
  void PlayWebCastAnimation(const Cell* webSource, bool instant);
  void HideWeb(bool instant);
  bool IsWebShown() const;

 private:
  void BuildWeb();
  void ShowWeb();
  Routine HideAfterAnimation();

  const Cell& cell_;
  Animator* webAnimator_ = nullptr;
  RoutineHandle currentDelayedAction_;
};
