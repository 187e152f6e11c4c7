#pragma once

#include <memory>

#include "core/single.h"
#include "engine/audio/audio_backend.h"
#include "engine/audio/sound.h"
#include "engine/scene/component.h"

// The mixer: one music source and any number of effects, on two buses.
class Audio : public Single<Audio> {
 public:
  enum class Output { Device, Silent };
  enum class Bus { Music, Effects };

  // Without a sound card, `Output::Device` is silent too.
  explicit Audio(Output output);

  // Both buses start at 0 dB, which is also as loud as they get.
  float BusDecibels(Bus bus) const { return bus == Bus::Music ? musicDecibels_ : effectsDecibels_; }
  void SetBusDecibels(Bus bus, float decibels);

  void PlayOneShot(Sound sound) { PlayEffect(sound, AudioBackend::Repeat::Once, false); }

  // The music loops; no sound stops it. Its own volume, from 0 to 1, comes on top of its bus.
  void PlayMusic(Sound track);
  Sound Music() const { return music_; }
  float MusicVolume() const { return musicVolume_; }
  void SetMusicVolume(float volume);

  // For the time that the game spends in the background.
  void SetSuspended(bool suspended) { backend_->SetSuspended(suspended); }

 private:
  friend class SoundSource;

  VoiceId PlayEffect(Sound sound, AudioBackend::Repeat repeat, bool muted);
  void ApplyGains();

  std::unique_ptr<AudioBackend> backend_;
  float musicDecibels_ = 0;
  float effectsDecibels_ = 0;
  float musicVolume_ = 1;
  Sound music_;
  VoiceId lastVoice_ = kNoVoice;
};

// The voice of one scene object, on the effects bus. It plays one sound at a time and only while it runs, so the sound
// ends when the object is switched off, destroyed or given back to its pool.
class SoundSource : public Component {
 public:
  ~SoundSource() override { Stop(); }

  void Play(Sound sound) { Begin(sound, AudioBackend::Repeat::Once); }
  void PlayLooping(Sound sound) { Begin(sound, AudioBackend::Repeat::Loop); }
  void Stop();

  // A muted sound goes on unheard. The muting lasts until the source stops running.
  void SetMuted(bool muted);

 protected:
  void OnDisable() override;

 private:
  void Begin(Sound sound, AudioBackend::Repeat repeat);

  VoiceId voice_ = kNoVoice;
  bool isMuted_ = false;
};

// A sound that loops on the effects bus while this component runs.
class LoopingSound : public SoundSource {
 public:
  explicit LoopingSound(Sound sound) : sound_(sound) {}

 private:
  void OnEnable() override { PlayLooping(sound_); }

  Sound sound_;
};
