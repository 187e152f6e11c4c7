/*
 * Lays out a fixed picture once, then keeps some of its parts moving. The constructor registers
 * clouds and monsters with a swing and the two heroes with a stretch; OnUpdate runs them all
 * through one sine formula, in which the unused kind of motion is zero.
 */
#include "menus/fight/fight_scenery.h"

#include "core/time.h"
#include "engine/particles/particles.h"
#include "engine/scene/visibility.h"
#include "engine/ui/image.h"
#include "shell/widgets/figure.h"

namespace {

constexpr float kBreath = 0.02f;

}  // namespace

FightScenery::FightScenery() {
  catchesInput = false;
  Add<Image>(At::Fill(), "scenery/menu_backdrop");
  idlers_.push_back({&Add<Image>(At::Box(132, 286, 120, 52), "scenery/cloud"), 17, {22, 0}});
  idlers_.push_back({&Add<Image>(At::Box(458, 272, 132, 58), "scenery/cloud"), 23, {-26, 0}});
  Add<Image>(At::Box(180, 266, 360, 320), "scenery/castle")
      .Add<Particles>("menus/twinkle", Particles::Playback::ByItself);
  AddFigure(*this, "scenery/tree", {156, 606}, 104);
  AddFigure(*this, "scenery/tree", {566, 606}, 104);

  idlers_.push_back({&Add<Image>(At::Box(12, 702, 100, 100), "monsters/forest_small"), 3.1f, {0, 9}});
  idlers_.push_back({&Add<Image>(At::Box(606, 694, 108, 108), "monsters/forest_normal"), 3.7f, {0, -9}});
  AddFigure(*this, "scenery/bush", {46, 850}, 128);
  AddFigure(*this, "scenery/bush", {678, 850}, 128);

  idlers_.push_back({.node = &AddFigure(*this, "heroes/queen", {238, 806}, 220), .period = 2.6f, .stretch = kBreath});
  idlers_.push_back({.node = &AddFigure(*this, "heroes/viking", {482, 806}, 220), .period = 3, .stretch = kBreath});
}

void FightScenery::OnUpdate() {
  if (!IsShowing(*this)) return;
  for (const Idler& idler : idlers_) {
    // The phase runs from -1 to 1 and comes straight from the clock, so frames skipped while the
    // scenery is hidden cause no drift. A hero with a period of 2.6 seconds is tallest, at 1.02 of
    // its height, a quarter of the way through, after 0.65 seconds.
    const auto phase = static_cast<float>(std::sin(2 * std::numbers::pi * Time::Now() / idler.period));
    idler.node->SetLocalPosition(idler.swing * phase);
    // Only the height breathes; the horizontal scale is written back unchanged.
    idler.node->SetLocalScale({idler.node->LocalScale().x, 1 + idler.stretch * phase});
  }
}
