/*
 * Plays the static SoundsManager calls against a silent audio engine and checks bus levels, music
 * volume and the order of the tracks and effects that were started. Tests build their manager
 * through CreateManager, which also lets the first fade finish, so that later waits start from a
 * settled volume. What the player switched off goes through Preferences, kept here in a temporary
 * folder.
 */
#include "shell/sounds_manager.h"

#include "core/preferences.h"
#include "engine/audio/silent/silent_audio.h"
#include "harness/temporary_folder.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Sounds : public EngineTest {
 protected:
  static constexpr float kWholeFade = 0.5f;

  // The former manager is destroyed and given time to go before the new one attaches, so a test
  // can call this twice to stand for a restart.
  void CreateManager() {
    root.DestroyChildren();
    Frames();
    root.Add().Attach<SoundsManager>();
    Wait(kWholeFade);
  }

  static float Decibels(Audio::Bus bus) { return Audio::Instance->BusDecibels(bus); }

  // Declared before the preferences because their path comes from it; members are destroyed in
  // reverse order, so the folder also outlasts them.
  TemporaryFolder folder;
  Preferences preferences{folder.Path() / "preferences.json"};
  SoundCapture heard;
};

TEST_F(Sounds, ASwitchSilencesItsOwnBusAndIsRemembered) {
  CreateManager();
  const float music = Decibels(Audio::Bus::Music);
  const float effects = Decibels(Audio::Bus::Effects);
  EXPECT_GT(heard.musicGain, 0.1f);

  SoundsManager::ChangeMusicState();
  // The call must not bring muted music back: the bus is still expected at -200 after it.
  SoundsManager::FixAfterAdWatched();
  EXPECT_EQ(Decibels(Audio::Bus::Music), -200);
  EXPECT_EQ(Decibels(Audio::Bus::Effects), effects);
  EXPECT_EQ(Preferences::GetInt("MusicEnabled", -1), 0);
  EXPECT_EQ(Preferences::GetInt("SFXEnabled", -1), 1);

  SoundsManager::ChangeMusicState();
  EXPECT_EQ(Decibels(Audio::Bus::Music), music);
  EXPECT_THAT(heard.tracks, ElementsAre("menu")) << "the track played on and was not started again";

  // Written before the new manager exists, so the manager has to take up the stored 0 at its
  // start.
  Preferences::SetInt("SFXEnabled", 0);
  CreateManager();
  EXPECT_EQ(Decibels(Audio::Bus::Effects), -200);
  SoundsManager::ChangeSFXState();
  EXPECT_EQ(Decibels(Audio::Bus::Effects), effects);
}

TEST_F(Sounds, AMatchGoesRoundItsModesTracksAndOnlyWhileItRuns) {
  // Five calls give four tracks: the start, two steps on, then the menu; the last step comes after
  // the match and adds nothing. With two tracks, as in rogue mode, the second step wraps round to
  // the first.
  const std::pair<GameModeType, std::vector<std::string>> cases[] = {
      {GameModeType::PVP, {"battle_1", "battle_2", "battle_3", "menu"}},
      {GameModeType::PVE, {"battle_1", "battle_2", "battle_3", "menu"}},
      {GameModeType::ROGUE_LIKE, {"rogue_1", "rogue_2", "rogue_1", "menu"}},
      {GameModeType::EQUALITY, {"equality_1", "equality_2", "equality_1", "menu"}},
  };
  CreateManager();
  for (const auto& [mode, tracks] : cases) {
    heard.tracks.clear();
    SoundsManager::OnGameStart(mode);
    for (const auto next : {SoundsManager::PlayNextInGameMusic, SoundsManager::PlayNextInGameMusic,
                            SoundsManager::PlayInterfaceMusic, SoundsManager::PlayNextInGameMusic}) {
      Wait(kWholeFade);
      next();
    }
    Wait(kWholeFade);
    EXPECT_EQ(heard.tracks, tracks);
  }
}

TEST_F(Sounds, ANewMusicChangeTakesOverFromARunningOne) {
  CreateManager();
  SoundsManager::ChangeMusic("battle_1");
  Wait(0.1f);
  EXPECT_NEAR(Audio::Instance->MusicVolume(), 0.5f, 0.01f);
  Wait(0.2f);  // Half way back up, where two fades would hold each other still.
  SoundsManager::ChangeMusic("battle_2");
  Wait(kWholeFade);
  EXPECT_THAT(heard.tracks, ElementsAre("menu", "battle_1", "battle_2"));
  EXPECT_EQ(Audio::Instance->MusicVolume(), 1);

  SoundsManager::ChangeMusic(Sound());
  Wait(kWholeFade);
  EXPECT_FALSE(Audio::Instance->Music());
}

TEST_F(Sounds, MonsterHitsAreHeardTenTimesASecondAtMost) {
  CreateManager();
  for (int frame = 0; frame < 6; ++frame) {
    SoundsManager::PlayMonsterHitSound();
    Frames();
  }
  EXPECT_THAT(heard.effects, ElementsAre("monster_hit"));
  SoundsManager::PlayMonsterHitSound();
  EXPECT_THAT(heard.effects, ElementsAre("monster_hit", "monster_hit"));
}

TEST_F(Sounds, EffectsPlayTheirClipsAndUnknownEmotesNothing) {
  SoundsManager::PlayButtonClick();
  EXPECT_THAT(heard.effects, IsEmpty()) << "there is no manager yet";

  CreateManager();
  // Only two of these four ids leave an emote in the list.
  for (const int id : {-1, 0, 5, 6}) SoundsManager::PlayEmotionSound(id);
  SoundsManager::PlayQuestRewardSound();
  SoundsManager::PlayPVPWinSound();
  SoundsManager::PlayCrowSound();
  SoundsManager::PlayButtonClick();
  EXPECT_THAT(heard.effects, ElementsAre("emote_happy", "emote_cool", "pvp_win", "crown", "button_click"));
}

}  // namespace
