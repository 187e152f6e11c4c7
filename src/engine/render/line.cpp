/*
 * Hands its points to the painter, with the clock turned into a scroll of less than one tile
 * either way.
 */
#include "engine/render/line.h"

#include "core/time.h"
#include "engine/render/painter.h"

Line::Line(float bandWidth, Picture tile, float lengthOfTile)
    : width(bandWidth), picture(tile), tileLength(lengthOfTile) {}

void Line::Draw(Painter& painter) const {
  const auto scroll = static_cast<float>(std::fmod(Time::Now() * tilesPerSecond, 1.0));
  painter.DrawLine(points, width, color, picture, tileLength, scroll, paint);
}
