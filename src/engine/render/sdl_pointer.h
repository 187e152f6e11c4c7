/*
 * Gives SDL objects a single owner and turns SDL failures into exceptions.
 */
#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

// The pointer's type picks the matching release function.
struct SdlDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(char* text) const { SDL_free(text); }
};

// Owns something that SDL created. Only the engine's own sources include this.
template <class T>
using SdlPointer = std::unique_ptr<T, SdlDeleter>;

// SDL keeps just the latest error message, so call this before another SDL call can replace it.
[[noreturn]] inline void ThrowSdlError(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}
