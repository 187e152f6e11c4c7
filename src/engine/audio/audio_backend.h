#pragma once

#include <cstdint>

#include "engine/audio/sound.h"

// Names one playing of an effect. No id is used twice, so one whose effect has ended refers to nothing.
using VoiceId = std::uint64_t;
inline constexpr VoiceId kNoVoice = 0;

// Where the mixer's sound goes. Gains are factors from 0 to 1.
class AudioBackend {
 public:
  enum class Repeat { Once, Loop };

  virtual ~AudioBackend() = default;

  virtual void PlayEffect(VoiceId voice, Sound sound, Repeat repeat, bool muted) = 0;
  virtual void StopEffect(VoiceId voice) = 0;
  virtual void MuteEffect(VoiceId voice, bool muted) = 0;
  virtual void SetEffectsGain(float gain) = 0;

  // Loops the track in place of the one before. No sound stops the music.
  virtual void PlayMusic(Sound track) = 0;
  virtual void SetMusicGain(float gain) = 0;

  virtual void SetSuspended(bool suspended) = 0;
};
