/*
 * Checks which location a match is played in, when it changes, and how its strikes hit cards.
 * Choosing a field goes through Game as at the start of a match, while completed waves are
 * reported straight to the location controller. The current id and the scenery shown are read
 * separately, because they may differ for a while.
 */
#include "battle/waves/wave_controller.h"
#include "engine/render/sprite.h"
#include "menus/tutorial/tutorial_controller.h"
#include "modifiers/locations/location_controller.h"
#include "modifiers/locations/random_effects.h"
#include "support/match_test.h"

namespace {

class Locations : public MatchTest {
 protected:
  static Location::LocationController& Place() { return Game::GameField->LocationController(); }
  static int Choose(GameModeType mode) {
    Game::SetGameMode(mode);
    Game::ChooseField();
    return Place().CurrentLocationId();
  }
  // The index of the first active child, or the number of children if none is active.
  static int ShownScenery() {
    const auto children = Place().Children();
    return static_cast<int>(std::ranges::find_if(children, &Node::IsActive) - children.begin());
  }
  // WaveNumber counts from zero, so it is one less than the number the player sees.
  static void CompleteWave(int publicNumber, float delay) {
    WaveController::WaveNumber = publicNumber - 1;
    Place().OnNewWave(delay);
  }

  const LocationData& data = LocationData::Get();
  const int count = static_cast<int>(data.Locations.size());
};

TEST_F(Locations, EachModeTakesThePlacesInTurnFromWhereItsLastMatchBegan) {
  const int duel = Choose(GameModeType::PVP);
  const int coop = Choose(GameModeType::PVE);
  CompleteWave(data.LocationChangePeriodPVE - 1, 0);
  EXPECT_EQ(Place().CurrentLocationId(), coop);
  CompleteWave(data.LocationChangePeriodPVE, 1);
  EXPECT_EQ(Place().CurrentLocationId(), (coop + 1) % count) << "the monsters change at once";
  Wait(0.9f);
  EXPECT_EQ(ShownScenery(), coop);
  Wait(0.2f);
  EXPECT_EQ(ShownScenery(), (coop + 1) % count);

  // The turn goes on from where the last co-op match began, not from the place it had moved to,
  // which would give coop + 2. Duels keep a turn of their own.
  EXPECT_EQ(Choose(GameModeType::PVE), (coop + 1) % count);
  EXPECT_EQ(Choose(GameModeType::PVP), (duel + 1) % count);
  TutorialController::IsActive = true;
  EXPECT_EQ(Choose(GameModeType::PVP), data.pvpTutorialLocationId);
  EXPECT_EQ(Choose(GameModeType::PVP), data.pvpTutorialLocationId);
}

TEST_F(Locations, ADuelsPlaceStrikesOneCardOfEachSideByUnfrozenTime) {
  StartMatch({.player = {.cards = {CardType::WIND}}, .enemy = {.cards = {CardType::WIND}}, .hasStrikes = true});
  const Cell& mine = Put(Mine(), 3, CardType::WIND, 6);
  const Cell& theirs = Put(Theirs(), 8, CardType::WIND, 6);
  const int cooldown = RandomEffects::Of(data.Locations[Place().CurrentLocationId()].effect.value()).Cooldown();
  // Stops half a second short of the strike, so the two frozen seconds would reach it if they
  // counted, and the single second after them does.
  Wait(static_cast<float>(cooldown) - Game::GameTime - 0.5f);
  Game::FreezeTheGame();
  Wait(2);
  EXPECT_EQ(mine.FieldLevel + theirs.FieldLevel, 12);
  Game::UnfreezeTheGame();
  Wait(1);
  // The higher of the two levels is below 6 only if both cards were struck.
  EXPECT_LT(std::max(mine.FieldLevel, theirs.FieldLevel), 6);
}

TEST_F(Locations, StrikesActAtOnceAndEachRedrawsItsCellEvenWhenTheyOverlap) {
  StartMatch({.player = {.cards = {CardType::WIND}}, .enemy = {.cards = {CardType::WIND}}});
  const Cell& origin = Put(Mine(), 0, CardType::WIND);
  Cell& doomed = Put(Theirs(), 0, CardType::WIND);
  Cell& lowered = Put(Theirs(), 1, CardType::WIND, 6);
  // Any id other than 0 will do; the strike has to reset it.
  lowered.CurrentDiamondId = 5;
  const auto showsCard = [](const Cell& cell) { return cell.CardSprite().IsActiveInHierarchy(); };

  RandomEffects::OrOr().CastOnSpecificCard(origin, doomed, 3, 0, 1);
  RandomEffects::OrOr().CastOnSpecificCard(origin, lowered, 3, 1, 0);
  // The cell is empty at once but its card stays in view until the strike has played, so state and
  // picture are checked apart.
  EXPECT_TRUE(doomed.IsEmpty() && showsCard(doomed));
  EXPECT_EQ(lowered.FieldLevel, 3);
  EXPECT_EQ(lowered.CurrentDiamondId, 0);
  Wait(3);
  EXPECT_FALSE(showsCard(doomed));
  EXPECT_TRUE(showsCard(lowered));
}

}  // namespace
