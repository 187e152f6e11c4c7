#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/particles/particle_effect.h"
#include "engine/scene/node.h"

// A particle effect in the field or in the interface, tinted by the node's colour. It is for the eye only: it draws
// its chances from `Random::Looks`, and costs nothing while it is idle or not drawn: no particle is stored, and
// each is worked out from its age as it is drawn. Switching the node off clears it.
class Particles : public Node {
 public:
  // An effect that plays by itself starts each time its node is switched on.
  enum class Playback { OnRequest, ByItself };

  explicit Particles(std::string_view effect, Playback playback = Playback::OnRequest);

  // Rasterises the effect's pictures ahead of its first showing.
  static void Preload(std::string_view effect);

  // Starts from the beginning; particles that are under way go on.
  void Play();
  // Ends the emission and lets the particles live out their time.
  void Stop();
  void Clear();
  bool IsPlaying() const;
  // The emission and the longest lifetime together, in seconds.
  float Length() const;
  const ParticleEffect& Effect() const { return effect_; }

  void Draw(Painter& painter) const override;

 protected:
  void OnEnable() override;
  void OnDisable() override { Clear(); }

 private:
  // One playing of the effect, in frame time. Only the latest can be without a stop.
  struct Run {
    double start;
    double stop;
    std::uint64_t seed;
  };
  struct Footprint {
    double time;
    Affine transform;
  };

  bool Shows(const Run& run) const;
  void LeaveFootprint() const;
  Affine WorldTransformAt(double time) const;
  void DrawEmitter(Painter& painter, const Run& run, const Emitter& emitter, std::uint64_t seed) const;

  const ParticleEffect& effect_;
  Playback playback_;
  std::vector<Run> runs_;
  // Where it has lately been drawn, oldest first, for the particles that stay behind.
  mutable std::vector<Footprint> trail_;
};
