#pragma once

#include <map>
#include <string>
#include <vector>

#include "voice.h"

namespace sound {

// Voices that sound together on every note.
class Instrument {
 public:
  // One voice or a list of them.
  explicit Instrument(const RecipeNode& node);
  Samples Render(const Note& note) const;

 private:
  std::vector<Voice> voices_;
};

// The named instruments that the effects and the music share.
class Orchestra {
 public:
  explicit Orchestra(const RecipeNode& file);
  // The instrument that `node` names, or the one that it spells out in place.
  Instrument Resolve(const RecipeNode& node) const;

 private:
  std::map<std::string, Instrument> instruments_;
};

}  // namespace sound
