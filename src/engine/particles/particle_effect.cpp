/*
 * Loads and checks particle effects, and computes the state of a particle directly from its seed
 * and age. Nothing is simulated step by step: `ParticleAt` draws the same chances in the same
 * order at every age, then solves the flight in closed form. Any moment can thus be asked for on
 * its own, and the frame rate does not alter a path.
 */
#include "engine/particles/particle_effect.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "core/json.h"
#include "engine/render/raster_cache.h"

namespace {

constexpr float kFullTurn = 360;
// Below this, drag makes no difference, and dividing by it would lose precision.
constexpr float kSlightestDrag = 0.01f;
constexpr float kMostParticlesOfEmitter = 2000;

float Draw(Random& chances, Vec2 range) { return chances.Range(range.x, range.y); }

template <class T>
T OverLife(const std::vector<T>& values, float share) {
  // With three values and a share of 0.75 the place is 1.5, halfway between the second and the
  // third. The list must not be empty, and a single value holds for the whole life.
  const float place = share * static_cast<float>(values.size() - 1);
  const auto before = static_cast<std::size_t>(place);
  return Lerp(values[before], values[std::min(before + 1, values.size() - 1)], place - static_cast<float>(before));
}

Vec2 DrawBirthplace(const Emitter& emitter, Random& chances) {
  Vec2 place = emitter.box * Vec2{chances.Range(-0.5f, 0.5f), chances.Range(-0.5f, 0.5f)};
  if (emitter.radius > 0) {
    // The square root spreads births evenly over the disc; without it they would crowd at the
    // centre.
    const float distance = emitter.radius * std::sqrt(chances.Value());
    place += DirectionOf(chances.Range(0.0f, kFullTurn)) * distance;
  }
  return place;
}

struct Flight {
  Vec2 travel;
  Vec2 velocity;
};

// The exact solution of velocity' = gravity - drag * velocity.
Flight Fly(Vec2 launch, Vec2 gravity, float drag, float seconds) {
  // Without drag this is plain constant acceleration.
  if (drag < kSlightestDrag) return {(launch + gravity * (seconds / 2)) * seconds, launch + gravity * seconds};
  // The speed at which drag balances gravity: gravity 100 and drag 2 settle at 50. From rest, one
  // second keeps exp(-2), about 0.135, of the gap and so reaches about 43.
  const Vec2 terminal = gravity / drag;
  const float kept = std::exp(-drag * seconds);
  return {terminal * seconds + (launch - terminal) * ((1 - kept) / drag), terminal + (launch - terminal) * kept};
}

}  // namespace

// `chances` is a copy, so each call starts the same sequence. The number and order of draws must
// not depend on age, or a particle would change its traits in mid-flight.
std::optional<Particle> Emitter::ParticleAt(Random chances, float age, Vec2 sector) const {
  const float share = age / Draw(chances, lifetime);
  if (share < 0 || share >= 1) return std::nullopt;

  const Vec2 birthplace = DrawBirthplace(*this, chances);
  // With direction -90, spread 60 and sector 0 to 0.5, headings lie between -120 and -90.
  const Vec2 heading = DirectionOf(direction + spread * (Draw(chances, sector) - 0.5f));
  const Flight flight = Fly(heading * Draw(chances, speed), gravity, drag, age);
  float turn = Draw(chances, rotation);
  turn += Draw(chances, spin) * age + (facesMotion ? AngleOf(flight.velocity) : 0);
  return Particle{birthplace + flight.travel, turn, Draw(chances, size) * OverLife(sizes, share),
                  OverLife(colors, share)};
}

float Emitter::LargestSize() const { return std::max(size.x, size.y) * std::ranges::max(sizes); }

void Emitter::Validate() const {
  Require(static_cast<bool>(picture), "it needs a picture");
  Require(burst >= 0 && rate >= 0 && (burst > 0 || rate > 0), "it needs a burst or a rate, and neither below 0");
  Require(delay >= 0 && drag >= 0, "delay and drag cannot be below 0");
  // `ParticleAt` divides by the lifetime, so it must be above zero.
  Require(lifetime.x > 0 && lifetime.x <= lifetime.y, "lifetime must be above 0, the shorter first");
  Require(!sizes.empty() && !colors.empty(), "sizes and colors cannot be empty");
  Require(LargestSize() > 0, "its particles have no size");
  // A burst of 50 and a rate of 100 with lifetimes up to 2 seconds count as 50 + 200 = 250.
  Require(static_cast<float>(burst) + rate * lifetime.y <= kMostParticlesOfEmitter, "it has too many particles");
}

// The first request for a member loads its whole file. Nodes of a std::map do not move and nothing
// is erased, so the returned reference stays valid for the process.
const ParticleEffect& ParticleEffect::Named(std::string_view name) {
  // Effects never change, so a file is read once for the whole process.
  static std::map<std::string, ParticleEffect, std::less<>> loaded;
  auto found = loaded.find(name);
  if (found == loaded.end()) {
    const std::string_view file = name.substr(0, name.rfind('/'));
    for (auto& [member, effect] : LoadAsset<std::map<std::string, ParticleEffect>>(fmt::format("particles/{}", file))) {
      // An effect already there is left untouched, since others may hold a reference to it.
      loaded.try_emplace(fmt::format("{}/{}", file, member), std::move(effect));
    }
    found = loaded.find(name);
  }
  if (found == loaded.end()) throw std::invalid_argument(fmt::format("There is no particle effect \"{}\"", name));
  return found->second;
}

// The latest possible birth plus the longest life: duration 1, delay 0.5 and lifetimes up to 2
// give 3.5 seconds.
float ParticleEffect::Length() const {
  float longest = 0;
  for (const Emitter& emitter : emitters) longest = std::max(longest, emitter.delay + emitter.lifetime.y);
  return duration + longest;
}

float ParticleEffect::LongestLifetime() const {
  float longest = 0;
  for (const Emitter& emitter : emitters) longest = std::max(longest, emitter.lifetime.y);
  return longest;
}

void ParticleEffect::Validate() const {
  Require(!emitters.empty(), "it needs an emitter");
  Require(duration >= 0, "duration cannot be below 0");
  for (const Emitter& emitter : emitters) {
    Require(emitter.rate == 0 || loops || duration > 0, "an emitter with a rate needs a duration or a loop");
  }
}

void ParticleEffect::Preload() const {
  for (const Emitter& emitter : emitters) {
    // Scales the picture to the width of the largest particle, the same size that `Particles`
    // draws from: a 64 by 32 picture with largest size 16 is prepared at 16 by 8.
    RasterCache::Preload(emitter.picture, emitter.picture.Size() * (emitter.LargestSize() / emitter.picture.Size().x));
  }
}
