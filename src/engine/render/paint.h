#pragma once

// How much of a picture shows, for bars and cooldown dials.
struct Fill {
  enum class Shape { FromLeft, FromBottom, Clockwise };

  float amount = 1;
  Shape shape = Shape::FromLeft;
};

// How a picture is drawn, beyond its tint.
struct Paint {
  // Adds light instead of covering: for glows and beams.
  bool additive = false;
  bool grey = false;
  // From 0 to 1, how far the picture is washed towards white: for the flash of a hit.
  float flash = 0;
  Fill fill;
  // Scales the corners of a nine-slice. They also shrink by themselves when the rectangle is too small for them.
  float cornerScale = 1;
};
