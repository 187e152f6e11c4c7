#pragma once

#include <string_view>

#include "core/single.h"
#include "engine/scene/component.h"

// A rendered sound, named by its file in the build's audio folder without the ending. A small value, cheap to copy.
class Sound {
 public:
  // No sound: playing it does nothing.
  Sound() = default;
  // Throws when there is no such sound. An empty name gives no sound.
  Sound(std::string_view name);
  Sound(const char* name) : Sound(std::string_view(name)) {}

  static Sound FromText(std::string_view name) { return name; }
  std::string_view ToText() const;

  explicit operator bool() const { return id_ != 0; }
  bool operator==(const Sound&) const = default;

 private:
  unsigned id_ = 0;
};

// The mixer: one music source and any number of effects, on two buses.
class Audio : public Single<Audio> {
 public:
  enum class Output { Device, Silent };
  enum class Bus { Music, Effects };

  // Without a sound card, `Output::Device` is silent too.
  explicit Audio(Output) {}

  float BusDecibels(Bus bus) const;
  void SetBusDecibels(Bus bus, float decibels);

  void PlayOneShot(Sound sound);

  // The music loops. Its own volume, from 0 to 1, comes on top of its bus.
  void PlayMusic(Sound track);
  float MusicVolume() const;
  void SetMusicVolume(float volume);

  // For the time that the game spends in the background.
  void SetSuspended(bool) {}
};

// A sound that loops on the effects bus while this component runs.
class LoopingSound : public Component {
 public:
  explicit LoopingSound(Sound sound);
};
