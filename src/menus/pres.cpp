/*
 * Spawns up to two particle effects in a frame with a pointer press and has each destroyed after
 * its own length.
 */
#include "menus/pres.h"

#include "engine/input/input.h"
#include "engine/particles/particles.h"

void Pres::OnUpdate() {
  if (!Input::WasPointerPressed()) return;
  Spawn(press);
  Spawn(press2);
}

void Pres::Spawn(const std::string& effect) {
  // The second effect is optional and empty by default.
  if (effect.empty()) return;
  auto& particles = Host().Add<Particles>(effect);
  particles.Play();
  particles.DestroyAfter(particles.Length());
}
