/*
 * Renders a picture's SVG at a requested width and converts each pixel to premultiplied alpha in
 * the chosen tone.
 */
#include "engine/render/picture_bitmap.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include "core/files.h"
#include "engine/render/sdl_pointer.h"

namespace {

Pixel Toned(SDL_Color color, PictureTone tone) {
  // Multiplies by alpha and rounds: 200 at alpha 128 gives 25727 / 255 = 100.
  const auto covered = [&](int channel) { return static_cast<std::uint8_t>((channel * color.a + 127) / 255); };
  if (tone == PictureTone::Natural) return {covered(color.r), covered(color.g), covered(color.b), color.a};
  // The weights add up to 256, so white stays 255.
  const int luminance = (77 * color.r + 150 * color.g + 29 * color.b) / 256;
  const std::uint8_t level = tone == PictureTone::Grey ? covered(luminance) : color.a;
  return {level, level, level, color.a};
}

}  // namespace

Bitmap RasterisePicture(Picture picture, int width, PictureTone tone) {
  const std::string file = fmt::format("art/{}.svg", picture.ToText());
  const std::string svg = ReadFile(Folders::Assets() / file);
  // The stream reads from `svg` without copying it, so the string must outlive it.
  SDL_RWops* const stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  const SdlPointer<SDL_Surface> surface(IMG_LoadSizedSVG_RW(stream, width, 0));
  // The loader leaves the stream open; closing it ahead of the check covers a failed load too.
  SDL_RWclose(stream);
  if (!surface) ThrowSdlError("cannot draw assets/" + file);

  Bitmap bitmap(surface->w, surface->h);
  for (int y = 0; y < bitmap.height; ++y) {
    // Rows lie `pitch` bytes apart, which may be more than the pixels of one row take up.
    const auto* row = reinterpret_cast<const SDL_Color*>(static_cast<const char*>(surface->pixels) +
                                                         static_cast<std::ptrdiff_t>(y) * surface->pitch);
    std::transform(row, row + bitmap.width, &bitmap.At(0, y), [tone](SDL_Color color) { return Toned(color, tone); });
  }
  return bitmap;
}
