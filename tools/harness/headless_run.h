#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "core/clock.h"
#include "core/math.h"
#include "harness/run_options.h"
#include "harness/temporary_folder.h"

class Application;
class Engine;
enum class Key;

// The whole game without a window or a sound card, on a simulated clock, as fast as the processor allows. The tools
// and the tests play it through this class. Whatever goes wrong throws: a failure inside a frame, too.
class HeadlessRun {
 public:
  // The game is closed, or has itself asked to end: it gets no more frames until it is restarted.
  struct QuitError : std::runtime_error {
    QuitError() : std::runtime_error("The game has quit") {}
  };

  // Starts the game and runs its first frame.
  explicit HeadlessRun(RunOptions options = {});
  ~HeadlessRun();

  void Frames(int count = 1);
  void Wait(float seconds);
  // Runs frames until the condition holds, for at most that long, and tells whether it does.
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float seconds);

  // Only the calendar moves, as when the device's clock is set.
  void MoveCalendar(TimeSpan span);
  // Goes to the background and returns that much later.
  void Away(double seconds);

  // An outage of one of `Platform`'s services is the world's, not the game's: it lasts across restarts.
  void FailService(const std::string& service);
  void HangService(const std::string& service);
  void RestoreService(const std::string& service);

  void Close();
  // Each start takes the next seed, so that what was rolled anew cannot pass for what was saved.
  void Open();
  void Restart();
  bool HasQuit() const;
  // How many times the game has been started, each with the next seed.
  int Starts() const { return starts_; }

  // Real input events, with frames between them. A path is as in scene_search.h; a tap or a drag that would not reach
  // what it names throws.
  void Tap(Vec2 point);
  void Tap(std::string_view path);
  void Drag(Vec2 from, Vec2 to, float holdSeconds = 0);
  void Drag(std::string_view fromPath, std::string_view toPath);
  void Type(std::string_view text);
  void Press(Key key);
  // A key that stays down until it is released.
  void Hold(Key key);
  void Release(Key key);

  std::filesystem::path DataPath() const { return folder_.Path() / options.game.dataDir; }

  // A change takes effect at the next start, which uses up the date, the profile and the intent.
  RunOptions options;
  // Runs after every frame that went well, for a tool that watches the game as it plays.
  std::function<void()> afterEachFrame;

 private:
  void StartApplication(bool skipLogo, bool withTool = true);
  void ForgetOutage(const std::string& service);
  int FramesIn(float seconds) const;
  Engine& RunningEngine() const;
  SimulatedClock& RunningClock();

  TemporaryFolder folder_;
  std::optional<SimulatedClock> clock_;
  std::unique_ptr<Application> application_;
  int starts_ = 0;
};
