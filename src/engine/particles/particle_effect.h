#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/color.h"
#include "core/random.h"
#include "core/record.h"
#include "engine/render/picture.h"

// One particle at one moment, in canvas pixels from where it was emitted.
struct Particle {
  Vec2 position;
  float rotation = 0;
  float size = 0;
  Color color;
};

// One stream of particles. Lengths are canvas pixels wherever it plays; a pair is a range to draw from.
struct Emitter {
  Picture picture;
  bool additive = false;

  // At the start, and then each second for as long as the effect plays. The delay puts both off.
  int burst = 0;
  float rate = 0;
  float delay = 0;

  // Particles begin inside a circle or a box, and fly off within `spread` degrees about `direction` (-90 is up).
  float radius = 0;
  Vec2 box;
  float direction = -90;
  float spread = 360;
  Vec2 speed;
  Vec2 gravity;
  // The share of its speed that a particle loses in a second, as an exponent.
  float drag = 0;

  Vec2 lifetime{0.5f, 0.5f};
  Vec2 size{16, 16};
  // Factors of the size and colours, spread evenly over a particle's life.
  std::vector<float> sizes{1};
  std::vector<Color> colors{Color::White(), Color::Clear()};
  Vec2 rotation;
  Vec2 spin;
  bool facesMotion = false;
  // Particles move along with the node instead of staying behind.
  bool follows = true;

  // The particle that those chances make, `age` seconds after its birth; none once it has lived out its time.
  // It flies off within `sector`, a range of shares of the spread.
  std::optional<Particle> ParticleAt(Random chances, float age, Vec2 sector = {0, 1}) const;
  // The width that no particle exceeds.
  float LargestSize() const;

  void Validate() const;
  RECORD(Emitter, picture, additive, burst, rate, delay, radius, box, direction, spread, speed, gravity, drag, lifetime,
         size, sizes, colors, rotation, spin, facesMotion, follows)
};

struct ParticleEffect {
  // The effect "battle/merge" is the member "merge" of assets/data/particles/battle.json. An unknown one throws.
  static const ParticleEffect& Named(std::string_view name);

  // The emission and the longest lifetime together, in seconds.
  float Length() const;
  float LongestLifetime() const;
  // Rasterises its pictures ahead of need.
  void Preload() const;

  // Seconds of emission. A loop emits until it is stopped, and repeats its bursts at this interval.
  float duration = 0;
  bool loops = false;
  std::vector<Emitter> emitters;

  void Validate() const;
  RECORD(ParticleEffect, duration, loops, emitters)
};
