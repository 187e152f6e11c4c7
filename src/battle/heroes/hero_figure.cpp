/*
 * Draws the hero's body and the spell sign that pops up over it, and animates them with four
 * clips. `Show` sets the pictures and starts Idle; casts and hits add particles and switch clips
 * through `Play`, which first clears what an interrupted clip left behind. Cast and Hit return to
 * Idle, while Faint names no next clip.
 */
#include "battle/heroes/hero_figure.h"

#include "battle/battle_layers.h"
#include "engine/animation/animator.h"
#include "engine/particles/particles.h"
#include "engine/render/raster_cache.h"
#include "engine/render/sprite.h"
#include "engine/scene/world_layer.h"
#include "gamedata/hero.h"

namespace {

// In world units, from the hero's centre.
constexpr Vec2 kBodySize{1, 1};
// The lower edge of the body, as y grows downwards; the leap and the sign's height are negative to
// go up.
constexpr Vec2 kFeet{0, 0.5f};
constexpr Vec2 kLeap{0, -0.24f};
constexpr Vec2 kSignSize{0.72f, 0.72f};
constexpr Vec2 kSignHeight{0, -0.95f};

constexpr Vec2 kUnstretched{1, 1};
constexpr float kFlashTime = 0.16f;

}  // namespace

HeroFigure::HeroFigure()
    : flourish_(Add<Particles>("heroes/cast")),
      body_(Add<Sprite>(Picture(), kBodySize, kFeet)),
      sign_(Add<Sprite>(Picture(), kSignSize)),
      impact_(Add<Particles>("heroes/hit")),
      animator_(Attach<Animator>()) {
  // The pivot is at the bottom middle, so stretching and rotation keep the feet on the ground.
  body_.pivot = {0.5f, 1};
  impact_.sortingOrder = Depth::kEffects;
  // The opponent's rises over the top bar.
  sign_.sortingOrder = Depth::kFlyingCards;
  AddClips();
}

void HeroFigure::AddClips() {
  // Full white at the start, half at 0.08 s and none from 0.16 s on; the clamp keeps it at zero
  // for the rest of the clip.
  const auto flash = [this](float seconds) { body_.paint.flash = Clamp01(1 - seconds / kFlashTime); };

  animator_.AddClip("Idle", 2.2f)
      .Stretch(body_, {{0, kUnstretched}, {1.1f, {0.99f, 1.025f}}, {2.2f, kUnstretched}})
      .Loop();
  animator_.AddClip("Hit", 0.5f)
      .Track(flash)
      .Tint(body_, {{0, Color::Hex(0xff6b7e)}, {0.5f, Color::White()}})
      .Stretch(body_, {{0, {1.16f, 0.84f}}, {0.3f, kUnstretched, Ease::OutBack}})
      .Rotation(body_, {{0, 12}, {0.12f, -9}, {0.26f, 5}, {0.4f, 0}})
      .Then("Idle");
  animator_.AddClip("Faint", 0.7f)
      .Track(flash)
      .Tint(body_, {{0, Color::Hex(0xff6b7e)}, {0.7f, Color::Hex(0xa79ccc)}})
      .Stretch(body_, {{0, {0.9f, 1.12f}}, {0.7f, {1.06f, 0.78f}, Ease::OutBack}})
      .Rotation(body_, {{0, 12}, {0.25f, -6}, {0.7f, -14}});
  AddCastClip();
}

void HeroFigure::AddCastClip() {
  animator_.AddClip("Cast", 1.1f)
      .Position(body_, {{0.08f, kFeet}, {0.26f, kFeet + kLeap, Ease::OutQuad}, {0.44f, kFeet, Ease::InQuad}})
      .Stretch(body_, {{0, {1.14f, 0.84f}},
                       {0.16f, {0.92f, 1.14f}},
                       {0.42f, kUnstretched},
                       {0.5f, {1.1f, 0.9f}},
                       {0.66f, kUnstretched}})
      .Position(sign_, {{0, Vec2()}, {0.4f, kSignHeight, Ease::OutQuart}})
      .Scale(sign_, {{0, 0}, {0.3f, 1, Ease::OutBack}, {0.85f, 1}, {1.1f, 0, Ease::InBack}})
      .Then("Idle");
}

void HeroFigure::Show(const Hero& hero) {
  body_.picture = hero.Sprite();
  sign_.picture = hero.AbilityLogo();
  flourish_.color = hero.DamageSource.DamageColor;
  // Prepares the fully flashed body ahead of time, so the first hit need not wait for it.
  RasterCache::Preload(body_.picture, WorldLayer::ToCanvas(kBodySize), {.flash = 1});
  Play("Idle");
}

void HeroFigure::PlayCast() {
  flourish_.Play();
  Play("Cast");
}

void HeroFigure::PlayHit(bool isFatal) {
  impact_.Play();
  Play(isFatal ? "Faint" : "Hit");
}

// Idle only stretches the body, so without these resets a hit or cast cut short would leave its
// tint, tilt, leap or sign on show. The stretch needs none, as each clip sets it from time 0.
void HeroFigure::Play(std::string_view state) {
  body_.SetLocalPosition(kFeet);
  body_.SetLocalRotation(0);
  body_.color = Color::White();
  body_.paint.flash = 0;
  sign_.SetLocalScale({});
  animator_.Play(state);
}
