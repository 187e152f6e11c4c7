#pragma once

#include <span>
#include <vector>

#include "engine/scene/node.h"

class Particles;

// Particle effects in several places of the field that play and stop as one.
class ParticleGroup final : public Node {
 public:
  ParticleGroup();

  void AddEffect(std::string_view effect, Vec2 at);
  void AddEffect(std::string_view effect, std::span<const Vec2> places);

  void Play();
  void Stop();

 private:
  std::vector<Particles*> effects_;
};
