#pragma once

#include <filesystem>

#include "samples.h"

namespace sound {

// Writes equally long channels as 16-bit PCM. Throws std::runtime_error if it cannot.
void WriteWav(const std::filesystem::path& file, const Channels& channels);

}  // namespace sound
