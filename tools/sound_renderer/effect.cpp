/*
 * Turns an effect's recipe into one mono mix. Each layer picks an instrument, renders either a
 * tune or a single note, is brought to its own level and is added at its start time. Echo, reverb,
 * looping and the final level then work on the sum. Since that last step rescales the whole mix, a
 * layer's level only counts relative to the other layers.
 */
#include "effect.h"

#include "instrument.h"
#include "mastering.h"
#include "notation.h"

namespace sound {
namespace {

constexpr float kDefaultLevel = -17;
constexpr float kDefaultStep = 0.08f;
constexpr float kDefaultLength = 0.3f;
constexpr Range kSeconds{0.005f, 10};

// A little tune: the layer's "notes", one every "step" seconds.
Samples RenderNotes(const RecipeNode& layer, const Instrument& instrument) {
  const RecipeNode notes = layer["notes"];
  const float step = layer.NumberOr("step", kDefaultStep, kSeconds);
  Samples samples;
  for (const Stroke& stroke : Pattern(notes).strokes) {
    // A written "length" applies to every stroke alike; without it a stroke sounds for as long as
    // it is held, so 3 steps of 0.08 s give 0.24 s.
    const float length = layer.NumberOr("length", step * static_cast<float>(stroke.steps), kSeconds);
    const std::size_t start = SampleCount(step * static_cast<float>(stroke.start));
    for (const int key : ParseKeys(stroke.symbol, notes)) {
      MixInto(samples, instrument.Render({Sweep(Frequency(key)), length}), start, 1);
    }
  }
  return samples;
}

// A single note, which may glide.
Samples RenderGlide(const RecipeNode& layer, const Instrument& instrument) {
  const auto pitch = layer.Find("pitch");
  return instrument.Render(
      {pitch ? Sweep(*pitch) : Sweep(Frequency(kMiddleC)), layer.NumberOr("length", kDefaultLength, kSeconds)});
}

void AddLayer(Samples& mix, const RecipeNode& layer, const Orchestra& orchestra) {
  layer.AllowOnly({"play", "at", "level", "pitch", "notes", "step", "length"});
  const Instrument instrument = orchestra.Resolve(layer["play"]);
  Samples samples = layer.Find("notes") ? RenderNotes(layer, instrument) : RenderGlide(layer, instrument);
  SetLevel(samples, layer.NumberOr("level", 0, kLevelRange), layer);
  MixInto(mix, samples, SampleCount(layer.NumberOr("at", 0, {0, kSeconds.max})), 1);
}

void AddSpace(Samples& mix, const RecipeNode& recipe) {
  if (const auto echo = recipe.Find("echo")) {
    echo->AllowOnly({"delay", "feedback"});
    mix = WithEcho(mix, (*echo)["delay"].Number(kSeconds), (*echo)["feedback"].Number({0, 0.9f}));
  }
  if (const auto reverb = recipe.Find("reverb")) {
    constexpr float kWetShare = 0.25f;
    // Reverberation gives back the wet sound alone, so it is added to the mix, whereas WithEcho's
    // result already holds the dry sound and replaces it.
    MixInto(mix, Reverberation(mix, reverb->Number(kSeconds)), 0, kWetShare);
  }
}

}  // namespace

Channels RenderEffect(const RecipeNode& recipe, const Orchestra& orchestra) {
  recipe.AllowOnly({"layers", "level", "echo", "reverb", "loop"});
  Samples mix;
  for (const RecipeNode& layer : recipe["layers"].Items()) AddLayer(mix, layer, orchestra);
  AddSpace(mix, recipe);

  const auto loop = recipe.Find("loop");
  // Wrapping comes before the level is set, so that the overlaid tail counts towards the loudness.
  // A loop is not trimmed, as that would change its length and fade out its seam.
  if (loop) WrapIntoLoop(mix, SampleCount(loop->Number(kSeconds)));
  SetLevel(mix, recipe.NumberOr("level", kDefaultLevel, kLevelRange), recipe);
  if (!loop) TrimTail(mix);
  return {mix};
}

}  // namespace sound
