#pragma once

#include <memory>

#include "core/signal.h"
#include "core/single.h"
#include "engine/audio/audio.h"

class Input;
class KeyboardFocus;
class Physics;
class Scene;

// Owns the engine's facilities for one run and sets the order of a frame. It has no loop and no window of its own:
// the game's window, a tool or a test calls `Frame`, and draws the scene or not.
class Engine : public Single<Engine> {
 public:
  explicit Engine(Audio::Output audioOutput = Audio::Output::Silent);
  ~Engine();

  // `realSeconds` have passed since the frame before. Frame time follows, but never by more than a short step.
  void Frame(float realSeconds);

  // No frames run between these two.
  void EnterBackground();
  void ReturnFromBackground(double secondsAway);

  // Whoever runs the frames finishes this one, with its due saves, and then ends the run.
  void Quit() { isQuitting_ = true; }
  bool IsQuitting() const { return isQuitting_; }

  // Raised first in every frame: what it posts to the main thread runs in that same frame.
  Signal<> OnFrameBegin;
  // Raised before and after all that a frame or a change of background does, the deletions at the frame's end
  // included: what happens between the two is one step of the game, which its saves keep whole.
  Signal<> OnStepBegin;
  Signal<> OnStepEnd;
  // Raised with true on going to the background, and with false on returning.
  Signal<bool> OnBackgroundChanged;

  // Frames a second; -1 is the display's own rate.
  int targetFrameRate = -1;

 private:
  std::unique_ptr<Audio> audio_;
  std::unique_ptr<Physics> physics_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<KeyboardFocus> keyboardFocus_;
  std::unique_ptr<Scene> scene_;
  bool isQuitting_ = false;
};
