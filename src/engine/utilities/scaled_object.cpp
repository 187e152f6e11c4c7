/*
 * Orders the references by shape, picks one for the window and applies it to the host, all in the
 * constructor, so a later resize changes nothing.
 */
#include "engine/utilities/scaled_object.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/scene/node.h"
#include "engine/window/window.h"

namespace {

float AspectOf(Vec2 screen) { return screen.x > 0 ? std::round(screen.y / screen.x * 100) / 100 : 0; }

}  // namespace

float ScaledObject::AspectData::Aspect() const { return AspectOf({Width, Height}); }

ScaledObject::ScaledObject(std::vector<AspectData> aspects) : Aspects(std::move(aspects)) {
  if (Aspects.empty()) throw std::invalid_argument(fmt::format("Aspects for '{}' haven't been set", Host().name));
  std::ranges::stable_sort(Aspects, std::greater(), &AspectData::Aspect);
  const float window = AspectOf(Window::Size());
  // With references of 2.17, 1.78 and 1.33, a window of 2 takes 1.78. A window of 1 finds none and
  // takes the last, 1.33.
  const auto fitting =
      std::ranges::find_if(Aspects, [window](const AspectData& one) { return one.Aspect() <= window; });
  const AspectData& choice = fitting == Aspects.end() ? Aspects.back() : *fitting;

  Scale = choice.Scale;
  Position = choice.Position;
  Host().SetLocalScale(Scale);
  Host().SetWorldPosition(Position);
}
