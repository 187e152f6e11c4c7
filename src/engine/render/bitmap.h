#pragma once

#include <cstdint>
#include <vector>

// A colour whose red, green and blue are already multiplied by its alpha.
struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Pixel&) const = default;
};

// Pixels in memory, row by row from the top.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int columns, int rows) : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows) {}

  Pixel& At(int x, int y) { return pixels[y * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[y * width + x]; }

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};
