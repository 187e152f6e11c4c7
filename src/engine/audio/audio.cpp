/*
 * Turns decibels and volume into backend gains, and numbers the effects so that a `SoundSource`
 * can stop or mute its own. If no device opens, the silent backend steps in, so `backend_` is set
 * before the first gains are applied.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/sdl/sdl_audio.h"
#include "engine/audio/silent/silent_audio.h"

namespace {

// Every 20 dB is a factor of ten: -20 gives 0.1, 0 gives 1, and anything above is capped at 1.
float GainOf(float decibels) { return std::min(std::pow(10.0f, decibels / 20), 1.0f); }

}  // namespace

Audio::Audio(Output output) {
  if (output == Output::Device) backend_ = OpenSdlAudio();
  if (!backend_) backend_ = OpenSilentAudio();
  ApplyGains();
}

void Audio::SetBusDecibels(Bus bus, float decibels) {
  (bus == Bus::Music ? musicDecibels_ : effectsDecibels_) = decibels;
  ApplyGains();
}

void Audio::PlayMusic(Sound track) {
  music_ = track;
  backend_->PlayMusic(track);
}

void Audio::SetMusicVolume(float volume) {
  musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
  ApplyGains();
}

VoiceId Audio::PlayEffect(Sound sound, AudioBackend::Repeat repeat, bool muted) {
  if (!sound) return kNoVoice;
  backend_->PlayEffect(++lastVoice_, sound, repeat, muted);
  return lastVoice_;
}

void Audio::ApplyGains() {
  backend_->SetMusicGain(GainOf(musicDecibels_) * musicVolume_);
  backend_->SetEffectsGain(GainOf(effectsDecibels_));
}

void SoundSource::Stop() {
  // Forgetting the voice makes a second `Stop` do nothing.
  if (voice_ != kNoVoice) Audio::Instance->backend_->StopEffect(std::exchange(voice_, kNoVoice));
}

void SoundSource::SetMuted(bool muted) {
  if (muted == isMuted_) return;
  isMuted_ = muted;
  if (voice_ != kNoVoice) Audio::Instance->backend_->MuteEffect(voice_, muted);
}

void SoundSource::OnDisable() {
  Stop();
  isMuted_ = false;
}

void SoundSource::Begin(Sound sound, AudioBackend::Repeat repeat) {
  // Comes before the check, so even a source that is off gives up its old voice.
  Stop();
  if (IsRunning()) voice_ = Audio::Instance->PlayEffect(sound, repeat, isMuted_);
}
