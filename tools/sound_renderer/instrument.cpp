/*
 * Builds instruments from recipe nodes and plays a note by mixing all of an instrument's voices
 * from the same first sample.
 */
#include "instrument.h"

#include "recipe_node.h"

namespace sound {

Instrument::Instrument(const RecipeNode& node) {
  for (const RecipeNode& voice : node.Items()) voices_.emplace_back(voice);
}

Samples Instrument::Render(const Note& note) const {
  Samples samples;
  for (const Voice& voice : voices_) MixInto(samples, voice.Render(note), 0, 1);
  return samples;
}

Orchestra::Orchestra(const RecipeNode& file) {
  for (const auto& [name, node] : file.Fields()) instruments_.emplace(name, node);
}

Instrument Orchestra::Resolve(const RecipeNode& node) const {
  // A text is a name to look up; anything else is read as the voices themselves.
  if (!node.IsText()) return Instrument(node);
  const auto found = instruments_.find(node.Text());
  if (found == instruments_.end()) node.Fail("unknown instrument \"" + node.Text() + "\"");
  return found->second;
}

}  // namespace sound
