/*
 * Runs the game frame by frame on a simulated clock and throws as soon as a frame records a
 * failure. Waits, gestures and trips to the background all come down to Frames, and input is
 * queued for the frame that follows. Open and Close make and destroy the application, while the
 * clock, the data folder and the options live on, so a restart finds the same device. Anything
 * that needs the running engine throws QuitError once the game has quit.
 */
#include "harness/headless_run.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "app/application.h"
#include "core/failure.h"
#include "core/files.h"
#include "engine/input/input.h"
#include "harness/profiles.h"
#include "harness/scene_search.h"

namespace {

constexpr DateTime::Fields kFirstStart{.year = 2027, .month = 1, .day = 15, .hour = 12};
constexpr float kDragSeconds = 0.2f;

// The pointer rests before it lets go, so that a list stays where it was dragged to.
constexpr float kRestSeconds = 0.15f;

DateTime FirstStart() {
  const std::optional<DateTime> start = DateTime::From(kFirstStart);
  if (!start) throw std::logic_error("the first start is no date");
  return *start;
}

void ThrowOnFailure() {
  const std::vector<std::string> failures = Failures::Take();
  if (!failures.empty()) throw std::runtime_error("The game failed: " + failures.front());
}

void Send(InputEvent event) {
  if (Input::Instance) Input::Instance->Queue(std::move(event));
}

}  // namespace

HeadlessRun::HeadlessRun(RunOptions runOptions) : options(std::move(runOptions)) { Open(); }

// Defined here because the header only declares Application, and the unique_ptr needs the whole
// type to destroy it.
HeadlessRun::~HeadlessRun() = default;

void HeadlessRun::Frames(int count) {
  const float seconds = 1 / options.framesPerSecond;
  for (int i = 0; i < count; ++i) {
    // Looked up again for each frame: the frame before, or the hook after it, may have ended or
    // restarted the game, and a kept reference would then dangle.
    Engine& engine = RunningEngine();
    RunningClock().Advance(seconds);
    engine.Frame(seconds);
    ThrowOnFailure();
    if (afterEachFrame) afterEachFrame();
  }
}

void HeadlessRun::Wait(float seconds) { Frames(FramesIn(seconds)); }

bool HeadlessRun::WaitUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is tested before the first frame and again after the last. At 60 frames a
  // second, half a second allows 30 frames and 31 tests; zero seconds tests once and runs none.
  for (int framesLeft = FramesIn(seconds); !condition(); --framesLeft) {
    if (framesLeft <= 0) return false;
    Frames();
  }
  return true;
}

// No frame runs and the engine is not told of the time, so the jump is first met by the next
// frame.
void HeadlessRun::MoveCalendar(TimeSpan span) { RunningClock().Advance(span.TotalSeconds()); }

void HeadlessRun::Away(double seconds) {
  RunningEngine().EnterBackground();
  RunningClock().Advance(seconds);
  // The engine is fetched again, so a game that quits on entering the background ends in
  // QuitError. It is handed the same span that the clock has just moved.
  RunningEngine().ReturnFromBackground(seconds);
  Frames();
}

void HeadlessRun::FailService(const std::string& service) {
  if (Platform::Instance) Platform::Instance->Fail(service);
  // Clearing both lists first leaves a service in at most one of them, and once. The call above
  // reaches the running game; the list carries the outage to later starts.
  ForgetOutage(service);
  options.game.platform.failing.push_back(service);
}

void HeadlessRun::HangService(const std::string& service) {
  if (Platform::Instance) Platform::Instance->Hang(service);
  ForgetOutage(service);
  options.game.platform.hanging.push_back(service);
}

void HeadlessRun::RestoreService(const std::string& service) {
  if (Platform::Instance) Platform::Instance->Restore(service);
  ForgetOutage(service);
}

void HeadlessRun::Close() {
  application_.reset();
  // Checked after the application is gone, so that failures recorded while it shuts down are
  // thrown too.
  ThrowOnFailure();
}

void HeadlessRun::Open() {
  // The time is read before emplace destroys the old clock. Unless a new date was asked for, a
  // restart goes on from there: closed at 12:01, the game opens at 12:01.
  const DateTime now = clock_ ? clock_->UtcNow() : FirstStart();
  clock_.emplace(std::exchange(options.utc, std::nullopt).value_or(now), options.timeZone);
  if (const std::string profile = std::exchange(options.profile, ""); !profile.empty()) {
    // A profile prepares the game's player, so it is applied in the game even when a tool opens afterwards.
    StartApplication(/*skipLogo=*/true, /*withTool=*/false);
    ApplyProfile(profile, *this);
    // Closed again so that the start below is an ordinary one on the data folder that the
    // profile's game used.
    Close();
  }
  // Once: a restart of the script goes on counting.
  if (const long long writes = std::exchange(options.stopAfterWrite, 0)) FileWrites::StopAfter(writes);
  StartApplication(options.game.skipLogo);
  // Cleared only now, because the start copies the options and has to find the intent in them.
  options.game.platform.intent.clear();
}

void HeadlessRun::Restart() {
  // Closing has to come first: StartApplication builds the new application before its assignment
  // drops the old one, and the two would otherwise exist together.
  Close();
  Open();
}

bool HeadlessRun::HasQuit() const { return !application_ || application_->GetEngine().IsQuitting(); }

void HeadlessRun::Tap(Vec2 point) {
  Send({.kind = InputEvent::Kind::Move, .position = point});
  Send({.kind = InputEvent::Kind::Press, .position = point});
  Frames();
  // The release waits for a second frame, so that the game sees the pointer down for one frame.
  Send({.kind = InputEvent::Kind::Release, .position = point});
  Frames();
}

void HeadlessRun::Tap(std::string_view path) { Tap(PointToPress(path)); }

void HeadlessRun::Drag(Vec2 from, Vec2 to, float holdSeconds) {
  Send({.kind = InputEvent::Kind::Move, .position = from});
  Send({.kind = InputEvent::Kind::Press, .position = from});
  Frames();
  Frames(FramesIn(holdSeconds));
  // At least two steps, so that even at a low frame rate the pointer passes through a point
  // between the ends. At 60 frames a second there are 12, the last exactly at the target.
  const int steps = std::max(FramesIn(kDragSeconds), 2);
  for (int step = 1; step <= steps; ++step) {
    Send({.kind = InputEvent::Kind::Move, .position = Lerp(from, to, static_cast<float>(step) / steps)});
    Frames();
  }
  Wait(kRestSeconds);
  Send({.kind = InputEvent::Kind::Release, .position = to});
  Frames();
}

void HeadlessRun::Drag(std::string_view fromPath, std::string_view toPath) {
  // The start must take a press, while the target needs only to be visible.
  Drag(PointToPress(fromPath), RequireVisible(toPath).rect.Center());
}

void HeadlessRun::Type(std::string_view text) {
  Send({.kind = InputEvent::Kind::Text, .text = std::string(text)});
  Frames();
}

// Down and up within one frame, as a typist's key.
void HeadlessRun::Press(Key key) {
  Send({.kind = InputEvent::Kind::Key, .key = key});
  Send({.kind = InputEvent::Kind::KeyUp, .key = key});
  Frames();
}

void HeadlessRun::Hold(Key key) {
  Send({.kind = InputEvent::Kind::Key, .key = key});
  Frames();
}

void HeadlessRun::Release(Key key) {
  Send({.kind = InputEvent::Kind::KeyUp, .key = key});
  Frames();
}

void HeadlessRun::StartApplication(bool skipLogo, bool withTool) {
  // Changes go into a copy, so that the options keep their own folder name and base seed for the
  // next start.
  Options game = options.game;
  if (!withTool) game.tool.clear();
  game.dataDir = DataPath();
  game.skipLogo = skipLogo;
  // With a base seed of 100 the starts get 100, 101, 102. A profile uses up a start of its own, so
  // the first game after it has 101.
  if (game.seed) *game.seed += starts_++;
  application_ = std::make_unique<Application>(game, Audio::Output::Silent);
  Frames();
}

void HeadlessRun::ForgetOutage(const std::string& service) {
  std::erase(options.game.platform.failing, service);
  std::erase(options.game.platform.hanging, service);
}

int HeadlessRun::FramesIn(float seconds) const { return Truncate(std::round(seconds * options.framesPerSecond)); }

SimulatedClock& HeadlessRun::RunningClock() {
  if (!clock_) throw std::logic_error("the run has no clock before it opens");
  return *clock_;
}

Engine& HeadlessRun::RunningEngine() const {
  if (HasQuit()) throw QuitError();
  return application_->GetEngine();
}
