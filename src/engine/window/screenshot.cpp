/*
 * Draws the scene offscreen and writes it as a PNG, reading the pixels without presenting them,
 * since SDL doesn't promise them after that.
 */
#include "engine/window/screenshot.h"

#include <SDL_image.h>

#include "engine/window/sdl_renderer.h"

Screenshot::Screenshot(int width, int height) : renderer_(std::make_unique<SdlRenderer>(width, height)) {}

Screenshot::~Screenshot() = default;

void Screenshot::Save(const std::filesystem::path& png) {
  renderer_->DrawScene();
  if (png.has_parent_path()) std::filesystem::create_directories(png.parent_path());
  if (IMG_SavePNG(renderer_->ReadPixels().get(), png.c_str()) != 0) ThrowSdlError("cannot write " + png.string());
}
