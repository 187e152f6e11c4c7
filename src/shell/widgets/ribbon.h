#pragma once

#include "shell/widgets/localized_text.h"

// The red banner that carries the title of a window or a screen. It is as wide as it is placed, tails included.
class Ribbon : public Widget {
 public:
  static constexpr float kHeight = 84;

  explicit Ribbon(std::string_view titleKey);

  LocalizedText& Title() const { return *title_; }

 private:
  LocalizedText* title_;
};
