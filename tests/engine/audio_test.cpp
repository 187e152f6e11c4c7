/*
 * Checks what is to be heard by capturing it instead of playing it, then runs the real output once
 * through named drivers. Loops belong to components, so they follow the life of their nodes:
 * switched off, destroyed or taken from a pool again.
 */
#include "engine/audio/audio.h"

#include <cstdlib>

#include "core/log.h"
#include "engine/audio/silent/silent_audio.h"
#include "engine/scene/pool.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Mixer : public EngineTest {
 protected:
  SoundCapture heard;
};

struct Whirlwind : Node {
  LoopingSound& howl = Attach<LoopingSound>("tornado_loop");
};

TEST_F(Mixer, OnlyRenderedSoundsHaveNames) {
  EXPECT_EQ(Sound("explosion").ToText(), "explosion");
  EXPECT_FALSE(Sound(""));
  EXPECT_THROW(Sound("no_such_sound"), std::invalid_argument);
  EXPECT_THROW(Sound("../audio/explosion"), std::invalid_argument);

  // An empty sound may be played; it simply makes no noise.
  Audio::Instance->PlayOneShot(Sound());
  EXPECT_THAT(heard.effects, IsEmpty());
}

TEST_F(Mixer, TheMusicsOwnVolumeComesOnTopOfItsBusOnly) {
  Audio::Instance->SetBusDecibels(Audio::Bus::Music, -20);
  Audio::Instance->SetBusDecibels(Audio::Bus::Effects, -40);
  Audio::Instance->SetMusicVolume(0.5f);
  // -20 dB is a factor of 0.1, halved by the music's own volume. The effects get just their -40
  // dB, a factor of 0.01.
  EXPECT_FLOAT_EQ(heard.musicGain, 0.05f);
  EXPECT_FLOAT_EQ(heard.effectsGain, 0.01f);
}

TEST_F(Mixer, ALoopEndsWithItsOwnerAndComesBackUnmutedInTheNextLife) {
  Pool<Whirlwind> pool(root);
  Whirlwind& pooled = pool.Spawn({});
  Node& other = root.Add();
  other.Attach<LoopingSound>("laser_loop");
  EXPECT_THAT(heard.AudibleLoops(), ElementsAre("tornado_loop", "laser_loop"));

  pooled.howl.SetMuted(true);
  EXPECT_THAT(heard.AudibleLoops(), ElementsAre("laser_loop"));
  other.Destroy();
  pooled.Destroy();
  Frames();
  EXPECT_THAT(heard.AudibleLoops(), IsEmpty());

  // This life must start audible although the last one was muted when it ended.
  Whirlwind& again = pool.Spawn({});
  EXPECT_THAT(heard.AudibleLoops(), ElementsAre("tornado_loop"));
  again.Destroy();
  EXPECT_THAT(heard.AudibleLoops(), IsEmpty());
}

TEST_F(Mixer, ASourcePlaysOneSoundAtATimeAndNoneWhileSwitchedOff) {
  Node& node = root.Add();
  auto& source = node.Attach<SoundSource>();
  source.PlayLooping("tornado_loop");
  source.SetMuted(true);
  // The mute belongs to the source and not to the sound, so a change of sound keeps it. The new
  // loop replaces the old one.
  source.PlayLooping("laser_loop");
  EXPECT_THAT(heard.AudibleLoops(), IsEmpty());
  source.SetMuted(false);
  EXPECT_THAT(heard.AudibleLoops(), ElementsAre("laser_loop"));

  node.SetActive(false);
  source.PlayLooping("tornado_loop");
  EXPECT_THAT(heard.AudibleLoops(), IsEmpty());
}

// Plays through the named SDL driver and gives what was logged.
std::vector<std::string> PlayThrough(const char* driver) {
  // Has to be set before the engine opens the device. The log is captured from before the engine
  // starts until after it is gone, so messages from its shutdown count too.
  setenv("SDL_AUDIODRIVER", driver, 1);
  const LogCapture log;
  {
    Engine engine(Audio::Output::Device);
    Audio::Instance->PlayMusic("menu");
    Audio::Instance->PlayMusic("battle_1");
    for (int i = 0; i < 100; ++i) Scene::Instance->Root().Add<Whirlwind>();  // More than there are channels.
    Audio::Instance->PlayOneShot("explosion");
    engine.EnterBackground();
  }
  unsetenv("SDL_AUDIODRIVER");
  return log.lines;
}

TEST(AudioDevice, PlaysTheRenderedFilesOrFallsBackToSilence) {
  EXPECT_THAT(PlayThrough("dummy"), IsEmpty());
  // A driver that fails costs one line in the log and no exception.
  EXPECT_THAT(PlayThrough("no_such_driver"), ElementsAre(HasSubstr("without sound")));
}

}  // namespace
