#include "battle/heroes/looks/particle_group.h"

#include "battle/battle_layers.h"
#include "engine/particles/particles.h"

// It is off until first played, so the groups of the heroes who never stand here cost nothing to draw.
ParticleGroup::ParticleGroup() {
  sortingOrder = Depth::kEffects;
  SetActive(false);
}

void ParticleGroup::AddEffect(std::string_view effect, Vec2 at) {
  effects_.push_back(&Add<Particles>(effect));
  effects_.back()->SetLocalPosition(at);
}

void ParticleGroup::AddEffect(std::string_view effect, std::span<const Vec2> places) {
  for (const Vec2& at : places) AddEffect(effect, at);
}

void ParticleGroup::Play() {
  SetActive(true);
  for (Particles* effect : effects_) effect->Play();
}

void ParticleGroup::Stop() {
  for (Particles* effect : effects_) effect->Stop();
}
