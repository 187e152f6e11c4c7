#pragma once

#include "shell/widgets/custom_ui_button.h"

class LocalizedText;
class NumberPanel;

// A page's button in the bottom bar, with a badge for what is waiting on that page.
class ScrollingMenuButton : public CustomUIButton {
 public:
  ScrollingMenuButton(Picture icon, std::string_view captionKey);

  void SetSelection(bool isSelected);
  void SetNumber(int number);

 private:
  LocalizedText& text;
  NumberPanel& numberPanel;
};
