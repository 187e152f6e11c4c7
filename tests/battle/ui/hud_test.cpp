/*
 * Plays matches in the different modes and checks the interface shown during them: the intro, the
 * wave banner, the clocks, the alarm, and the windows that hold back the input. Tests about the
 * intro call the global StartMatch and count seconds from there, while the others use Play or the
 * member StartMatch and check the match at once. The usual course is to set static game state or
 * tap, let frames pass and then read the nodes by path.
 */
#include "battle/ui/hud.h"

#include "battle/equality_controller.h"
#include "battle/ui/in_game_ui_controller.h"
#include "battle/units/unit_templates.h"
#include "battle/waves/wave.h"
#include "battle/waves/wave_animation.h"
#include "battle/waves/wave_controller.h"
#include "engine/audio/silent/silent_audio.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gamedata/player/player_stats.h"
#include "gamedata/player_data.h"
#include "gamedata/utils/currency_extensions.h"
#include "shell/localization_manager.h"
#include "shell/widgets/custom_ui_button.h"
#include "support/interface_test.h"

namespace {

using testing::Contains;
using testing::Not;
using HudTest = InterfaceTest;

TEST_F(HudTest, TheIntroRevealsTheFirstBossSilentlyAndThenStartsTheWaves) {
  // Listens from before the start, so the check for silence covers the whole intro.
  SoundCapture heard;
  ::StartMatch(*this, GameModeType::PVP);
  EXPECT_FALSE(Shows("hand_4"));
  // The waits add up from the start of the match: names and hand at 2.2 seconds, the boss's name
  // with the input still off at 5.2, and play at 5.8.
  Wait(2.2f);
  EXPECT_THAT(Texts("intro"), testing::UnorderedElementsAre(Game::Player->Name, Game::Enemy->Name));
  EXPECT_TRUE(Shows("hand_4"));

  Wait(3);
  EXPECT_EQ(Text("boss_name"), WaveController::Boss->BossName());
  EXPECT_FALSE(Game::InputsEnabled);
  EXPECT_FALSE(Shows("next_boss"));

  Wait(0.6f);
  EXPECT_TRUE(Game::InputsEnabled);
  EXPECT_EQ(Text("wave"), "1 wave");
  EXPECT_EQ(static_cast<Image*>(RequireVisible("next_boss").node)->GetPicture(), WaveController::Boss->BossLogo);
  EXPECT_FALSE(Shows("friendship_points"));
  EXPECT_THAT(heard.effects, Not(Contains("boss_generation")));

  // A later reveal does play the sound, which shows that the capture would have heard it in the
  // intro.
  Game::Hud->ShowBossGeneration(/*isInitial=*/false);
  EXPECT_THAT(heard.effects, Contains("boss_generation"));
}

TEST_F(HudTest, PartnersSeeTheirFriendshipPointsAndTheWaveInTheirLanguage) {
  // The plaque shows the translated word lower-cased, after the number, in every language.
  LocalizationManager::SetLanguage(LocalizationManager::LanguageType::DEUTSCH);
  Play(GameModeType::PVE);
  EXPECT_EQ(Text("friendship_points"), "+1");
  EXPECT_EQ(Text("wave"), "1 welle");
}

// The wave banner crosses the wave's plaque: the ribbon comes and goes opaque, so that the plaque never shows through
// it, and only its words fade in and out.
TEST_F(HudTest, TheWaveBannerNeverLetsThePlaqueShowThrough) {
  Play(GameModeType::PVP);
  // Waits out the announcement of the first wave, so that the banner seen next belongs to wave 2.
  Wait(WaveAnimation::WaveAnnounceDuration + 1);
  Game::Hud->Banner().AnnounceWave(2);
  ASSERT_TRUE(WaitUntil([] { return Shows("wave_banner"); }, 1));
  float faintestWords = 1;
  // The limit of 300 frames makes a banner that stays up fail the check below instead of looping
  // forever.
  for (int frame = 0; frame < 300 && Shows("wave_banner"); ++frame) {
    Node& ribbon = *RequireVisible("wave_banner").node;
    // Goes up to the root, because a faded parent would make the ribbon see-through as well.
    for (const Node* at = &ribbon; at; at = at->Parent()) ASSERT_EQ(at->opacity, 1) << "frame " << frame;
    faintestWords = std::min(faintestWords, ribbon.FindInChildren<Label>()->opacity);
    Frames();
  }
  EXPECT_FALSE(Shows("wave_banner")) << "it has gone";
  EXPECT_LT(faintestWords, 0.5f) << "its words fade";
}

TEST_F(HudTest, HidingStopsTheIntro) {
  ::StartMatch(*this, GameModeType::PVP);
  Wait(2);
  Game::Hud->Hide();
  // Longer than the whole intro takes, so a boss and a wave would be there by now if it had gone
  // on.
  Wait(8);
  EXPECT_EQ(WaveController::Boss, nullptr);
  EXPECT_EQ(WaveController::Instance->PlayerWave.CurrentSide, nullptr);
}

TEST_F(HudTest, ARevealThatOutlastsItsMatchLeavesTheInputsOffAndTheNextMatchStartsAfresh) {
  ::StartMatch(*this, GameModeType::PVP);
  ASSERT_TRUE(WaitUntil([] { return Shows("boss_reveal"); }, 5));
  Game::Loss();
  // Lets the reveal run to its end after the match is lost. Its end must not switch the inputs on
  // again.
  Wait(4);
  EXPECT_FALSE(Game::InputsEnabled);

  LeaveEndScreen(*this);
  Play(GameModeType::PVP);
  EXPECT_EQ(Text("wave"), "1 wave");
  EXPECT_NO_THROW(PointToPress("cast"));
}

TEST_F(HudTest, TheRogueLikeClocksStopInAPauseButTheCoinsKeepCounting) {
  StartMatch({.mode = GameModeType::ROGUE_LIKE});
  // 125 seconds read as 02:05, and the 7.9 seconds below are cut to 00:07 and not rounded up.
  Game::GameTime = 125;
  WaveController::ForceBossCooldown = 7.9f;
  Frames(2);
  Tap("pause");
  // Changed only once the pause has begun. The clocks must keep showing 125 seconds, while the
  // coins are worked out from 600.
  Game::GameTime = 600;
  PlayerData::Stats->RogueLikeMatchBonusActive = true;
  Wait(0.6f);

  EXPECT_EQ(Text("run_time/value"), "02:05");
  EXPECT_EQ(Text("pause_window/value"), "02:05");
  EXPECT_EQ(Text("time_to_boss/value"), "00:07");
  const auto [coins, bonus] = Game::GetEarnedGoldInRL(600, true, true);
  // With a bonus of 0 the sum below could not show that the bonus is counted.
  ASSERT_GT(bonus, 0);
  EXPECT_EQ(Text("coins_earned/value"), CurrencyExtensions::ToGroupedFormat(coins + bonus));
}

TEST_F(HudTest, TheEqualityAlarmSoundsFromTheDangerScoreOn) {
  StartMatch({.mode = GameModeType::EQUALITY});
  const int danger = EqualityController::DangerScore;
  // Goes up to the threshold and back: no alarm one below it, alarm on the score itself, and none
  // again after the drop.
  for (const int score : {danger - 1, danger, danger - 1}) {
    EqualityController::Score = score;
    EqualityController::OnScoreUpdated.Raise();
    Frames(2);
    EXPECT_EQ(Text("units_alive"), std::to_string(score));
    EXPECT_EQ(Shows("danger"), score == danger) << score;
  }
}

TEST_F(HudTest, TheFieldIgnoresThePointerUntilTheSurrenderWindowCloses) {
  StartMatch();
  // Taken while the button is still free. The same point is then tapped twice, once with the
  // window over it and once after it has closed.
  const Vec2 cast = PointToPress("cast");
  Tap("surrender");
  Tap(cast);
  EXPECT_EQ(Game::Player->CastedCardsCount, 0);
  EXPECT_TRUE(Game::IsPlaying()) << "the duel goes on behind the window";

  Wait(0.6f);
  Tap("surrender_window/resume");
  Wait(0.6f);
  Tap(cast);
  EXPECT_EQ(Game::Player->CastedCardsCount, 1);
}

TEST_F(HudTest, APauseIsRefusedInTheIntroAndHoldsTheMatchUntilItsWindowCloses) {
  ::StartMatch(*this, GameModeType::ROGUE_LIKE);
  Tap("pause");
  EXPECT_FALSE(Shows("pause_window"));

  ASSERT_TRUE(WaitUntil(Game::IsPlaying, 15));
  Tap("pause");
  // This call and the next could both set the match going again while the window is open. The
  // pause has to outlast them.
  InGameUIController::Instance->ResumeUnlessHeld();  // As a closing buff choice does.
  Game::Hud->OnBossGenerationEnded();
  Wait(0.6f);
  EXPECT_TRUE(Game::IsFrozen && Game::ObjectsFrozen && !Game::InputsEnabled);

  Tap("pause_window/resume");
  EXPECT_TRUE(Game::IsPlaying());
  EXPECT_FALSE(Game::ObjectsFrozen || CustomUIButton::GlobalInteractable);
}

TEST_F(HudTest, ASecondResumeWarningStartsOverAndTheMatchsEndTakesItDown) {
  Play(GameModeType::PVP);
  // The last look at the full warning comes 6 seconds after the first return but only 3 after the
  // second. As a warning is gone 4.2 seconds after its return, it can only still be there if its
  // time started over.
  Away(5);
  Wait(3);
  Away(5);
  Wait(3);
  EXPECT_FLOAT_EQ(RequireVisible("resume_warning").node->opacity, 1);
  Wait(1.2f);
  EXPECT_FALSE(Shows("resume_warning"));

  Away(5);
  Wait(1);
  // Kept as a reference because RequireVisible could not find the warning once it has faded.
  const Node& warning = *RequireVisible("resume_warning").node;
  Game::Loss();
  Frames(2);
  EXPECT_EQ(warning.opacity, 0);
}

}  // namespace
