#pragma once

#include "engine/scene/component.h"

// The first component of the main scene: it prepares what must be ready before any save file is read.
// The input layer knows only one pointer, so there is no multi-touch to switch off.
class Initializer : public Component {
 public:
  Initializer();
};

// Makes numbers and dates read and write the same whatever the device's language.
class CultureSetter : public Component {
 public:
  CultureSetter();
};
