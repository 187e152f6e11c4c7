#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/single.h"
#include "engine/audio/audio_backend.h"

// The backend of tests, tools and machines without a sound card.
std::unique_ptr<AudioBackend> OpenSilentAudio();

// Notes what the silent backend is asked to play while this exists, so that a test can listen. One at a time.
class SoundCapture : public Single<SoundCapture> {
 public:
  // The looping effects that are neither stopped nor muted, oldest first.
  std::vector<std::string> AudibleLoops() const;

  // By name, in the order in which they were started.
  std::vector<std::string> effects;
  std::vector<std::string> tracks;

  // As last set.
  float effectsGain = 1;
  float musicGain = 1;

 private:
  friend class SilentAudio;

  struct Loop {
    Sound sound;
    bool muted;
  };

  std::map<VoiceId, Loop> loops_;
};
