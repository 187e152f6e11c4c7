/*
 * Draws a unit's lasting effects from nothing but a fade record for each. Show notes the strength
 * and moment of a change, and Draw derives the present strength from the clock, passing every
 * effect above zero to a short-lived EffectPainter. No update step is needed. The pictures are
 * shared by all units, and Preload rasterises them ahead of use.
 */
#include "battle/units/look/unit_effects_look.h"

#include "battle/units/look/unit_graphic.h"
#include "battle/units/wave_unit.h"
#include "battle/units/waypoints_movement.h"
#include "engine/render/painter.h"
#include "engine/render/raster_cache.h"
#include "engine/scene/world_layer.h"
#include "engine/tween/ease.h"

namespace {

using Effect = UnitEffectsLook::Effect;

constexpr float kFadeTime = 0.16f;

// A picture and the width, in world units, for which it is rasterised, whatever the size of the unit.
struct Piece {
  Picture picture;
  float width;
};

// Built on the first Get and shared from then on. A new piece must also be added to All, or
// Preload passes it by.
struct Pieces {
  static const Pieces& Get() {
    static const Pieces pieces;
    return pieces;
  }
  auto All() const {
    return std::array{runes, glow, frost, iceBlock, net, streak, sweat, wisp, bubble, scythe, shield};
  }

  Piece runes{"units/runes", 1.3f}, glow{"fx/glow", 1}, frost{"units/frost", 1}, iceBlock{"units/ice_block", 1.1f},
      net{"units/net", 1.1f}, streak{"units/speed_line", 0.5f}, sweat{"units/sweat", 0.24f}, wisp{"units/wisp", 0.3f},
      bubble{"units/bubble", 0.28f}, scythe{"units/scythe", 1.3f}, shield{"units/shield", 1.3f};
};

// Draws one effect about the middle of a figure. Places and sizes are in widths of that figure.
class EffectPainter {
 public:
  EffectPainter(Painter& painter, const WaveUnit& unit, float strength, float age)
      : painter_(painter), unit_(unit), strength_(strength), age_(age) {}

  void Draw(Effect effect, bool isShown) {
    switch (effect) {
      case Effect::Teleport: return DrawTeleport();
      // The centre starts half a figure's width below the middle and rises as the height grows, so
      // the frost climbs from below.
      case Effect::Frost: return Put(pieces_.frost, {0, 0.5f - 0.5f * Springy()}, {1.08f, 1.08f * Springy()});
      case Effect::IceBlock: return Put(pieces_.iceBlock, {0, -0.02f}, Vec2(1.2f * Springy()));
      // The net falls from one width above the figure as its strength grows, and lifts off again
      // as it fades.
      case Effect::Net: return Put(pieces_.net, {0, strength_ - 1}, Vec2(1.16f + 0.03f * Sway(14), 1.16f), 2 * Sway(9));
      case Effect::Haste: return DrawHaste();
      case Effect::Fear: return DrawFear();
      case Effect::Drain: return DrawRising(pieces_.wisp, 0.3f);
      case Effect::Poison: return DrawRising(pieces_.bubble, 0.28f);
      // Hiding restarts the age, so a scythe on its way out is held at the end of its swing
      // instead of swinging again.
      case Effect::Scythe: return DrawScythe(isShown ? age_ / UnitEffectsLook::kScytheSwingTime : 1);
      case Effect::Invulnerable: return Put(pieces_.shield, {}, Vec2(1.36f * Springy() + 0.04f * Sway(5)));
    }
  }

 private:
  // Of the things that stream off a unit.
  static constexpr int kStreamCount = 4;

  // The rectangle keeps the piece's own width and the motion scales it to the figure. A piece 1.3
  // wide at size 1.45 on a figure 0.65 wide is scaled by 0.725, and so comes out 1.45 figures
  // wide.
  void Put(const Piece& piece, Vec2 at, Vec2 size, float degrees = 0, Color color = {}, bool additive = false) {
    const UnitGraphic& figure = unit_.Graphic();
    const Rect rect = Rect::Around({}, piece.picture.Size() * (piece.width / piece.picture.Size().x));
    const Affine motion = Affine::Of(figure.DrawnCenter() + at * figure.DrawnWidth(), degrees,
                                     size * (figure.DrawnWidth() / piece.width));
    painter_.DrawMovedPicture(piece.picture, rect, motion, color.WithAlpha(color.a * strength_), additive);
  }

  // This ease overshoots 1 before it settles, which gives the bounce; sizes built on it briefly
  // exceed their final value.
  float Springy() const { return Eased(Ease::OutBack, strength_); }
  static float Sway(float speed) { return static_cast<float>(std::sin(Time::Now() * speed)); }
  // From 0 to 1 over and over, with the members of a stream spread evenly.
  static float Cycle(int member, float perSecond) {
    // The fraction is taken in double precision, so the motion stays smooth however large the
    // clock grows. The four members sit a quarter of a cycle apart.
    return static_cast<float>(glm::fract(Time::Now() * perSecond + static_cast<double>(member) / kStreamCount));
  }
  // From 0 to 1 and back to 0 in one cycle.
  static float Swell(float cycle) { return std::sqrt(4 * cycle * (1 - cycle)); }
  // Between -0.5 and 0.5, so that neighbours in time are not neighbours in space.
  static float Lane(int member) { return std::array{-0.4f, 0.2f, -0.15f, 0.42f}[member]; }

  void DrawTeleport() {
    constexpr Color kLight = Color::Hex(0xb070ff, 0.7f);
    Put(pieces_.glow, {}, Vec2(1.7f + 0.15f * Sway(12)), 0, kLight, /*additive=*/true);
    Put(pieces_.runes, {}, Vec2(1.45f * Springy()), 200 * age_);
  }

  void DrawHaste() {
    const Vec2 ahead(unit_.Movement.Direction);
    for (int i = 0; i < kStreamCount; ++i) {
      const float cycle = Cycle(i, 2.6f);
      // Swapping the coordinates gives the sideways direction only for movement along an axis: (1,
      // 0) becomes (0, 1). The streaks run from 0.4 to 0.9 widths behind the middle.
      const Vec2 at = Vec2(ahead.y, ahead.x) * (0.8f * Lane(i)) - ahead * (0.4f + 0.5f * cycle);
      Put(pieces_.streak, at, Vec2(0.55f * Swell(cycle)), AngleOf(ahead));
    }
  }

  void DrawFear() {
    for (int i = 0; i < kStreamCount; ++i) {
      const float cycle = Cycle(i, 1.7f);
      const float side = i % 2 == 0 ? -1 : 1;
      // Up is negative, so each drop follows an arc: from -0.28 it climbs to about -0.41 a third
      // of the way through, then falls to -0.03.
      const Vec2 at(side * (0.28f + 0.42f * cycle), -0.28f - 0.7f * cycle + 0.95f * cycle * cycle);
      Put(pieces_.sweat, at, Vec2(0.28f * Swell(cycle)), -side * (120 - 110 * cycle));
    }
  }

  void DrawRising(const Piece& piece, float size) {
    for (int i = 0; i < kStreamCount; ++i) {
      const float cycle = Cycle(i, 0.9f);
      // The swell is zero at both ends of the cycle, which hides the jump from the top back to the
      // bottom.
      Put(piece, {Lane(i) + 0.05f * std::sin(9 * cycle), 0.3f - 0.8f * cycle}, Vec2(size * Swell(cycle)));
    }
  }

  // It is drawn far back, and then cuts through the unit.
  void DrawScythe(float swing) {
    constexpr Vec2 kGrip{-0.55f, 0.3f};
    const float degrees = Lerp(-25.0f, 65.0f, Eased(Ease::InBack, Eased(Ease::InQuad, Clamp01(swing))));
    // Turning the offset from the grip along with the picture makes the scythe pivot about its
    // handle, not its centre.
    Put(pieces_.scythe, kGrip + Rotated({0.25f, -0.55f}, degrees), Vec2(1.45f), degrees);
  }

  Painter& painter_;
  const WaveUnit& unit_;
  const Pieces& pieces_ = Pieces::Get();
  float strength_;
  // Seconds since the effect was shown or hidden.
  float age_;
};

}  // namespace

void UnitEffectsLook::Preload() {
  for (const Piece& piece : Pieces::Get().All()) {
    RasterCache::Preload(piece.picture, WorldLayer::ToCanvas(Vec2(piece.width)));
  }
}

float UnitEffectsLook::Fade::Strength() const {
  // An effect hidden at full strength is at 0.5 after 0.08 seconds. One that never changed has an
  // infinitely old clock, so its progress is 1 and the clamp gives 0.
  return Clamp01(strengthAtChange + changed.Progress(kFadeTime) * (isShown ? 1.0f : -1.0f));
}

void UnitEffectsLook::Show(Effect effect, bool isShown) {
  Fade& fade = fades_[static_cast<std::size_t>(effect)];
  // Hiding what is already hidden must not restart its age. Showing what is already shown does
  // restart it, so a scythe swings anew.
  if (!isShown && !fade.isShown) return;
  // Read before the flag and clock change, so a fade turned around midway goes on from where it
  // stood: hidden 0.04 seconds after it appeared, it starts down from 0.25.
  fade.strengthAtChange = fade.Strength();
  fade.isShown = isShown;
  fade.changed.Mark();
  visible = true;
}

void UnitEffectsLook::HideAll() {
  for (std::size_t i = 0; i < kEffectCount; ++i) Show(static_cast<Effect>(i), false);
}

void UnitEffectsLook::Clear() {
  // A fresh record has no strength and a clock infinitely far back, so nothing is left to fade.
  fades_ = {};
  visible = false;
}

void UnitEffectsLook::Draw(Painter& painter) const {
  for (std::size_t i = 0; i < kEffectCount; ++i) {
    const Fade& fade = fades_[i];
    if (const float strength = fade.Strength(); strength > 0) {
      EffectPainter(painter, unit_, strength, fade.changed.Age()).Draw(static_cast<Effect>(i), fade.isShown);
    }
  }
}
