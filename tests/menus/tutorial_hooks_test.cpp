/*
 * Calls the tutorial's static hooks directly and checks the state they leave in
 * TutorialController. That state is static, so what one call leaves behind carries over to the
 * next within a test.
 */
#include "menus/tutorial/tutorial_controller.h"
#include "support/engine_test.h"

namespace {

using Tutorial = TutorialController;
using TutorialHooksTest = EngineTest;

TEST_F(TutorialHooksTest, AGuardedHookCountsOnlyInsideItsOwnTutorial) {
  const auto act = [] {
    Tutorial::UpgradedCard();
    Tutorial::GotQuestsDailyRewards();
    Tutorial::LearnedSkill();
  };
  act();
  EXPECT_EQ(Tutorial::Steps, TutorialSteps());

  Tutorial::IsActive = true;
  // Acting twice tells a flag from a counter: upgradedCard stays true while gotQuestsDailyRewards
  // reaches 2.
  act();
  act();
  EXPECT_EQ(Tutorial::Steps, (TutorialSteps{.upgradedCard = true, .gotQuestsDailyRewards = 2}));

  Tutorial::IsActive = false;
  Tutorial::SkillsTutorialActive = true;
  act();
  EXPECT_EQ(Tutorial::Steps,
            (TutorialSteps{.upgradedCard = true, .gotQuestsDailyRewards = 2, ._stLearnedSkill = true}));
}

TEST_F(TutorialHooksTest, TheForcedCastsGoRoundAndTheRunesStopAtTheLast) {
  Tutorial::IsActive = true;
  std::vector<CardType> kinds;
  std::vector<int> runes;
  // Six rounds outlast both sequences: the kinds start over at the fifth cast, while the rune
  // stays at 3 from the third round on.
  for (int i = 0; i < 6; ++i) {
    kinds.push_back(Tutorial::KindToCast());
    Tutorial::OnCardCasted();
    runes.push_back(Tutorial::CurrentRuneId());
    Tutorial::PlacedRune();
  }
  using enum CardType;
  EXPECT_THAT(kinds, testing::ElementsAre(WIND, POISON, LIGHTNING, WIND, WIND, POISON));
  EXPECT_THAT(runes, testing::ElementsAre(0, 2, 3, 3, 3, 3));
}

}  // namespace
