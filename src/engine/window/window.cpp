#include "engine/window/window.h"

#include <chrono>
#include <thread>

#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/window/sdl_renderer.h"
#include "engine/window/window_events.h"

namespace {

using Stopwatch = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

// Where the display sets the pace, the limit stays a little above its rate so that the two do not fight.
constexpr double kLimitOverDisplayRate = 1.05;

}  // namespace

Window::Window(const std::string& title) {
  // The click that gives the window the focus counts, and the desktop shows an input method's candidates.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  renderer_ = std::make_unique<SdlRenderer>(title);
}

Window::~Window() = default;

void Window::Run(Engine& engine) {
  Stopwatch::time_point lastFrame = Stopwatch::now();
  while (!engine.IsQuitting()) {
    for (SDL_Event event; SDL_PollEvent(&event);) React(event, engine);
    if (isMinimised_) {
      SleepInBackground(engine);
      lastFrame = Stopwatch::now();
    }

    const Stopwatch::time_point now = Stopwatch::now();
    engine.Frame(static_cast<float>(Duration(now - std::exchange(lastFrame, now)).count()));
    renderer_->DrawScene();
    renderer_->Present();

    const double rate =
        engine.targetFrameRate > 0 ? engine.targetFrameRate : renderer_->RefreshRate() * kLimitOverDisplayRate;
    std::this_thread::sleep_until(now + Duration(1 / rate));
  }
}

Vec2 Window::Size() { return Instance ? Instance->renderer_->OutputSize() : Canvas::kSize; }

void Window::CopyToClipboard(const std::string& text) {
  if (Instance) SDL_SetClipboardText(text.c_str());
}

void Window::BeginTextInput(const Rect& field) {
  if (!Instance) return;
  const Rect place = Instance->renderer_->CanvasToDesktop().Bounds(field);
  const SDL_Rect rect{Truncate(place.min.x), Truncate(place.min.y), Truncate(place.Size().x), Truncate(place.Size().y)};
  SDL_SetTextInputRect(&rect);
  SDL_StartTextInput();
}

void Window::EndTextInput() {
  if (Instance) SDL_StopTextInput();
}

void Window::React(const SDL_Event& event, Engine& engine) {
  const Uint8 change = event.type == SDL_WINDOWEVENT ? event.window.event : Uint8{SDL_WINDOWEVENT_NONE};
  if (event.type == SDL_QUIT) {
    engine.Quit();
  } else if (change == SDL_WINDOWEVENT_MINIMIZED) {
    isMinimised_ = true;
  } else if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED) {
    isMinimised_ = false;
  } else if (change == SDL_WINDOWEVENT_FOCUS_LOST) {
    Input::Instance->ReleaseKeys();
  } else if (std::optional<InputEvent> input = ToInputEvent(event, renderer_->CanvasToDesktop().Inverse())) {
    Input::Instance->Queue(std::move(*input));
  }
}

// Closing the window ends the sleep too, so that a last frame can make the saves that are due.
void Window::SleepInBackground(Engine& engine) {
  engine.EnterBackground();
  const Stopwatch::time_point since = Stopwatch::now();
  for (SDL_Event event; isMinimised_ && !engine.IsQuitting() && SDL_WaitEvent(&event);) React(event, engine);
  engine.ReturnFromBackground(Duration(Stopwatch::now() - since).count());
}
