/*
 * Gathers the theme's colours and the shared control pictures into a skin returned by value, so a
 * caller can alter its copy, as the desk forms do.
 */
#pragma once

#include "engine/ui/controls/control_skin.h"
#include "shell/theme.h"

// The look of toggles, sliders, dropdowns and text inputs: `Add<TextInput>(At::Size(400, 72), GameSkin())`.
inline ControlSkin GameSkin() {
  // The names must keep the order in which `ControlSkin` declares its fields; those left out, such
  // as `size`, keep their defaults.
  return {.text = Theme::kLabel.Sized(28).Colored(Color::White()),
          .placeholder = Theme::kLabelColor.WithAlpha(0.6f),
          .accent = Theme::kValueColor,
          .field = "ui/well",
          .arrow = "icons/arrow_down",
          .box = "ui/checkbox",
          .check = "icons/check",
          .track = "ui/bar_track",
          .fill = "ui/bar_fill_blue",
          .knob = "ui/knob"};
}
