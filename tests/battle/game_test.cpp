/*
 * Follows a match from the menu's search through casting to its end, and checks what is left in
 * the player's statistics, counters and rewards. GameFlowTest and MatchStartTest begin ordinary
 * matches from the menu, while CastingTest uses the test matches of MatchTest, which leave those
 * records alone. Much of the state is static in Game, PlayerData, TutorialController and
 * BackendController, so a test sets what it needs before the call that reads it.
 */
#include <set>

#include "battle/deck_manager.h"
#include "battle/heroes/game_hero.h"
#include "battle/match_making.h"
#include "gamedata/balance_data.h"
#include "gamedata/player/player_frequencies.h"
#include "gamedata/player/player_stats.h"
#include "gamedata/player/player_timing.h"
#include "gamedata/player_data.h"
#include "harness/scene_search.h"
#include "menus/tutorial/tutorial_controller.h"
#include "services/backend_controller.h"
#include "shell/screen_manager.h"
#include "support/match_test.h"

namespace {

using enum CardType;
using enum GameModeType;
using testing::ElementsAre;

// Ordinary matches, which count for the player.
class GameFlowTest : public MatchTest, public Owner {
 protected:
  // The listener is connected before any match begins, so results collects each end that is
  // announced, duplicates included.
  GameFlowTest() {
    Game::OnGameEnded.Connect(*this, [this](bool isWin) { results.push_back(isWin); });
    WaitForMenu(*this);
  }

  // The leading :: picks the free function, which starts an ordinary match. Without it the name
  // would find the StartMatch of MatchTest, whose matches do not count.
  void Play(GameModeType mode) {
    ::StartMatch(*this, mode);
    ASSERT_TRUE(WaitUntil(Game::IsPlaying, 20));
  }

  std::vector<bool> results;
};

TEST_F(GameFlowTest, OnlyTheFirstEndCountsAndOnlyPvpCanBeWon) {
  Play(PVE);
  Owner meddler;
  // Calls Loss from inside the end event itself, so a second end arrives while the first is still
  // being announced. The single entry in results shows that it is dropped.
  Game::OnGameEnded.Connect(meddler, Game::Loss);
  Game::Win();
  Game::Loss();
  // Win was called, yet a PVE match is recorded as not won.
  EXPECT_THAT(results, ElementsAre(false));
  EXPECT_EQ(PlayerData::Stats->PVEPlayed, 1);
  EXPECT_EQ(PlayerData::Timings->PVEGamesAvailable, PlayerData::Timings->MaxPVEGamesCount - 1);
  LeaveEndScreen(*this);

  Play(PVP);
  Game::Win();
  EXPECT_THAT(results, ElementsAre(false, true));
  EXPECT_EQ(PlayerData::Stats->PVPWon, 1);
  EXPECT_EQ(PlayerData::Stats->PVPLost, 0);
  EXPECT_EQ(Game::TotalGamesCount(), 2);
}

TEST_F(GameFlowTest, ATestMatchLeavesThePlayerAlone) {
  StartMatch();
  Game::Win();
  EXPECT_THAT(results, ElementsAre(true));
  EXPECT_EQ(PlayerData::Stats->PVPPlayed, 0);
  EXPECT_EQ(Game::TotalGamesCount(), 0);
}

TEST_F(GameFlowTest, TheEventsDeckIsPlayedOnlyInEquality) {
  // One card sets this deck apart from the player's own five, so the number of cards in the match
  // tells which deck was used.
  const Deck eventDeck(PlayerData::CurrentDeck().Hero, {DeckManager::GetRewardCard(ARROW)});
  for (const auto& [mode, cardCount] : {std::pair(PVP, 5u), {EQUALITY, 1u}}) {
    Game::SetPlayerDeckOverride(eventDeck);
    Play(mode);
    EXPECT_EQ(Game::Player->Cards.size(), cardCount);
    Game::Loss();
    // The override is gone after a PVP match too, where it was not used. That is why the loop sets
    // it anew for each mode.
    EXPECT_FALSE(Game::PlayerDeckOverride);
    LeaveEndScreen(*this);
  }
}

TEST_F(GameFlowTest, ALongAbsenceLosesASharedMatchAndPausesASoloOne) {
  Play(PVP);
  // Exactly 30 seconds away is still allowed; the next absence, half a second longer, loses the
  // match.
  Away(30);
  EXPECT_TRUE(Game::GameStarted);
  Away(30.5);
  EXPECT_THAT(results, ElementsAre(false));
  LeaveEndScreen(*this);

  Play(ROGUE_LIKE);
  Away(600);
  // GameTime is compared across a second of waiting, so the match must be standing still and not
  // merely showing the pause window.
  const float time = Game::GameTime;
  Wait(1);
  EXPECT_TRUE(Game::GameStarted);
  EXPECT_TRUE(FindVisible("pause_window"));
  EXPECT_EQ(Game::GameTime, time);
}

TEST_F(GameFlowTest, AFreeChestThatIsDueComesBeforeARandomPack) {
  Play(PVP);
  PlayerFrequencies& counts = *PlayerData::Frequencies;
  // Both modes have a chest due, as well as a pack. A PVP end may reset only the PVP chest count,
  // and the other two must stay above 0.
  counts.PVPFreeChestCount = counts.PVEFreeChestCount = Game::GameBalance().FreeChestFrequency;
  counts.PVPRandomPacksCount = Game::GameBalance().RandomPacksFrequency;
  Game::Loss();
  Game::OnGameEndTimeout();
  // The field is cleared once however often it is asked: a second clearing would hand out the pack as well.
  Game::OnGameEndTimeout();
  EXPECT_EQ(counts.PVPFreeChestCount, 0);
  EXPECT_GT(counts.PVPRandomPacksCount, 0);
  EXPECT_GT(counts.PVEFreeChestCount, 0);
}

TEST_F(GameFlowTest, OnlyTheLastSearchStartsAMatchAndABannedAccountGetsNone) {
  MatchMaking& search = *MatchMaking::Instance;
  search.FindTheGame(PVP);
  Wait(1);
  search.CancelSearch();
  EXPECT_FALSE(WaitUntil([] { return Game::GameStarted; }, 12));

  BackendController::Banned = true;
  search.FindTheGame(PVP);
  // Checks for the field rather than for GameStarted, so a banned account must not even get as far
  // as having one built.
  EXPECT_FALSE(WaitUntil([] { return Game::GameField != nullptr; }, 12));

  BackendController::Banned = false;
  search.FindTheGame(PVE);
  Wait(2);
  search.FindTheGame(ROGUE_LIKE);
  // The second search starts its match between 3.2 and 3.9 seconds after its own call. Had the
  // first one, begun 2 seconds earlier, kept running at the same pace, its match would have
  // started within this window.
  EXPECT_FALSE(WaitUntil([] { return Game::GameStarted; }, 3.2f));
  EXPECT_TRUE(WaitUntil([] { return Game::GameStarted; }, 0.7f));
  EXPECT_EQ(Game::GameMode, ROGUE_LIKE);
}

// The menu takes no press on its way out as a match begins: another mode's button pressed then would start a search
// of its own, and its match over the first, with the field and buttons of neither.
class MatchStartTest : public GameTest {
 protected:
  MatchStartTest() : GameTest("veteran") { WaitForMenu(*this); }
};

TEST_F(MatchStartTest, TheMenuTakesNoPressWhileAMatchBegins) {
  const auto rogue = FindVisible("rogue");
  ASSERT_TRUE(rogue);
  // The point is taken while the menu still accepts presses, because once the match begins no
  // point reaches the button and there would be nowhere to tap.
  const std::optional<Vec2> at = PointReaching(*rogue);
  ASSERT_TRUE(at);
  ScreenManager::Instance->StartGame(PVP);
  Frames(2);
  EXPECT_FALSE(PointReaching(*FindVisible("rogue")));
  Tap(*at);
  EXPECT_FALSE(MatchMaking::Instance->IsSearching());
  // StartGame is called directly here, past the buttons, once while the first match is beginning
  // and again while it is being played. Neither call may replace the PVP match.
  ScreenManager::Instance->StartGame(ROGUE_LIKE);
  ASSERT_TRUE(WaitUntil(Game::IsPlaying, 20));
  ScreenManager::Instance->StartGame(ROGUE_LIKE);
  Wait(5);
  EXPECT_EQ(Game::GameMode, PVP);
  EXPECT_TRUE(Game::IsPlaying());
}

TEST_F(GameFlowTest, RogueLikeCoinsComeInWholeIntervals) {
  PlayerDataValues& values = PlayerData::InitDataValues;
  values.RogueLikeCoinsEarnInterval = 10;
  values.RogueLikeCoinsEarnPerInterval = 7;
  values.RogueLikeCoinsBonusPercent = 50;
  // 39.9 seconds hold three whole intervals of 10, worth 7 coins each, so 21. Half of that is
  // 10.5, and the bonus drops the fraction to give 10.
  EXPECT_EQ(Game::GetEarnedGoldInRL(39.9f, true, false).coins, 21);
  EXPECT_EQ(Game::GetEarnedGoldInRL(39.9f, true, false).bonus, 10);
  EXPECT_EQ(Game::GetEarnedGoldInRL(39.9f, false, false).bonus, 0);
}

using CastingTest = MatchTest;

TEST_F(CastingTest, EachCastCostsMoreUntilManaOrRoomRunsOut) {
  StartMatch();
  Player& player = *Game::Player;
  const int first = Game::GameBalance().FirstCardCost;
  const int step = Game::GameBalance().NextCardAdditionalCost;
  // The first cast costs first and the second first + step, which leaves 1 mana. The third tap
  // cannot pay first + 2 * step, the price still shown on the button.
  player.SetEnergy(2 * first + step + 1);
  for (int taps = 0; taps < 3; ++taps) Tap("cast");
  EXPECT_EQ(Mine().GetCellsWithCards().size(), 2u);
  EXPECT_THAT(TextsOf(*RequireVisible("mana").node), ElementsAre("1"));
  EXPECT_THAT(TextsOf(*RequireVisible("cast/price").node), ElementsAre(std::to_string(first + 2 * step)));

  player.SetEnergy(100000);
  // Mana is plentiful now, so a count that stays at 2 shows that the disabled input alone stops
  // the cast.
  Game::DisableInputs();
  Game::PlayerCastsCard();
  EXPECT_EQ(player.CastedCardsCount, 2);

  Game::EnableInputs();
  for (int casts = 0; casts < 20; ++casts) Game::PlayerCastsCard();
  // Two cells were taken already, so 13 of the 20 casts find room and the rest do nothing.
  EXPECT_EQ(player.CastedCardsCount, 15);
  // This is the highest amount held, which the spending since then does not lower.
  EXPECT_EQ(player.MaxManaEarned, 100000);
  EXPECT_TRUE(Theirs().GetCellsWithCards().empty());
}

TEST_F(CastingTest, OnlyThePlayersLastCellGetsACardThatCanMerge) {
  StartMatch();
  const auto kindsCastOnLastCell = [](FieldSide& side) {
    // Fills the side except for cell 0. The level 1 ICE on cell 1 is the one card a fresh cast
    // could merge with, as the WIND cards are level 2.
    for (int index = 1; index < FieldSide::kCellCount; ++index)
      Put(side, index, index == 1 ? ICE : WIND, index == 1 ? 1 : 2);
    std::set<CardType> kinds;
    for (int casts = 0; casts < 30; ++casts) {
      side.Participant().SetEnergy(100000);
      Game::CastCard(side.Participant());
      kinds.insert(CellAt(side, 0).Card->Type());
      // Empties the cell again, so each of the 30 casts meets the same last free place.
      CellAt(side, 0).ResetCell(true);
    }
    return kinds;
  };
  EXPECT_THAT(kindsCastOnLastCell(Mine()), ElementsAre(ICE));
  EXPECT_GT(kindsCastOnLastCell(Theirs()).size(), 2u);
}

TEST_F(CastingTest, TheTutorialChoosesTheCardUnlessItsKindIsNotInTheDeck) {
  StartMatch({.player = {.cards = {FIRE, ICE, WIND}}});
  TutorialController::IsActive = true;
  Game::PlayerCastsCard();
  // The tutorial's choice for the first cast is WIND, although FIRE and ICE are in the deck as
  // well. Its next choice is not in this deck, and a card is cast all the same.
  EXPECT_TRUE(Mine().GetCellsWithCards().at(0)->Holds(WIND));
  Game::PlayerCastsCard();
  EXPECT_EQ(Mine().GetCellsWithCards().size(), 2u);

  TutorialController::CanCastCard = false;
  Game::PlayerCastsCard();
  EXPECT_EQ(TutorialController::Steps.cardsCasted, 2);
}

TEST_F(CastingTest, ATestCastIsFreeButCountsAndNeedsItsCardInTheDeck) {
  StartMatch();
  const int mana = Game::Enemy->Energy;
  Game::CastTestCard(ICE, 3, 9, /*isPlayer=*/false);
  // The requested level 9 is cut down to 6.
  EXPECT_EQ(CellAt(Theirs(), 3).FieldLevel, 6);
  EXPECT_EQ(Game::Enemy->Energy, mana);
  EXPECT_EQ(Game::Enemy->CastedCardsCount, 1);
  EXPECT_THAT([] { Game::CastTestCard(ARROW, 0, 1, true); },
              testing::ThrowsMessage<std::exception>(testing::StartsWith("Карта ARROW отсутствует в руке Player.")));
}

}  // namespace
