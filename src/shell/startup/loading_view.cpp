/*
 * Builds the title picture and the loading indicator entirely in their constructors, from pictures
 * at fixed places. Afterwards nothing here needs updating, because the cards are kept moving by
 * endless tweens. The two are separate widgets, so the picture can also stand without the
 * indicator.
 */
#include "shell/startup/loading_view.h"

#include "engine/tween/tween.h"
#include "engine/ui/layout.h"
#include "shell/theme.h"
#include "shell/widgets/figure.h"
#include "shell/widgets/localized_text.h"
#include "shell/widgets/sunburst.h"

TitleBackdrop::TitleBackdrop() {
  Add<Image>(At::Fill(), "scenery/menu_backdrop");
  Add<Image>(At::Box(24, 330, 150, 66), "scenery/cloud");
  Add<Image>(At::Box(560, 290, 128, 56), "scenery/cloud");
  Add<Image>(At::Box(200, 266, 320, 320), "scenery/castle");
  AddFigure(*this, "scenery/tree", {150, 606}, 104);
  AddFigure(*this, "scenery/tree", {570, 606}, 104);
  AddFigure(*this, "monsters/forest_small", {72, 800}, 112);
  AddFigure(*this, "monsters/forest_normal", {650, 800}, 124);
  AddFigure(*this, "heroes/queen", {240, 850}, 230);
  AddFigure(*this, "heroes/viking", {480, 850}, 230);

  // The negative spacing pulls the name 34 units up over the bottom of the crest's box.
  auto& brand = Add<Column>(At::Top(kFill, kAuto).Offset(0, 14), -34);
  auto& crest = brand.Add(At::Size(170, 170));
  crest.Add<Sunburst>(At::Center(380, 380));
  crest.Add<Image>(At::Fill(), "brand/crest");
  brand.Add<Label>(At::Size().Named("game_title"), "MERGEHOLD", Theme::kValue.Sized(96));
}

LoadingView::LoadingView() {
  constexpr float kHopHeight = 22;
  constexpr float kHopTime = 0.3f;
  auto& column = Add<Column>(At::Bottom().Offset(0, -130), 18);
  auto& cards = column.Add<Row>(At::Size(), Theme::kMargin);
  float delay = 0;
  for (const char* picture : {"cards/fire", "cards/lightning", "cards/ice"}) {
    auto& card = cards.Add<Image>(At::Size(96, 96), picture);
    card.Add<Image>(At::Fill(), "ui/frame_legendary");
    // Each card starts half a hop after its neighbour, at 0, 0.15 and 0.3 s, so the movement runs
    // along the row instead of all three jumping together.
    Tween::Move(card, {0, -kHopHeight}, kHopTime).Looped(Tween::kForever).Delayed(delay);
    delay += kHopTime / 2;
  }
  column.Add<LocalizedText>(At::Size().Named("loading_text"), "Loading_Key", Theme::kAction);
}
