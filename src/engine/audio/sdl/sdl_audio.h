#pragma once

#include <memory>

#include "engine/audio/audio_backend.h"

// The backend that plays through the sound card, or null when there is none.
std::unique_ptr<AudioBackend> OpenSdlAudio();
