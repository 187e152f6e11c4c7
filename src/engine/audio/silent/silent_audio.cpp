/*
 * Plays nothing, but notes requests in the current `SoundCapture`, if there is one. The capture is
 * looked up on each call, so it may come and go while the backend lives.
 */
#include "engine/audio/silent/silent_audio.h"

class SilentAudio final : public AudioBackend {
 public:
  void PlayEffect(VoiceId voice, Sound sound, Repeat repeat, bool muted) override {
    if (!Capture()) return;
    Capture()->effects.emplace_back(sound.ToText());
    // Only loops are tracked by voice; an effect played once leaves just its name, muted or not.
    if (repeat == Repeat::Loop) Capture()->loops_[voice] = {sound, muted};
  }

  void StopEffect(VoiceId voice) override {
    if (Capture()) Capture()->loops_.erase(voice);
  }

  void MuteEffect(VoiceId voice, bool muted) override {
    // Without the `contains` check, indexing would add an entry for a voice that was stopped or
    // never looped.
    if (Capture() && Capture()->loops_.contains(voice)) Capture()->loops_[voice].muted = muted;
  }

  void SetEffectsGain(float gain) override {
    if (Capture()) Capture()->effectsGain = gain;
  }

  void PlayMusic(Sound track) override {
    if (Capture() && track) Capture()->tracks.emplace_back(track.ToText());
  }

  void SetMusicGain(float gain) override {
    if (Capture()) Capture()->musicGain = gain;
  }

  void SetSuspended(bool) override {}

 private:
  static SoundCapture* Capture() { return SoundCapture::Instance; }
};

std::unique_ptr<AudioBackend> OpenSilentAudio() { return std::make_unique<SilentAudio>(); }

std::vector<std::string> SoundCapture::AudibleLoops() const {
  std::vector<std::string> names;
  // The map is sorted by voice, and `Audio` hands out rising ids.
  for (const auto& [voice, loop] : loops_) {
    if (!loop.muted) names.emplace_back(loop.sound.ToText());
  }
  return names;
}
