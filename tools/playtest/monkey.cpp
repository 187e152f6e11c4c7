#include "playtest/monkey.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/random.h"
#include "core/time.h"
#include "engine/ui/canvas.h"
#include "harness/headless_run.h"
#include "harness/scene_search.h"

namespace {

constexpr float kAimedShare = 0.8f;
constexpr float kDragShare = 0.2f;
constexpr float kDoubleTapShare = 0.25f;
// Seconds. Most end inside an animation, which is where taps do harm.
constexpr float kPauses[] = {0, 0.05f, 0.1f, 0.3f, 0.6f, 1.5f};

Vec2 ChoosePoint(Random& random) {
  if (random.Value() < kAimedShare) {
    std::vector<Vec2> targets;
    for (const VisibleNode& visible : VisibleNodes()) {
      if (!IsPressable(*visible.node)) continue;
      if (const auto point = PointReaching(visible)) targets.push_back(*point);
    }
    if (!targets.empty()) return random.Pick(targets);
  }
  const float x = random.Range(0.0f, Canvas::kSize.x);
  return {x, random.Range(0.0f, Canvas::kSize.y)};
}

void MakeGesture(HeadlessRun& game, Random& random, Vec2 point) {
  if (random.Value() < kDragShare) return game.Drag(point, ChoosePoint(random));
  game.Tap(point);
  if (random.Value() < kDoubleTapShare) game.Tap(point);
}

}  // namespace

void PlayAtRandom(HeadlessRun& game, int gestures) {
  Random random(game.options.game.seed.value_or(0) << 32 | Time::Frame());
  for (int gesture = 1; gesture <= gestures; ++gesture) {
    const Vec2 point = ChoosePoint(random);
    try {
      MakeGesture(game, random, point);
      game.Wait(random.Pick(kPauses));
    } catch (const HeadlessRun::QuitError&) {
      game.Restart();
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("Gesture {} at {:.0f} {:.0f}: {}", gesture, point.x, point.y, error.what()));
    }
  }
}
