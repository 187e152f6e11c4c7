#pragma once

#include "engine/ui/widget.h"

// The title picture behind the loading and sign-in screens: the castle, its defenders and the game's name.
class TitleBackdrop : public Widget {
 public:
  TitleBackdrop();
};

// Three hopping cards that say the game is loading.
class LoadingView : public Widget {
 public:
  LoadingView();
};
