#pragma once

#include "engine/render/picture.h"
#include "engine/text/text_style.h"

// How toggles, sliders, dropdowns and text inputs look.
struct ControlSkin {
  // Of a control whose place leaves its size open.
  Vec2 size{280, 64};
  TextStyle text;
  Color placeholder;
  // The caret, and the chosen option of a dropdown.
  Color accent;

  // Behind a text input, a dropdown and its open list.
  Picture field;
  Picture arrow;
  Picture box;
  Picture check;
  Picture track;
  Picture fill;
  Picture knob;
};
