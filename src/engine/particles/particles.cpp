/*
 * Plays effects without storing a single particle. A run holds only its start, stop and seed, and
 * each draw works out which births could still be alive and computes those particles afresh. Seeds
 * derive from the run, the emitter and the birth's number, so a particle keeps its identity from
 * frame to frame. For emitters that leave particles behind, a trail of recent transforms tells
 * where the node was at each birth.
 */
#include "engine/particles/particles.h"

#include <algorithm>
#include <limits>

#include "core/time.h"
#include "engine/render/painter.h"

namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();

// A seed for one of many things under another seed. Neighbouring numbers give unrelated seeds.
std::uint64_t SeedFor(std::uint64_t seed, std::int64_t number) {
  constexpr std::uint64_t kGoldenRatio = 0x9e3779b97f4a7c15;
  seed = (seed + static_cast<std::uint64_t>(number)) * kGoldenRatio;
  seed = (seed ^ seed >> 32) * kGoldenRatio;
  return seed ^ seed >> 32;
}

// Gives `visit` the number and the time of each beat from `from` to `to`. Beat 0 is at time 0, and without an
// interval it is the only one.
void ForBeats(double interval, double from, double to, auto visit) {
  if (interval <= 0) {
    if (from <= 0 && 0 <= to) visit(0, 0.0);
    return;
  }
  // Both ends are included. With interval 0.25, from 0.6 to 1.1, the first beat is ceil(2.4) = 3,
  // so beats 3 and 4 are visited at 0.75 and 1.0.
  for (auto beat = static_cast<std::int64_t>(std::ceil(std::max(from, 0.0) / interval)); beat * interval <= to;
       ++beat) {
    visit(beat, beat * interval);
  }
}

}  // namespace

Particles::Particles(std::string_view effect, Playback playback)
    : effect_(ParticleEffect::Named(effect)), playback_(playback) {}

void Particles::Preload(std::string_view effect) { ParticleEffect::Named(effect).Preload(); }

// The run before stops emitting, but its living particles fly on beside the new run. Runs with
// nothing left to show are dropped here.
void Particles::Play() {
  Stop();
  // Playing twice at one moment would only draw the effect over itself.
  std::erase_if(runs_, [this](const Run& run) { return run.start == Time::Now() || !Shows(run); });
  const int seed = Random::Looks().Range(0, std::numeric_limits<int>::max());
  runs_.push_back({Time::Now(), kNever, SeedFor(0, seed)});
}

void Particles::Stop() {
  // Only the last run can still be emitting, as `Play` stops it before adding another. The minimum
  // keeps a second stop from moving the first one later.
  if (!runs_.empty()) runs_.back().stop = std::min(runs_.back().stop, Time::Now());
}

void Particles::Clear() {
  runs_.clear();
  trail_.clear();
}

bool Particles::IsPlaying() const {
  return std::ranges::any_of(runs_, [this](const Run& run) { return Shows(run); });
}

float Particles::Length() const { return effect_.Length(); }

void Particles::Draw(Painter& painter) const {
  if (!IsPlaying()) return;
  // The footprint must be left before any emitter is drawn, because the trail is read there and
  // may not be empty.
  if (!std::ranges::all_of(effect_.emitters, &Emitter::follows)) LeaveFootprint();
  for (const Run& run : runs_) {
    std::int64_t number = 0;
    // Numbering the emitters gives each its own seed, or similar ones would emit matching
    // particles.
    for (const Emitter& emitter : effect_.emitters) DrawEmitter(painter, run, emitter, SeedFor(run.seed, number++));
  }
}

void Particles::OnEnable() {
  if (playback_ == Playback::ByItself) Play();
}

bool Particles::Shows(const Run& run) const {
  // Once stopped, a run lasts until its last-born particle must be dead. A loop that was not
  // stopped has an infinite stop and shows on.
  return Time::Now() < run.stop + effect_.LongestLifetime() && (effect_.loops || Time::Now() < run.start + Length());
}

void Particles::LeaveFootprint() const {
  const double oldestBirth = Time::Now() - effect_.LongestLifetime();
  // Replacing a footprint of the same moment keeps the times distinct, so the interpolation
  // between two of them does not divide by zero.
  std::erase_if(trail_, [&](const Footprint& print) { return print.time < oldestBirth || print.time == Time::Now(); });
  trail_.push_back({Time::Now(), WorldTransform()});
}

Affine Particles::WorldTransformAt(double time) const {
  // The trail is sorted by time. Before its first footprint or after its last, the nearest one
  // holds.
  const auto after = std::ranges::lower_bound(trail_, time, {}, &Footprint::time);
  if (after == trail_.begin()) return trail_.front().transform;
  if (after == trail_.end()) return trail_.back().transform;
  const Footprint& before = *std::prev(after);
  const auto share = static_cast<float>((time - before.time) / (after->time - before.time));
  // Only the origin is blended; the axes come from the later footprint. With footprints at 1.0 and
  // 1.1 seconds and x at 0 and 20, a birth at 1.05 gets x = 10, so births between frames spread
  // along the path.
  return {after->transform.xAxis, after->transform.yAxis,
          Lerp(before.transform.origin, after->transform.origin, share)};
}

void Particles::DrawEmitter(Painter& painter, const Run& run, const Emitter& emitter, std::uint64_t seed) const {
  // Every particle is the largest one scaled down, so that one raster serves them all.
  const float unitsPerPixel = 1 / painter.PixelsPerUnit();
  const float largest = emitter.LargestSize();
  const Rect rect = Rect::Around({}, emitter.picture.Size() * (largest * unitsPerPixel / emitter.picture.Size().x));
  // Undoes the node's present transform, which `Draw` has just put at the end of the trail.
  const Affine fromWorld = emitter.follows ? Affine() : trail_.back().transform.Inverse();

  // Times count from the emitter's beginning.
  const double beginning = run.start + emitter.delay;
  const double now = Time::Now() - beginning;
  const auto draw = [&](std::uint64_t particleSeed, double birth, Vec2 sector) {
    const auto particle = emitter.ParticleAt(Random(particleSeed), static_cast<float>(now - birth), sector);
    if (!particle) return;
    Affine motion = Affine::Of(particle->position * unitsPerPixel, particle->rotation, Vec2(particle->size / largest));
    // Read from the right: the particle's own motion, then the node as it stood at the birth, then
    // back into the node's present space.
    if (!emitter.follows) motion = fromWorld * WorldTransformAt(beginning + birth) * motion;
    painter.DrawMovedPicture(emitter.picture, rect, motion, particle->color * color, emitter.additive);
  };

  // Whatever was born earlier is dead even with the longest lifetime.
  const double firstBirth = now - emitter.lifetime.y;
  // Births end at the present, at the stop or, without a loop, at the duration. A stop during the
  // delay makes this negative, so nothing is emitted.
  const double lastBirth = std::min({now, run.stop - beginning, effect_.loops ? kNever : effect_.duration});
  // A loop of 2 seconds with lifetimes up to 1.5, drawn at 5, looks from 3.5 to 5 and finds beat 2
  // at 4 seconds. Without a loop there is one burst, at 0.
  ForBeats(effect_.loops ? effect_.duration : 0, firstBirth, lastBirth, [&](std::int64_t beat, double birth) {
    // Each has a sector of its own, or a small burst would often be lopsided.
    for (int i = 0; i < emitter.burst; ++i) {
      // The complement makes burst numbers negative, so they never share a seed with the stream
      // below, which counts from 0: beat 2 of a burst of 10 gives its particle 3 the number ~23 =
      // -24. In a burst of 4, particle 1 gets the sector 0.25 to 0.5.
      draw(SeedFor(seed, ~(beat * emitter.burst + i)), birth, Vec2(i, i + 1) / static_cast<float>(emitter.burst));
    }
  });
  if (emitter.rate > 0) {
    ForBeats(1.0 / emitter.rate, firstBirth, lastBirth, [&](std::int64_t beat, double birth) {
      draw(SeedFor(seed, beat), birth, {0, 1});
    });
  }
}
