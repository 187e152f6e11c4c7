#pragma once

#include <string>

#include "core/color.h"
#include "core/record.h"
#include "engine/render/picture.h"

// How a card's shot looks and flies.
struct ProjectileTemplate {
  Picture picture;
  // In world units.
  float size = 0.3f;
  Color color;
  // Particle effects, by name: what follows the shot and what plays where it hits. Either may be empty.
  std::string trail;
  std::string impact;
  // World units a second.
  float _moveSpeed = 15;
  // Seconds from the hit until the projectile goes back to its pool.
  float _despawnDelay = 0.5f;

  void Validate() const {
    Require(size > 0 && _moveSpeed > 0, "size and _moveSpeed must be above 0");
    Require(_despawnDelay >= 0, "_despawnDelay must not be negative");
  }
  RECORD(ProjectileTemplate, picture, size, color, trail, impact, _moveSpeed, _despawnDelay)
};
