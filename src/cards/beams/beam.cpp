/*
 * Draws a beam as a wide tinted glow under a thin core, with sparks at its far end, and moves that
 * end with the target every frame until the unit dies.
 */
#include "cards/beams/beam.h"

#include "battle/battle_layers.h"
#include "battle/units/wave_unit.h"
#include "engine/particles/particles.h"
#include "engine/render/line.h"

namespace {

constexpr float kGlowWidth = 0.18f;
constexpr float kCoreWidth = 0.04f;
constexpr float kTileLength = 0.5f;
constexpr float kTilesPerSecond = 6;

}  // namespace

Laser::Laser(Color tint)
    : glow_(Add<Line>(kGlowWidth, "field_objects/beam", kTileLength)),
      core_(Add<Line>(kCoreWidth)),
      hitEffect_(Add<Particles>("field_objects/beam_sparks", Particles::Playback::ByItself)) {
  sortingOrder = Depth::kProjectiles;
  glow_.color = hitEffect_.color = tint;
  glow_.tilesPerSecond = kTilesPerSecond;
  // The first point stays at the beam's origin. OnLateUpdate writes only the last, so both must
  // exist beforehand.
  glow_.points = core_.points = {{}, {}};
  Add<Particles>("field_objects/beam_flash", Particles::Playback::ByItself).color = tint;
  DisableLaser();
}

void Laser::SetTarget(WaveUnit& unit) {
  target_ = unit;
  SetActive(true);
  // Places the end at once, so the beam never shows with its previous end point.
  OnLateUpdate();
}

void Laser::OnLateUpdate() {
  if (!target_ || !target_->IsAlive) return DisableLaser();
  hitEffect_.SetWorldPosition(target_->ProjectilesTarget());
  glow_.points.back() = core_.points.back() = hitEffect_.LocalPosition();
}
