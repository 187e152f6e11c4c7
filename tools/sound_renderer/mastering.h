#pragma once

#include "recipe_node.h"
#include "samples.h"

namespace sound {

inline constexpr Range kLevelRange{kSilenceDb, 0};

// Scales a sound so that its loudest moment (a weighted RMS) is `level` dB of full scale. Recipes
// state levels and not gains, so a change of timbre leaves the balance alone. Silence is an error.
void SetLevel(Channels& channels, float level, const RecipeNode& where);
void SetLevel(Samples& samples, float level, const RecipeNode& where);

// Makes a seamless loop of `length` samples: what rings on past the end is laid over the start.
void WrapIntoLoop(Samples& samples, std::size_t length);

// Cuts off the inaudible end of a one-shot.
void TrimTail(Samples& samples);

void RejectClipping(const Channels& channels, const RecipeNode& where);

}  // namespace sound
