#pragma once

#include "engine/ui/image.h"

// Puts a figure on the ground, with its shadow. `feet` is where it stands, and the point about which it scales.
Image& AddFigure(Widget& parent, Picture picture, Vec2 feet, float size);
