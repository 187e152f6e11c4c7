#pragma once

#include <memory>
#include <string>

#include "core/math.h"
#include "core/single.h"

class Engine;
class SdlRenderer;
union SDL_Event;

// The game's window. It shows the canvas, which keeps its shape on an ink border however the window is resized, and
// turns what the player does into input events.
class Window : public Single<Window> {
 public:
  // Throws, with one line for the player, when there is no display or a font is missing.
  explicit Window(const std::string& title);
  ~Window();

  // Runs and draws frames until the engine quits. While the window is minimised it sleeps.
  void Run(Engine& engine);

  // In pixels. A run that has no window gets the size of the canvas.
  static Vec2 Size();

  // These do nothing in a run that has no window.
  static void CopyToClipboard(const std::string& text);
  // Switches the input method, or the keyboard of a touch screen, on for a text field at that place on the canvas.
  static void BeginTextInput(const Rect& field);
  static void EndTextInput();

 private:
  void React(const SDL_Event& event, Engine& engine);
  void SleepInBackground(Engine& engine);

  std::unique_ptr<SdlRenderer> renderer_;
  bool isMinimised_ = false;
};
