// The kinds that earn a bonus, or give one, by where they lie, what they have counted, or the state of the match.

#include "battle/cells/animations/card_call_animation.h"
#include "battle/cells/animations/cards_merge_animation.h"
#include "battle/cells/animations/cards_swap_animation.h"
#include "cards/shot_test.h"
#include "core/time.h"
#include "engine/render/sprite.h"

namespace {

using Auras = ShotTest;

TEST_F(Auras, ReachTheEightCellsAroundAddUpAndGrowWithLevelsAndPowerUps) {
  Begin({WIND, OGRE_AXE, ATTACK_SPEED});
  // A row has five cells, so 0 and 7 both touch 6, while 4 is two columns away from 7 and serves
  // as the cell out of reach.
  const Cell& near = Lay(Mine(), 6, WIND);
  const Cell& far = Lay(Mine(), 4, WIND);
  // Both baselines are read before any aura is on the field; the gains below are differences from
  // them.
  const float chance = far.GetCardCritChance();
  const float cooldown = far.GetCardCooldown();
  const std::tuple<CardType, const char*, std::function<float(const Cell&)>> auras[] = {
      {OGRE_AXE, "Aura_Crit", [&](const Cell& cell) { return cell.GetCardCritChance() - chance; }},
      {ATTACK_SPEED, "Aura_Speed", [&](const Cell& cell) { return 100 - 100 * cell.GetCardCooldown() / cooldown; }}};
  for (const auto& [kind, name, gain] : auras) {
    SCOPED_TRACE(name);
    Lay(Mine(), 0, kind);
    Cell& second = Lay(Mine(), 7, kind);
    second.Card->IncreaseGlobalLevel();
    // The number is read after the power-up, and the card at 0 follows it as well, since both
    // cards of the kind give the raised value.
    EXPECT_NEAR(gain(near), 2 * Number(kind, name), 1e-3f);
    EXPECT_EQ(gain(far), 0);
    // Merging goes on to the highest field level, and each step has to strengthen the aura.
    while (second.CanUpgradeFieldLevel()) {
      const float before = gain(near);
      MergeIntoItself(second);
      EXPECT_GT(gain(near), before);
    }
  }
}

TEST_F(Auras, DwarvesNeedBothCornersAndIgnorePowerUps) {
  Begin({WIND, DWARF});
  const Cell& wind = Lay(Mine(), 7, WIND);
  const float chance = wind.GetCardCritChance();
  const float cooldown = wind.GetCardCooldown();
  // Both numbers are read before the power-up below, so a bonus that grew with it would miss the
  // expected values.
  const float crit = Number(DWARF, "Bottom_Corner_Crit");
  const float speed = Number(DWARF, "Top_Corner_Speed");
  CardOf(Mine(), DWARF).IncreaseGlobalLevel();
  // The dwarves stay on the field from row to row. Corners 0 and 10 lie in different rows and give
  // nothing together; 4 completes the row of 0 and brings the crit, and 14 completes the row of 10
  // and adds the speed.
  for (const auto& [corner, critGain, speedGain] :
       {std::tuple(0, 0.0f, 0.0f), {10, 0, 0}, {4, 2 * crit, 0}, {14, 2 * crit, 2 * speed}}) {
    Lay(Mine(), corner, DWARF);
    EXPECT_FLOAT_EQ(wind.GetCardCritChance(), chance + critGain) << corner;
    EXPECT_FLOAT_EQ(wind.GetCardCooldown(), cooldown * (100 - speedGain) / 100) << corner;
  }
}

TEST_F(Auras, FengShuiGetsDamageFromTheWholeColumnAndSpeedFromTheWholeRow) {
  Begin({FENG_SHUI});
  // Fills the column 2, 7, 12 and the row 5 to 9. Cell 2 has only the full column, 5 only the full
  // row, and 7 has both.
  for (const int index : {2, 12, 5, 6, 7, 8, 9}) Lay(Mine(), index, FENG_SHUI);
  const float plain = Number(FENG_SHUI);
  const float strong = plain * (1 + Number(FENG_SHUI, "Column_Damage") / 100);
  const float slow = Number(FENG_SHUI, "Attack_Interval");
  const float quick = slow + Number(FENG_SHUI, "Row_Interval");
  // Row_Interval is added to the interval, so it must be negative for the full row to be a gain.
  ASSERT_LT(quick, slow);
  for (const auto& [index, damage, cooldown] : {std::tuple(2, strong, slow), {5, plain, quick}, {7, strong, quick}}) {
    EXPECT_NEAR(DamageOf(CellAt(Mine(), index)), damage, kTolerance) << index;
    EXPECT_FLOAT_EQ(CellAt(Mine(), index).GetCardCooldown(), cooldown) << index;
  }

  Launch(CellAt(Mine(), 2));
  // Breaks the column while the shot is in the air. The hit is plain, so the column is judged when
  // the shot lands, not when it leaves.
  CellAt(Mine(), 12).ResetCell(true);
  EXPECT_NEAR(NextHit(dummy), plain, kTolerance);
}

// One row of the table for Counters: a kind that grows by counting, the attribute holding its
// step, an event that must count, a similar one that must not, and whether the count is kept
// through a merge.
struct Counter {
  CardType kind;
  const char* step;
  void (*counted)();
  void (*ignored)();
  bool survivesMerge;
};

// Supplies the events as static functions without arguments, so that the table can hold them as
// plain pointers. Those that lay a card use cell 0, away from the tested card at 7 and its later
// neighbour at 8, and each new call replaces the card laid there before.
class Counters : public ShotTest, public testing::WithParamInterface<Counter> {
 public:
  // The level 6 must not matter: three such casts are expected to earn three steps, the same as at
  // any level.
  static void RivalCastsLegendary() { Lay(Theirs(), 0, HYPNOSIS, 6); }
  static void RivalCastsCommon() { Lay(Theirs(), 0, WIND); }
  static void PlayerCasts() { Lay(Mine(), 0, HYPNOSIS); }
  // Lays a level 2 card and drops it to level 1, which counts as one loss.
  static void OwnCardSinks() { Lay(Mine(), 0, WIND, 2).ChangeCardLevel(1, false, true); }
  static void RivalsCardSinks() { Lay(Theirs(), 0, WIND, 2).ChangeCardLevel(1, false, true); }
  static void OwnMonsterDies() { Spawn(Mine())->InstaKill(); }
  static void RivalsMonsterDies() { Spawn(Theirs())->InstaKill(); }
};

TEST_P(Counters, GrowWithTheirOwnEventUpToTheCap) {
  const auto& [kind, stepName, counted, ignored, survivesMerge] = GetParam();
  Begin({kind, WIND, HYPNOSIS});
  Cell& cell = Lay(Mine(), 7, kind);
  const float step = Number(kind, stepName);
  const float cap = Number(kind, "Damage_Bonus_Cap");
  // Turns damage into the bonus in percent: with a plain damage of 100, a hit of 130 is a bonus of
  // 30.
  const auto bonusOf = [&](float damage) { return 100 * damage / Number(kind) - 100; };
  const auto bonus = [&](Cell& shooter) { return bonusOf(DamageOf(shooter)); };

  ignored();
  EXPECT_NEAR(bonus(cell), 0, 0.1f);
  for (int i = 0; i < 3; ++i) counted();
  EXPECT_NEAR(bonus(cell), 3 * step, 0.1f);
  MergeIntoItself(cell);
  EXPECT_NEAR(bonus(cell), survivesMerge ? 3 * step : 0, 0.1f);
  // Adds enough events to pass the cap even from a count of zero, for the kind that lost its count
  // in the merge. With a step of 5 and a cap of 20 the loop runs five times.
  for (float earned = 0; earned <= cap; earned += step) counted();
  EXPECT_NEAR(bonus(cell), cap, 0.1f);
  const float speedCap = kind == DAO_BLADES ? Number(kind, "Speed_Bonus_Cap") : 0;
  // The merge above brought the card to level 2, hence the final division by 2. The speed cap
  // applies to DAO_BLADES alone; for the other kinds it is 0 and the interval is only halved.
  EXPECT_FLOAT_EQ(cell.GetCardCooldown(), Number(kind, "Attack_Interval") * (100 - speedCap) / 100 / 2);

  Cell& other = Lay(Mine(), 8, WIND);
  Launch(cell);
  // The card moves away while its shot is flying. The shot then lands with a single step instead
  // of the capped bonus, and the moved card starts counting from zero in its new cell.
  cell.SwapWithCard(other);
  EXPECT_NEAR(bonusOf(NextHit(dummy)), step, 0.1f) << "a shot whose card has left";
  EXPECT_NEAR(bonus(other), 0, 0.1f);
}

// The first argument is left out, so the tests get no prefix. The last one names each test after
// its kind, and since GoogleTest needs unique names, a kind can have only one row here.
INSTANTIATE_TEST_SUITE_P(, Counters,
                         testing::Values(Counter{CardType::BATTLE_BANNER, "Damage_Per_Legendary",
                                                 Counters::RivalCastsLegendary, Counters::RivalCastsCommon, true},
                                         Counter{CardType::ARTIFACT, "Damage_Per_Cast", Counters::RivalCastsCommon,
                                                 Counters::PlayerCasts, true},
                                         Counter{CardType::HELM_OF_VENGEANCE, "Damage_Per_Loss", Counters::OwnCardSinks,
                                                 Counters::RivalsCardSinks, false},
                                         Counter{CardType::DAO_BLADES, "Damage_Per_Kill", Counters::OwnMonsterDies,
                                                 Counters::RivalsMonsterDies, true}),
                         [](const auto& counter) { return std::string(EnumName(counter.param.kind)); });

// Base for the kinds whose strength depends on their neighbours, level, timers or the match. Its
// helpers compare three things that must agree: the damage of a real shot, the picture on the card
// and the extra layer over it.
class Conditions : public ShotTest {
 protected:
  // Long enough for a swap's flight to land.
  static constexpr float kSwapTime = 0.6f;

  // The shot's damage as a percentage of the card's plain one.
  float PercentOf(Cell& cell) { return std::round(100 * DamageOf(cell) / Number(*cell.Card, "Damage")); }
  static bool Shows(const Cell& cell, Picture face) { return cell.CardSprite().picture == face; }
  static bool HasOverlay(const Cell& cell) {
    // A child node of the card's sprite counts as an overlay only while it is active, so one that
    // is hidden but kept does not.
    return std::ranges::any_of(cell.CardSprite().Children(), &Node::IsActive);
  }
};

TEST_F(Conditions, DeathclawSlashesFirstAndEveryFifthShotAndStartsOverAfterAMergeOrSwap) {
  Begin({DEATHCLAW});
  Cell& cell = Lay(Mine(), 7, DEATHCLAW);
  // The first and the sixth shot slash, with four plain ones between them.
  for (const float percent : {500, 100, 100, 100, 100, 500, 100}) EXPECT_EQ(PercentOf(cell), percent);
  MergeIntoItself(cell);
  for (const float percent : {500, 100}) EXPECT_EQ(PercentOf(cell), percent);
  // Two shots have been fired from this cell since the merge, so a count that stayed with the cell
  // would give a plain hit next.
  cell.SwapWithCard(Lay(Mine(), 8, DEATHCLAW));
  EXPECT_EQ(PercentOf(cell), 500);
}

TEST_F(Conditions, DragonRagesOnlyWhileItsSideIsBehindAtTheHit) {
  Begin({DRAGON, WIND});
  Cell& dragon = Lay(Mine(), 7, DRAGON, 2);
  Cell& rival = Lay(Theirs(), 0, WIND, 2);
  EXPECT_EQ(PercentOf(dragon), 100);
  // The field levels on each side decide: 2 against 2 is no deficit, and this merge makes it 2
  // against 3.
  MergeIntoItself(rival);
  EXPECT_EQ(PercentOf(dragon), Number(DRAGON, "Rage_Damage"));
  EXPECT_TRUE(HasOverlay(dragon));

  Launch(dragon);
  // Evens the sides at 3 against 3 while the shot is flying, so the hit is plain although the
  // dragon raged at the launch.
  Cell& help = Lay(Mine(), 0, WIND);
  EXPECT_NEAR(NextHit(dummy), Number(DRAGON), kTolerance);
  Wait(0.5f);
  EXPECT_FALSE(HasOverlay(dragon));

  MergeIntoItself(rival);
  // Lets the overlay come back before the swap; without it the last check would have nothing to
  // catch.
  Frames();
  // From here on the dragon is in the cell called help, and the cell called dragon holds the wind
  // card.
  dragon.SwapWithCard(help);
  Wait(kSwapTime);
  EXPECT_EQ(PercentOf(help), Number(DRAGON, "Rage_Damage"));
  EXPECT_FALSE(HasOverlay(dragon)) << "the raging face stayed on the card that came in its place";
}

TEST_F(Conditions, DragonNeverRagesWithoutAnotherSide) {
  Begin({DRAGON}, {.mode = GameModeType::ROGUE_LIKE});
  EXPECT_EQ(PercentOf(Lay(Mine(), 7, DRAGON)), 100);
}

TEST_F(Conditions, CrowIsEmpoweredAtOddLevelsAsOfTheLaunch) {
  Begin({CROW});
  Cell& crow = Lay(Mine(), 7, CROW);
  const float empowered = Number(CROW, "Odd_Level_Damage");
  for (const bool isOdd : {true, false, true, false, true}) {
    EXPECT_EQ(Shows(crow, "cards/crow_buffed"), isOdd);
    Launch(crow);
    // Raises the level between launch and hit. The damage must still follow the level at the
    // launch, so the shot fired at level 1 lands empowered on a card that is by now level 2.
    MergeIntoItself(crow);
    EXPECT_NEAR(NextHit(dummy), Number(CROW) * (isOdd ? empowered / 100 : 1), kTolerance);
  }
  // Five merges brought the crow to level 6. Going back to 5 shows that a loss of level switches
  // the bonus on as well.
  crow.ChangeCardLevel(5, false, true);
  EXPECT_EQ(PercentOf(crow), empowered);
}

TEST_F(Conditions, SwarmSpeedsUpBesideItsOwnKindButNotDiagonally) {
  Begin({SWARM, WIND});
  const Cell& swarm = Lay(Mine(), 7, SWARM);
  const float slow = Number(SWARM, "Attack_Interval");
  const float quick = slow * (100 - Number(SWARM, "Swarm_Speed")) / 100;
  // The cards stay as the rows go on. Cell 1 touches 7 only at a corner and 8 holds another kind,
  // so the first gain comes from 12 in the same column, and it ends when wind replaces that card.
  for (const auto& [index, kind, cooldown] :
       {std::tuple(1, SWARM, slow), {8, WIND, slow}, {12, SWARM, quick}, {12, WIND, slow}}) {
    Lay(Mine(), index, kind);
    Frames();
    EXPECT_FLOAT_EQ(swarm.GetCardCooldown(), cooldown) << index;
    EXPECT_EQ(HasOverlay(swarm), cooldown == quick) << index;
  }
}

TEST_F(Conditions, MushroomsCountExactlyTwoFourOrSeven) {
  Begin({MUSHROOM});
  // A mushroom on the other side must not be counted; if it were, the first one laid below would
  // already make a pair.
  Lay(Theirs(), 0, MUSHROOM);
  int count = 0;
  for (const char* bonus : {"", "Two_Mushrooms", "", "Four_Mushrooms", "", "", "Seven_Mushrooms", ""}) {
    // The count is raised while laying, so at the check it equals the mushrooms on the player's
    // side.
    Lay(Mine(), count++, MUSHROOM);
    EXPECT_EQ(PercentOf(CellAt(Mine(), 0)), *bonus ? Number(MUSHROOM, bonus) : 100) << count;
  }
}

TEST_F(Conditions, CapitalStepsUpAtTheManaThatItsAttributesName) {
  Begin({CAPITAL});
  Cell& capital = Lay(Mine(), 7, CAPITAL);
  float below = 1;
  int step = 0;
  for (const Card::Attribute& attribute : capital.Card->Definition().Attributes) {
    if (!attribute.nameKey.ends_with("Hoard_Key")) continue;
    const std::string label = attribute.Name();
    // Reads the threshold out of the displayed name, starting at the first digit that is not zero;
    // stoi stops at the first character after the number.
    const int threshold = std::stoi(label.substr(label.find_first_of("123456789")));
    // Tries both sides of the edge. For a threshold of 100, a mana of 99 must still give the
    // factor of the step before and 100 the new one. The attributes therefore have to come in
    // rising order.
    for (const auto& [mana, factor] : {std::pair(threshold - 1, below), {threshold, attribute.Value}}) {
      Game::Player->SetEnergy(mana);
      Frames();
      Launch(capital);
      EXPECT_EQ(Shows(capital, "cards/capital"), factor == 1);
      // Takes the mana away before the hit, which shows that the factor is fixed at the launch.
      Game::Player->SetEnergy(0);
      EXPECT_NEAR(NextHit(dummy), Number(CAPITAL) * factor, kTolerance) << mana;
    }
    below = attribute.Value;
    ++step;
  }
  // Without this, the test would pass with nothing checked if no attribute matched the suffix.
  EXPECT_EQ(step, 3);
}

TEST_F(Conditions, StormComesAndGoesAndAMergeCalmsIt) {
  Begin({STORM});
  Cell& storm = Lay(Mine(), 7, STORM);
  // Waits for a face and returns the match time that took, so consecutive calls measure the length
  // of each phase.
  const auto secondsUntil = [&](Picture face) {
    const double start = Time::Now();
    EXPECT_TRUE(WaitUntil([&] { return Shows(storm, face); }, 60));
    return Time::Now() - start;
  };
  const float interval = Number(STORM, "Attack_Interval");
  EXPECT_NEAR(secondsUntil("cards/storm_raging"), Number(STORM, "Calm_Time"), 0.05);
  EXPECT_FLOAT_EQ(storm.GetCardCooldown(), interval * 100 / Number(STORM, "Storm_Speed"));
  EXPECT_NEAR(secondsUntil("cards/storm"), Number(STORM, "Storm_Time"), 0.05);
  EXPECT_FLOAT_EQ(storm.GetCardCooldown(), interval);
  EXPECT_EQ(PercentOf(storm), 100);

  secondsUntil("cards/storm_raging");
  Launch(storm);
  // The shot leaves during the storm and the merge calms the card before it lands. The hit keeps
  // Storm_Damage, while the face changes at once.
  MergeIntoItself(storm);
  EXPECT_TRUE(Shows(storm, "cards/storm"));
  EXPECT_NEAR(NextHit(dummy), Number(STORM) + Number(STORM, "Storm_Damage"), kTolerance);
}

// The cards that fly, merge or come up on the field.
std::vector<Picture> FacesInFlight(const Node& field) {
  // Climbs to the top of the tree first, because the animations need not hang below the field
  // itself.
  const Node* root = &field;
  while (root->Parent()) root = root->Parent();
  std::vector<Picture> faces;
  // A lambda cannot name itself, so it receives itself as the first argument in order to recurse.
  const auto walk = [&faces](const auto& self, const Node& node) -> void {
    for (const Node* child : node.Children()) {
      const auto* face = dynamic_cast<const CardFace*>(child);
      const bool isAnimated = dynamic_cast<const CardsSwapAnimation*>(&node) ||
                              dynamic_cast<const CardsMergeAnimation*>(&node) ||
                              dynamic_cast<const CardCallAnimation*>(&node);
      // Takes a face only when its direct parent is one of the three animations and both nodes are
      // active.
      if (face && face->IsActive() && node.IsActive() && isAnimated) faces.push_back(face->picture.picture);
      self(self, *child);
    }
  };
  walk(walk, *root);
  return faces;
}

TEST_F(Conditions, AStormCarriesItsFaceOfTheMomentIntoItsSwapAndMerge) {
  Begin({STORM, WIND});
  Cell& storm = Lay(Mine(), 7, STORM);
  ASSERT_TRUE(WaitUntil([&] { return Shows(storm, "cards/storm_raging"); }, 60));
  Cell& wind = Lay(Mine(), 8, WIND);
  storm.SwapWithCard(wind);
  EXPECT_THAT(FacesInFlight(Mine()),
              testing::UnorderedElementsAre(Picture("cards/storm_raging"), Picture("cards/wind")));
  // A swap does not keep the storm's state.
  ASSERT_TRUE(WaitUntil([&] { return Shows(wind, "cards/storm_raging"); }, 60));

  Cell& calm = Lay(Mine(), 3, STORM);
  // The calm card is dropped on the raging one, and the single face in the animation is that of
  // the target.
  calm.MergeWithCell(wind, /*flyAnimation=*/false);
  EXPECT_THAT(FacesInFlight(Mine()), testing::ElementsAre(Picture("cards/storm_raging")));
}

TEST_F(Conditions, WarMadnessKeepsItsOwnFrenzyThroughASwapUntilItRunsOut) {
  Begin({WAR_MADNESS}, {.criticalDamage = 200});
  // Only a frenzy, which is raised to a certainty here, makes all these shots critical.
  const auto isInFrenzy = [&](Cell& cell) {
    constexpr int kShots = 8;
    const float before = dummy->Health;
    for (int i = 0; i < kShots; ++i) Launch(cell);
    Wait(kLongestFlight);
    // Critical damage is set to 200 percent, so eight shots add up to 16 plain hits only if all of
    // them are critical; one ordinary hit makes it 15 and the answer no.
    return std::round((before - dummy->Health) / Number(WAR_MADNESS)) == 2 * kShots;
  };
  Cell& first = Lay(Mine(), 7, WAR_MADNESS);
  while (Number(WAR_MADNESS, "Madness_Crit") < 100) ++first.Card->GameLevel;
  EXPECT_FALSE(isInFrenzy(first));
  // Reports a power-up to the field, and this starts the frenzy; the raised GameLevel alone did
  // not.
  Mine().OnCardGlobalLevelUp(*first.Card);
  const double end = Time::Now() + Number(WAR_MADNESS, "Madness_Time");
  EXPECT_TRUE(isInFrenzy(first));

  Cell& second = Lay(Mine(), 8, WAR_MADNESS);
  first.SwapWithCard(second);
  EXPECT_FALSE(isInFrenzy(first));
  // Leaves 0.2 s of the frenzy. The first volley is fired within it, and the wait for its flight
  // inside isInFrenzy carries the second volley past the end.
  Wait(static_cast<float>(end - Time::Now()) - 0.2f);
  EXPECT_TRUE(isInFrenzy(second));
  EXPECT_FALSE(isInFrenzy(second));
}

TEST_F(Conditions, OnslaughtClimbsFiveStagesAndLosesALevelWithEachBlastUntilItIsGone) {
  Begin({ONSLAUGHT, HELM_OF_VENGEANCE});
  // The helm counts lost levels, and so records the blasts for the last check.
  Cell& helm = Lay(Mine(), 0, HELM_OF_VENGEANCE);
  Cell& bull = Lay(Mine(), 7, ONSLAUGHT, 2);
  const double start = Time::Now();
  const float lifetime = Number(ONSLAUGHT, "Time_To_Blast");
  // Each round lasts a little longer than a stage, so every shot is fired one stage later than the
  // one before. The repeated 4 shows that the growth stops at the fifth stage.
  for (const float steps : {0, 1, 2, 3, 4, 4}) {
    Launch(bull);
    const float before = dummy->Health;
    Wait(Number(ONSLAUGHT, "Stage_Time") + 0.1f);
    EXPECT_NEAR(before - dummy->Health, Number(ONSLAUGHT) + steps * Number(ONSLAUGHT, "Stage_Damage"), kTolerance);
  }
  ASSERT_TRUE(WaitUntil([&] { return bull.FieldLevel == 1; }, lifetime));
  EXPECT_NEAR(Time::Now() - start, lifetime, 0.1);
  // After a blast the card is back at its first stage, with a new lifetime ahead of it.
  EXPECT_EQ(PercentOf(bull), 100);
  ASSERT_TRUE(WaitUntil([&] { return bull.IsEmpty(); }, lifetime));
  // Falling from 2 to 1 and vanishing from 1 are one loss each.
  EXPECT_EQ(PercentOf(helm), 100 + 2 * Number(HELM_OF_VENGEANCE, "Damage_Per_Loss"));
}

TEST_F(Conditions, OnslaughtTakesItsStageAndTimersThroughSwapsAndLosesThemInAMerge) {
  Begin({ONSLAUGHT, WIND});
  Cell& first = Lay(Mine(), 6, ONSLAUGHT);
  const double start = Time::Now();
  Wait(Number(ONSLAUGHT, "Stage_Time") + 0.1f);
  Cell& second = Lay(Mine(), 7, ONSLAUGHT);
  Cell& third = Lay(Mine(), 8, WIND);
  // The two swaps follow without a wait, so the second moves a card that is still in flight. The
  // older card goes from 6 through 7 to 8, and the younger one ends in 6.
  first.SwapWithCard(second);
  third.SwapWithCard(second);
  Wait(kSwapTime);
  EXPECT_TRUE(Shows(first, "cards/onslaught_1"));
  EXPECT_TRUE(Shows(third, "cards/onslaught_2"));
  ASSERT_TRUE(WaitUntil([&] { return third.IsEmpty(); }, Number(ONSLAUGHT, "Time_To_Blast")));
  // The older card blasts on the clock that began when it was laid; neither swap restarted it.
  EXPECT_NEAR(Time::Now() - start, Number(ONSLAUGHT, "Time_To_Blast"), 0.1);

  ASSERT_TRUE(Shows(first, "cards/onslaught_5"));
  MergeIntoItself(first);
  EXPECT_EQ(PercentOf(first), 100);
}

}  // namespace
