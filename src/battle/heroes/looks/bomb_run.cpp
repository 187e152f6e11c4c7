/*
 * Lays out one animation clip, as long as the fuse, that throws a bomb to each spot along the road
 * and ends in a common explosion. Everything is built in the constructor, and Play only shows the
 * node and starts the clip.
 */
#include "battle/heroes/looks/bomb_run.h"

#include "battle/battle_layers.h"
#include "battle/heroes/looks/particle_group.h"
#include "battle/heroes/looks/road_outline.h"
#include "engine/animation/animator.h"
#include "engine/particles/particles.h"
#include "engine/render/sprite.h"

namespace {

constexpr const char* kRun = "Run";

// In world units.
constexpr float kBombSpacing = 1.4f;
constexpr float kBombWidth = 0.66f;
constexpr float kArcHeight = 0.9f;
constexpr Vec2 kFuseTip{0.22f, -0.22f};

// Shares of the fuse: over which the throws are spread, and for which each bomb flies.
constexpr float kThrowingShare = 0.25f;
constexpr float kFlightShare = 0.45f;

}  // namespace

BombRun::BombRun(const RoadOutline& road, Vec2 thrownFrom, float fuseSeconds) : animator_(Attach<Animator>()) {
  sortingOrder = Depth::kProjectiles;
  auto& run = animator_.AddClip(kRun, fuseSeconds);
  const std::vector<Vec2> spots = road.Spots(kBombSpacing);
  const float flight = fuseSeconds * kFlightShare;

  for (std::size_t i = 0; i < spots.size(); ++i) {
    auto& bomb = Add<Sprite>("spells/exploder", kBombWidth);
    bomb.Add<Particles>("heroes/fuse", Particles::Playback::ByItself).SetLocalPosition(kFuseTip);
    // With a fuse of 0.8 seconds and four spots, the throws start at 0, 0.05, 0.1 and 0.15, and
    // each flight lasts 0.36. Even the last bomb lands before 0.25 + 0.45 = 0.7 of the fuse, which
    // leaves time to swell.
    const float thrown = fuseSeconds * kThrowingShare * static_cast<float>(i) / static_cast<float>(spots.size());
    const float landed = thrown + flight;
    run.Scale(bomb, {{thrown, 0}, {thrown + flight / 4, 1}, {landed, 1}, {fuseSeconds, 1.3f, Ease::InQuad}})
        .Rotation(bomb, {{thrown, 360}, {landed, 0, Ease::OutQuad}})
        .Track([=, &bomb, spot = spots[i]](float seconds) {
          // Clamped, so that a bomb waits at the start before its throw and rests on its spot
          // after landing.
          const float way = Clamp01((seconds - thrown) / flight);
          // The factor 4 * way * (1 - way) is 0 at both ends and 1 halfway, so the arc is exactly
          // kArcHeight at its peak.
          bomb.SetLocalPosition(Lerp(thrownFrom, spot, way) - Vec2(0, kArcHeight * 4 * way * (1 - way)));
          bomb.opacity = seconds < fuseSeconds ? 1 : 0;
        });
  }

  auto& blasts = Add<ParticleGroup>();
  blasts.AddEffect("common/explosion", spots);
  // The bombs turn transparent at this same moment, so the blasts take their place.
  run.Event(fuseSeconds, [&blasts] { blasts.Play(); });
  SetActive(false);
}

void BombRun::Play() {
  SetActive(true);
  animator_.Play(kRun);
}
