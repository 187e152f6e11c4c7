#pragma once

#include <string_view>

#include "shell/widgets/buttons.h"
#include "shell/widgets/desk/desk_style.h"

// A button of a desk form: the game's button, at the size of a form's controls.
inline TextButton& AddDeskButton(Widget& parent, Place place, Picture face, std::string_view captionKey) {
  if (place.size.y == kAuto) place.size.y = Desk::kButtonHeight;
  auto& button = parent.Add<TextButton>(std::move(place), face, captionKey, Desk::kButton.size);
  button.SetMinSize({Desk::kButtonHeight * 2, Desk::kButtonHeight});
  button.paint.cornerScale = 0.75f;
  return button;
}
