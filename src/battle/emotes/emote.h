#pragma once

#include <string>
#include <vector>

#include "core/record.h"
#include "engine/render/picture.h"

// A face that a participant can send, and the particle effect that comes with it.
struct Emote {
  Picture face;
  std::string effect;

  RECORD(Emote, face, effect)
};

// assets/data/emotes.json, in the order of the emotes' sounds.
struct EmoteList {
  std::vector<Emote> emotes;

  void Validate() const { Require(!emotes.empty(), "expected at least one emote"); }
  RECORD(EmoteList, emotes)
};
