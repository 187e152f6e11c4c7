/*
 * Plays emotes in a running match and watches the screen for the simulated opponent's reply.
 * IsAnswered polls up to 2.6 seconds for the enemy emote, so a check that expects silence uses up
 * that whole window, and the waits between checks count on it.
 */
#include "battle/emotions_controller.h"

#include "gamedata/player_data.h"
#include "support/match_test.h"

namespace {

class EmotionsTest : public MatchTest {
 protected:
  void StartChat(int chance, GameModeType mode = GameModeType::PVP) {
    PlayerData::InitDataValues.GameWithEmotionsChance = chance;
    StartMatch({.mode = mode});
  }
  static EmotionsController& Emotions() { return *EmotionsController::Instance; }
  bool IsAnswered() {
    return WaitUntil([] { return static_cast<bool>(FindVisible("enemy_emote")); }, 2.6f);
  }
};

TEST_F(EmotionsTest, APickedEmoteClosesThePickerAndShowsForAMoment) {
  StartChat(0);
  Tap("emote");
  Wait(0.3f);
  Tap("emote_3");
  Wait(0.3f);
  EXPECT_FALSE(FindVisible("emote_3"));
  EXPECT_TRUE(FindVisible("player_emote"));
  Wait(3);
  EXPECT_FALSE(FindVisible("player_emote"));

  Emotions().SimulateResponse();
  EXPECT_FALSE(IsAnswered()) << "This opponent is a silent one";
}

TEST_F(EmotionsTest, TheOtherSideAnswersAtMostOnceInSevenSeconds) {
  StartChat(100);
  // No frame passes between the hundred calls, so they arrive as one burst that may earn a single
  // answer.
  const auto pester = [] {
    for (int i = 0; i < 100; ++i) Emotions().PlayEmotion(0);
  };
  Wait(7);
  pester();
  EXPECT_TRUE(IsAnswered());
  Wait(2.5f);
  pester();
  EXPECT_FALSE(IsAnswered());
  // The failed check took 2.6 seconds itself. With the waits of 2.5 and 2 that makes 7.1 seconds
  // since the first answer was seen, just past the limit.
  Wait(2);
  pester();
  EXPECT_TRUE(IsAnswered());
}

TEST_F(EmotionsTest, MutingHoldsBackNewAnswersButNotOneOnItsWay) {
  StartChat(100);
  Emotions().SimulateResponse();
  Emotions().ChangeMuteState();
  EXPECT_TRUE(IsAnswered());
  EXPECT_TRUE(FindVisible("muted"));
  Wait(8);
  Emotions().SimulateResponse();
  EXPECT_FALSE(IsAnswered());
}

TEST_F(EmotionsTest, ThereAreNoneWhenFightingAlone) {
  StartChat(100, GameModeType::ROGUE_LIKE);
  Emotions().PlayEmotion(0);
  Wait(0.3f);
  EXPECT_FALSE(FindVisible("emote"));
  EXPECT_FALSE(FindVisible("player_emote"));
}

}  // namespace
