/*
 * Builds the facilities of one run, drives them through each frame and takes them down again. A
 * frame moves the clock first, lets input and physics act, then updates the scene, the routines
 * and the tweens, and closes with the late update and the scene's end of frame. Frames and changes
 * of background both run between OnStepBegin and OnStepEnd, so work added to either belongs
 * between those two signals.
 */
#include "engine/engine.h"

#include "core/failure.h"
#include "core/main_thread.h"
#include "core/reset_each_run.h"
#include "core/time.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "engine/ui/keyboard_focus.h"

namespace {

// After a hitch the game slows down for a moment rather than jumping ahead.
constexpr float kLongestFrame = 1.0f / 3;

}  // namespace

Engine::Engine(Audio::Output audioOutput)
    : audio_(std::make_unique<Audio>(audioOutput)),
      physics_(std::make_unique<Physics>()),
      input_(std::make_unique<Input>()),
      keyboardFocus_(std::make_unique<KeyboardFocus>()),
      scene_(std::make_unique<Scene>()) {
  Time::Reset();
}

// The body runs before the members are destroyed, so routines, tweens and the scene are cleared
// while audio, physics and input still exist.
Engine::~Engine() {
  Routines::Clear();
  Tweens::Clear();
  scene_->Clear();
  ResetEachRun::ResetAll();
  MainThread::DropPosted();
}

void Engine::Frame(float realSeconds) {
  Time::PassRealTime(realSeconds);
  // Real time passes in full, but the frame is capped: after a stall of 2 seconds the frame gets
  // 1/3 of a second.
  Time::BeginFrame(std::min(realSeconds, kLongestFrame));
  Failures::Contain([this] { OnStepBegin.Raise(); });

  Failures::Contain([this] { OnFrameBegin.Raise(); });
  scene_->LoadIfAsked();
  scene_->StartNewComponents();
  MainThread::RunPosted();
  Failures::Contain([this] { input_->Dispatch(); });
  Failures::Contain([this] { physics_->Step(); });
  scene_->StartNewComponents();
  scene_->Update();
  Routines::Step();
  Tweens::Step();
  scene_->StartNewComponents();
  scene_->LateUpdate();
  scene_->EndFrame();
  Failures::Contain([this] { OnStepEnd.Raise(); });
}

void Engine::EnterBackground() {
  audio_->SetSuspended(true);
  Failures::Contain([this] { OnStepBegin.Raise(); });
  Failures::Contain([this] { input_->CancelGesture(); });
  Failures::Contain([this] { OnBackgroundChanged.Raise(true); });
  Failures::Contain([this] { OnStepEnd.Raise(); });
}

void Engine::ReturnFromBackground(double secondsAway) {
  Time::PassRealTime(secondsAway);
  audio_->SetSuspended(false);
  Failures::Contain([this] { OnStepBegin.Raise(); });
  Failures::Contain([this] { OnBackgroundChanged.Raise(false); });
  Failures::Contain([this] { OnStepEnd.Raise(); });
}
