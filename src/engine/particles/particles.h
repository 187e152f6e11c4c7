#pragma once

#include <string_view>
#include <vector>

#include "core/record.h"
#include "engine/render/picture.h"
#include "engine/scene/node.h"

// One stream of particles. Lengths are canvas pixels wherever it plays; a pair is a range to draw from.
struct Emitter {
  Picture picture;
  bool additive = false;

  // At the start, and then each second for as long as the effect plays.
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

  void Validate() const;
  RECORD(Emitter, picture, additive, burst, rate, delay, radius, box, direction, spread, speed, gravity, drag, lifetime,
         size, sizes, colors, rotation, spin, facesMotion, follows)
};

struct ParticleEffect {
  // The effect "battle/merge" is the member "merge" of assets/data/particles/battle.json. An unknown one throws.
  static const ParticleEffect& Named(std::string_view name);

  // Seconds of emission.
  float duration = 0;
  bool loops = false;
  std::vector<Emitter> emitters;

  RECORD(ParticleEffect, duration, loops, emitters)
};

// A particle effect in the field or in the interface, tinted by the node's colour. It is for the eye only: it draws
// its chances from `Random::Looks`, and costs nothing while it is idle or not drawn.
class Particles : public Node {
 public:
  // An effect that plays by itself starts each time its node is switched on.
  enum class Playback { OnRequest, ByItself };

  explicit Particles(std::string_view effect, Playback playback = Playback::OnRequest);

  // Starts from the beginning; particles that are under way go on.
  void Play();
  // Ends the emission and lets the particles live out their time.
  void Stop();
  void Clear();
  bool IsPlaying() const;
  // The emission and the longest lifetime together, in seconds.
  float Length() const;

  void Draw(Painter& painter) const override;
};
