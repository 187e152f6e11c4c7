#include "harness/way_home.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string_view>
#include <tuple>

#include "battle/game.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "harness/bot.h"
#include "harness/headless_run.h"
#include "harness/inspection.h"
#include "harness/scene_search.h"
#include "harness/tutorial_hand.h"
#include "services/backend_controller.h"

namespace {

// The names of the buttons that lead out of a window or a screen, the surest first.
// Those that lead on only by carrying on come last: more chests to open, a chest or a prize that opens.
constexpr std::string_view kWaysOut[] = {"close",      "back",    "cancel",        "ok", "continue", "collect",
                                         "skip",       "give_up", "play_as_guest", "no", "take",     "receive",
                                         "open_again", "open"};
constexpr float kStep = 0.5f;       // Seconds for a tap to take effect, or for the scene to move on.
constexpr float kMostScroll = 500;  // Canvas pixels a drag moves a list.
// A hand that stays put may still be right: the runes tutorial asks for five taps on one rune.
constexpr int kMostTriesOfOneGesture = 6;

// The way out in front, the surest of those; nothing when none can be reached.
std::optional<Vec2> WayOut() {
  std::optional<std::tuple<std::pair<int, int>, std::ptrdiff_t, Vec2>> best;
  for (const VisibleNode& visible : VisibleNodes()) {
    const auto named = std::ranges::find(kWaysOut, visible.node->name);
    if (named == std::end(kWaysOut) || !IsPressable(*visible.node)) continue;
    const auto point = PointReaching(visible);
    const std::ptrdiff_t sureness = std::begin(kWaysOut) - named;
    const auto rank = std::tie(visible.height, sureness);
    if (point && (!best || rank >= std::tie(std::get<0>(*best), std::get<1>(*best)))) {
      best.emplace(visible.height, sureness, *point);
    }
  }
  if (best) return std::get<2>(*best);
  return std::nullopt;
}

// A hand that points off the canvas points into a list that has been scrolled away from its target.
bool IsOffCanvas(Vec2 point) {
  return point.x < 0 || point.y < 0 || point.x > Canvas::kSize.x || point.y > Canvas::kSize.y;
}

// Drags the list under the middle of the canvas so that what lies toward the point comes into view.
void ScrollToward(HeadlessRun& game, Vec2 point) {
  const Vec2 middle = Canvas::kSize / 2.0f;
  const Vec2 shift = glm::clamp(middle - point, Vec2(-kMostScroll), Vec2(kMostScroll));
  game.Drag(middle, middle + shift);
}

std::optional<Vec2> Reachable(std::string_view path) {
  const auto found = FindVisible(path);
  return found ? PointReaching(*found) : std::nullopt;
}

// The choice between the device's game and the cloud's has no way out but to choose, and to confirm the choice: the
// way home keeps the device's game, or confirms the game already chosen.
std::optional<Vec2> Choice() {
  for (const std::string_view path : {"cloud_save/confirm", "save_differences/current/choose"}) {
    if (auto point = Reachable(path)) return point;
  }
  return std::nullopt;
}

[[noreturn]] void Stranded() {
  Bot::SetPlaying(false);
  const auto hand = ShownGesture();
  const std::string pointing =
      hand ? fmt::format(" (the tutorial's hand points at {:.0f} {:.0f})", hand->from.x, hand->from.y) : "";
  throw NoWayHome(fmt::format("No way back to the main menu{} from:\n{}", pointing, DescribeScene()));
}

void Follow(HeadlessRun& game, const HandGesture& hand) {
  if (hand.to) {
    game.Drag(hand.from, *hand.to, 0.1f);
  } else {
    game.Tap(hand.from);
  }
}

// The emote picker closes by the button that opened it, and may cover what the tutorial points at. Giving up ends a
// match at once; where that is not offered, the bot plays it out.
void LeaveTheMatch(HeadlessRun& game, std::optional<HandGesture>& lastHand) {
  const auto emotes = Reachable("emote");
  if (emotes && FindVisible("emote_0")) {
    game.Tap(*emotes);
    lastHand.reset();  // What the hand points at may be uncovered now.
  } else if (const auto pause = Reachable("pause")) {
    game.Tap(*pause);
  } else if (const auto surrender = Reachable("surrender")) {
    game.Tap(*surrender);
  } else {
    Bot::SetPlaying(true);
  }
}

// One step toward the main menu. The hand first; but one that has been followed in vain sameHand times points at what
// something else covers. Only the times it was followed count: a hand that waited behind a screen that has gone since
// gets its tries, and so does every hand once the way home has taken another way out.
void StepHome(HeadlessRun& game, std::optional<HandGesture>& lastHand, int& sameHand) {
  const auto hand = ShownGesture();
  if (!hand || hand != lastHand) sameHand = 0;
  lastHand = hand;
  const bool followsHand =
      hand && !IsOffCanvas(hand->from) && Input::PressTargetAt(hand->from) && sameHand < kMostTriesOfOneGesture;
  if (followsHand && hand) {
    Follow(game, *hand);
    ++sameHand;
  } else if (const auto choice = Choice()) {
    game.Tap(*choice);
  } else if (const auto out = WayOut()) {
    game.Tap(*out);
    sameHand = 0;
  } else if (hand && IsOffCanvas(hand->from)) {
    ScrollToward(game, hand->from);
  } else if (Game::GameStarted) {
    LeaveTheMatch(game, lastHand);
  }
  game.Wait(kStep);
}

}  // namespace

bool IsHome() {
  if (BackendController::Banned) return true;
  const auto tab = FindVisible("tab_fight");
  return tab && PointReaching(*tab);
}

void GoHome(HeadlessRun& game, float seconds) {
  // The bot may be called in to play a match out; once home, it plays again only if it did before.
  const bool wasPlaying = Bot::IsPlaying();
  std::optional<HandGesture> lastHand;
  int sameHand = 0;
  for (float left = seconds; !IsHome(); left -= kStep) {
    if (left <= 0) Stranded();
    StepHome(game, lastHand, sameHand);
  }
  Bot::SetPlaying(wasPlaying);
}

void GoHomeThroughOutage(HeadlessRun& game, float seconds, const std::function<void()>& endOutage) {
  try {
    GoHome(game, seconds);
  } catch (const NoWayHome&) {
    endOutage();
    GoHome(game, seconds);
  }
}
