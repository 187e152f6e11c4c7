#include "platform/platform_options.h"

#include <SDL.h>

#include "core/log.h"
#include "engine/window/window.h"

void PlatformOptions::UseDesktop() {
  isHeadless = false;
  copyToClipboard = Window::CopyToClipboard;
  // SDL hands the address to the browser as one argument; no shell sees it.
  openLink = [](const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) Log::Error("[Device] Cannot open {}: {}", address, SDL_GetError());
  };
}
