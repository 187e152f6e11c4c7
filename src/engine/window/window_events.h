#pragma once

#include <optional>

#include "engine/input/input.h"

union SDL_Event;

// What an event of the window means as input, if anything. SDL reports the first finger on a touch screen as the
// mouse, and further fingers not at all.
std::optional<InputEvent> ToInputEvent(const SDL_Event& event, const Affine& desktopToCanvas);
