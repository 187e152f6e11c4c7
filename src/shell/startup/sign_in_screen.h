#pragma once

#include "engine/ui/widget.h"

// What a new device asks first, over the title backdrop: to sign in, or to play as a guest.
class SignInScreen : public Widget {
 public:
  SignInScreen();
};
