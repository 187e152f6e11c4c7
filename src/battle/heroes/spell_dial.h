#pragma once

#include "engine/ui/image.h"

// A spell's logo on a round plate, under a shadow that sweeps away as the cooldown runs out.
class SpellDial final : public Image {
 public:
  SpellDial();

  void SetLogo(Picture logo) { logo_.SetPicture(logo); }
  // From 1, just cast, to 0, ready.
  void SetShareLeft(float share) { shadow_.paint.fill.amount = share; }

 private:
  Image& logo_;
  Image& shadow_;
};
