#pragma once

#include "engine/ui/widget.h"

// Widgets that appear and disappear together: one opacity and one flag for catching input. It fills its parent unless
// it is placed otherwise.
class PanelGroup : public Widget {
 public:
  PanelGroup() { SetDefaultPlace(At::Fill()); }

  // Fully opaque and catching input, or neither.
  void SetShown(bool shown) {
    opacity = shown ? 1 : 0;
    catchesInput = shown;
  }

  // Changes the opacity by a steady step a frame, from wherever it is, and ends with `SetShown`. A full fade takes
  // `seconds`; a group that is there already costs no frame. A fade out catches no input from its first frame.
  // A fade in from nothing catches input at its end; one that turns a fade out back, at once.
  Routine FadeTo(bool shown, float seconds);
};
