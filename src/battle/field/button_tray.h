#pragma once

#include "shell/widgets/custom_button.h"

class Image;
class Picture;

// A panel of buttons that springs up from the bottom bar. While it is open, no press reaches the cells behind it.
// It measures in canvas pixels.
class ButtonTray : public CustomButton {
 public:
  struct Slot {
    CustomButton& button;
    Image& face;
  };

  // It starts closed.
  explicit ButtonTray(const Rect& rect);

  // `offset` is from the tray's centre.
  Slot AddButton(std::string buttonName, Picture face, Vec2 size, Vec2 offset);

  void Toggle();
  void Close() { SetActive(false); }
};
