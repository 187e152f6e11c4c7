#include "engine/audio/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <unordered_map>

#include "core/log.h"
#include "core/time.h"

namespace {

constexpr int kSampleRate = 44100;  // That of the rendered files, so that no resampling disturbs the seam of a loop.
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kChannelCount = 48;
constexpr int kEveryChannel = -1;
constexpr int kForever = -1;

template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, std::integral_constant<void (*)(T*), Free>>;

int VolumeOf(float gain) { return static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)); }

void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char*, ...) {}

// Without a sound card ALSA would fill the terminal with complaints; one line in the log says enough.
void HushAlsa() {
  static void* const kLibrary = SDL_LoadObject("libasound.so.2");
  void* setHandler = kLibrary ? SDL_LoadFunction(kLibrary, "snd_lib_error_set_handler") : nullptr;
  if (setHandler) reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(setHandler)(IgnoreAlsaError);
}

// Effects are read into memory when first played; music is streamed from its file.
class SdlAudio final : public AudioBackend {
 public:
  SdlAudio() { Mix_AllocateChannels(kChannelCount); }

  ~SdlAudio() override {
    music_.reset();
    clips_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void PlayEffect(VoiceId voice, Sound sound, Repeat repeat, bool muted) override {
    Clip& clip = ClipOf(sound);
    const int channel = Mix_GroupAvailable(kEveryChannel);
    if (!clip.chunk || channel < 0) return;
    if (repeat == Repeat::Once && !muted) {
      // Copies that start together add up sample for sample: a whole field freezing at once would be one harsh blast.
      if (clip.lastStartFrame == Time::Frame()) return;
      clip.lastStartFrame = Time::Frame();
    }
    voices_[channel] = voice;
    Mix_Volume(channel, muted ? 0 : MIX_MAX_VOLUME);
    Mix_PlayChannel(channel, clip.chunk.get(), repeat == Repeat::Loop ? kForever : 0);
  }

  void StopEffect(VoiceId voice) override {
    if (const auto channel = ChannelOf(voice)) Mix_HaltChannel(*channel);
  }

  void MuteEffect(VoiceId voice, bool muted) override {
    if (const auto channel = ChannelOf(voice)) Mix_Volume(*channel, muted ? 0 : MIX_MAX_VOLUME);
  }

  void SetEffectsGain(float gain) override { Mix_MasterVolume(VolumeOf(gain)); }

  void PlayMusic(Sound track) override {
    music_.reset();
    if (!track) return;
    music_.reset(Mix_LoadMUS(track.File().c_str()));
    if (!music_ || Mix_PlayMusic(music_.get(), kForever) != 0) LogFailure(track);
  }

  void SetMusicGain(float gain) override { Mix_VolumeMusic(VolumeOf(gain)); }

  void SetSuspended(bool suspended) override {
    if (suspended) {
      Mix_Pause(kEveryChannel);
      Mix_PauseMusic();
    } else {
      Mix_Resume(kEveryChannel);
      Mix_ResumeMusic();
    }
  }

 private:
  struct Clip {
    Owned<Mix_Chunk, Mix_FreeChunk> chunk;
    std::optional<std::int64_t> lastStartFrame;
  };

  static void LogFailure(Sound sound) { Log::Warning("Cannot play {}: {}", sound.ToText(), Mix_GetError()); }

  Clip& ClipOf(Sound sound) {
    const auto [entry, isNew] = clips_.try_emplace(sound.ToText());
    Clip& clip = entry->second;
    if (isNew) {
      clip.chunk.reset(Mix_LoadWAV(sound.File().c_str()));
      if (!clip.chunk) LogFailure(sound);
    }
    return clip;
  }

  // None once another effect has taken the channel over.
  std::optional<int> ChannelOf(VoiceId voice) const {
    const auto* found = std::ranges::find(voices_, voice);
    if (found == voices_.end()) return std::nullopt;
    return static_cast<int>(found - voices_.begin());
  }

  std::unordered_map<std::string_view, Clip> clips_;
  std::array<VoiceId, kChannelCount> voices_{};
  Owned<Mix_Music, Mix_FreeMusic> music_;
};

}  // namespace

std::unique_ptr<AudioBackend> OpenSdlAudio() {
  HushAlsa();
  const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (hasDriver && Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames, nullptr, 0) == 0) {
    return std::make_unique<SdlAudio>();
  }
  Log::Info("Playing without sound: {}", SDL_GetError());
  if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return nullptr;
}
