/*
 * Samples the rate of a single frame whenever the interval has passed, and shows the mean of the
 * samples kept.
 */
#include "engine/utilities/fps_counter.h"

#include <fmt/format.h>

#include <numeric>

#include "core/time.h"
#include "engine/ui/label.h"

namespace Utils {
namespace {

constexpr std::size_t kSamplesKept = 20;

// At most two decimals, and no zero at either end: the format "#.##".
std::string ShortText(float number) {
  std::string text = fmt::format("{:.2f}", number);
  // The point ends the search, so 100.00 becomes 100 and not 1. In the same way 0.50 ends as .5,
  // and 0.00 as an empty text.
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  if (text.starts_with('0')) text.erase(0, 1);
  return text;
}

}  // namespace

FPSCounter::FPSCounter(Label& text, float delta) : _delta(delta), _text(text) {}

void FPSCounter::OnUpdate() {
  tick += Time::Delta();
  if (tick <= _delta) return;
  tick = 0;
  fps.push_back(1 / Time::Delta());
  // Drops the oldest sample.
  if (fps.size() > kSamplesKept) fps.erase(fps.begin());
  AverageFPS = std::accumulate(fps.begin(), fps.end(), 0.0f) / static_cast<float>(fps.size());
  if (_text) _text->SetText(ShortText(AverageFPS));
}

}  // namespace Utils
