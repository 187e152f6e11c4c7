// The kinds that act when they are merged, when they are dropped on another card, or on a timer.

#include <set>

#include "battle/units/unit_debuff_handler.h"
#include "battle/waves/wave.h"
#include "cards/shot_test.h"

namespace {

using enum GameModeType;

// Base for tests that trigger an effect through a real merge on the player's side and then look at
// mana, units or the other side's cards. Nothing but the chosen kinds takes part, and the cells
// used for merging are freed again.
class CardEffectTest : public ShotTest {
 protected:
  static constexpr float kMoment = 0.1f;

  void BeginWith(CardType kind, GameModeType mode = PVP) { Begin({kind, WIND, ARROW, FIRE, ICE}, {.mode = mode}); }

  // A real merge on the player's side. Its random result is cleared away, so that nothing shoots.
  static void Merge(CardType kind, int level) {
    // The merge goes from cell 0 into cell 1, so tests keep their own lasting cards elsewhere.
    Cell& target = Lay(Mine(), 1, kind, level);
    Lay(Mine(), 0, kind, level).MergeWithCell(target, false);
    target.ResetCell(true);
  }

  static int ManaOfMerge(CardType kind, int level) {
    // Clearing the result pays nothing, so the difference is what the merge itself brought.
    const int before = Game::Player->Energy;
    Merge(kind, level);
    return Game::Player->Energy - before;
  }

  static void LayOpposite(int count, int level = 2) {
    // Level 2 by default, so that a card which loses one level is still there to be counted.
    for (int i = 0; i < count; ++i) Lay(Theirs(), i, WIND, level);
  }

  template <class Condition>
  static auto CountOpposite(Condition condition) {
    // Takes a member function of Cell as well as a lambda, since std::ranges::count_if calls
    // either on each cell pointer.
    return std::ranges::count_if(Theirs().GetCellsWithCards(), condition);
  }
};

TEST_F(CardEffectTest, EachShootsTheStandardShot) {
  const std::vector kinds{SCROLL,  MUMMY, ELIXIR,      POISONOUS,    OR_OR,    RESURRECTION,
                          CALL,    BOOK,  NEW_RANK,    MIRROR,       MUTATION, SPROUT,
                          CHRONOS, WITCH, BLACK_WIDOW, INVULNERABLE, SABOTAGE, ARROWS_OF_FURY};
  Begin(kinds);
  for (const CardType kind : kinds) {
    EXPECT_NEAR(DamageOf(Lay(Mine(), 7, kind)), Number(kind), kTolerance) << EnumName(kind);
  }
}

TEST_F(CardEffectTest, ScrollPaysByItsOldLevelAndItsPowerUps) {
  BeginWith(SCROLL);
  const int first = ManaOfMerge(SCROLL, 1);
  const int third = ManaOfMerge(SCROLL, 3);
  EXPECT_EQ(first, Truncate(Number(SCROLL, "Mana")));
  EXPECT_GT(third, ManaOfMerge(SCROLL, 2));

  CardOf(Mine(), SCROLL).GameLevel = 2;
  // A power-up raises only the base part. The extra for level 3, which is third - first, stays as
  // it was and is added to the new base.
  EXPECT_EQ(ManaOfMerge(SCROLL, 3), third - first + Truncate(Number(SCROLL, "Mana")));

  Cell& highest = Lay(Mine(), 4, SCROLL, Cell::MaxFieldLevel);
  const int before = Game::Player->Energy;
  MergeIntoItself(highest);
  EXPECT_GT(Game::Player->Energy - before, third);
}

TEST_F(CardEffectTest, MummySparesBossesAndMummiesAndCountsFromTheWavesHealth) {
  BeginWith(MUMMY);
  const auto boss = StandBoss(Theirs());
  const auto old = Stand(Theirs(), 0.6f);
  const auto fresh = Stand(Theirs(), 0.3f, 7);
  old->TransformToMummy(5);

  // Level 3 would reach more monsters than there are, so those left unchanged are exempt and not
  // merely out of turn. The effect pays no mana while there is a rival.
  EXPECT_EQ(ManaOfMerge(MUMMY, 3), 0);
  EXPECT_TRUE(fresh->IsMummy);
  // The monster was stood up with 7 health, but the mummy's health is a percentage of what its
  // wave gives.
  EXPECT_FLOAT_EQ(fresh->MaxHealth, fresh->BaseWaveHealth * Number(MUMMY, "Mummy_Health") / 100);
  EXPECT_EQ(old->Health, 5);
  EXPECT_FALSE(boss->IsMummy || dummy->IsMummy);
}

TEST_F(CardEffectTest, ElixirHealsTheRivalsUnitsPastTheirMaximum) {
  BeginWith(ELIXIR);
  const auto boss = StandBoss(Theirs(), 1000);
  const auto monster = Stand(Theirs(), 0.3f, 1000);
  Merge(ELIXIR, 3);
  // At level 3 the heal is ten times the listed number. The monster was at full health, so its
  // maximum has to rise with it.
  EXPECT_FLOAT_EQ(monster->MaxHealth, 1000 + 10 * Number(ELIXIR, "Monster_Heal"));
  EXPECT_FLOAT_EQ(boss->Health, 1000 + 10 * Number(ELIXIR, "Boss_Heal"));
  EXPECT_EQ(dummy->Health, kPlentyOfHealth);
}

// Repeats the test for the modes in which the other side is no opponent or does not exist.
class WithoutRivalTest : public CardEffectTest, public testing::WithParamInterface<GameModeType> {};
INSTANTIATE_TEST_SUITE_P(Modes, WithoutRivalTest, testing::Values(PVE, ROGUE_LIKE, EQUALITY));

TEST_P(WithoutRivalTest, AttacksTurnIntoManaOrDamage) {
  Begin({MUMMY, ELIXIR, INVULNERABLE, RESURRECTION, POISONOUS, OR_OR, CHRONOS, WITCH, BLACK_WIDOW},
        {.mode = GetParam()});
  EXPECT_EQ(ManaOfMerge(MUMMY, 2), Truncate(Number(MUMMY, "Mana_Without_Rival")));

  // Elixir takes a share of what is left, Invulnerable of the maximum.
  const float start = dummy->Health = kPlentyOfHealth * 0.9f;
  Merge(INVULNERABLE, 2);
  // Elixir's share is taken from this remainder. Starting at 90 percent of the maximum keeps the
  // two ways of reckoning apart.
  const float left = dummy->Health;
  EXPECT_NEAR(start - left, kPlentyOfHealth * Number(INVULNERABLE, "Monster_Wound") / 100, kTolerance);
  Merge(ELIXIR, 2);
  EXPECT_NEAR(left - dummy->Health, left * Number(ELIXIR, "Monster_Wound") / 100, kTolerance);

  // Stays on the player's own field to show that effects without a target do not turn on the
  // caster's cards.
  Cell& bystander = Lay(Mine(), 9, MUMMY, 2);
  for (const CardType kind : {RESURRECTION, POISONOUS, OR_OR, CHRONOS, WITCH, BLACK_WIDOW}) Merge(kind, 2);
  Wait(3);
  // The dummy is still the only unit on the road, so the resurrection raised nobody.
  EXPECT_EQ(Mine().GetUnitsOrder().size(), 1u);
  EXPECT_EQ(bystander.FieldLevel, 2);
  EXPECT_FALSE(bystander.HasChronosBuff() || bystander.HasWitchBuff() || bystander.HasWeb());
}

TEST_F(CardEffectTest, PoisonousCostsOneRivalCardALevelForEachOfItsOwn) {
  BeginWith(POISONOUS);
  LayOpposite(4);
  Merge(POISONOUS, 3);
  // Stops 0.1 s before the delay, cut to whole seconds, runs out. The poison shows on three cards,
  // and the levels fall only in the next 0.2 s.
  Wait(std::trunc(Number(POISONOUS, "Venom_Delay")) - kMoment);
  EXPECT_EQ(CountOpposite(&Cell::IsPoisoned), 3);
  Wait(2 * kMoment);
  EXPECT_EQ(CountOpposite([](const Cell* cell) { return cell->FieldLevel == 1; }), 3);
}

TEST_F(CardEffectTest, OrOrDestroysOneCardOrSetsItToLevelThree) {
  BeginWith(OR_OR);
  Merge(OR_OR, 2);  // With nothing to strike.
  std::set<int> outcomes;
  for (int i = 0; i < 30; ++i) {
    LayOpposite(2, 5);
    Merge(OR_OR, 2);
    EXPECT_EQ(CountOpposite([](const Cell* cell) { return cell->FieldLevel == 5; }), 1);
    // The untouched card is still at 5, so the lower of the two levels belongs to the one that was
    // struck.
    outcomes.insert(std::min(CellAt(Theirs(), 0).FieldLevel, CellAt(Theirs(), 1).FieldLevel));
  }
  EXPECT_EQ(outcomes, (std::set{Cell::kEmptyLevel, 3}));
}

TEST_F(CardEffectTest, ResurrectionOutlivesItsCardButNotTheMatch) {
  BeginWith(RESURRECTION);
  const Wave& wave = Theirs().GetWave();
  Merge(RESURRECTION, 3);
  ASSERT_EQ(wave.Units.size(), 1u);
  // The first monster comes with the merge, and the others follow on a timer that outlives the
  // card, for three in all at level 3.
  EXPECT_TRUE(AsMonster(*wave.Units.front())->IsBig);
  Wait(5);
  EXPECT_EQ(wave.Units.size(), 3u);

  Merge(RESURRECTION, 5);
  // Ends the match while most of the five are still to come; the count must stand still from here.
  Game::Win();
  const int spawned = wave.UnitsSpawned;
  Wait(2);
  EXPECT_EQ(wave.UnitsSpawned, spawned);
}

TEST_F(CardEffectTest, InvulnerableShieldsOnlyUnshieldedMonsters) {
  BeginWith(INVULNERABLE);
  const auto boss = StandBoss(Theirs());
  const auto first = Stand(Theirs(), 0.6f);
  const auto second = Stand(Theirs(), 0.3f);
  Merge(INVULNERABLE, 1);
  // Level 1 shields one of the two monsters, and which one is left open.
  EXPECT_NE(first->IsInvulnerable, second->IsInvulnerable);
  Wait(1);
  // Has shields to spare, but may give one only to the monster that has none. The first shield
  // must not be prolonged.
  Merge(INVULNERABLE, 3);
  EXPECT_TRUE(first->IsInvulnerable && second->IsInvulnerable);
  EXPECT_FALSE(boss->IsInvulnerable || dummy->IsInvulnerable);
  // This is 0.1 s past the end of the first shield, while the second has 0.9 s left, so exactly
  // one monster is still covered.
  Wait(Number(INVULNERABLE, "Shield_Time") - 1 + kMoment);
  EXPECT_NE(first->IsInvulnerable, second->IsInvulnerable);
}

TEST_F(CardEffectTest, SabotageTurnsTheLeadersIntoZombiesWorthMoreMana) {
  BeginWith(SABOTAGE);
  const auto leader = Stand(Mine(), 0.7f);
  const auto last = Stand(Mine(), 0.2f);
  Merge(SABOTAGE, 1);
  EXPECT_TRUE(leader->IsZombie && !dummy->IsZombie);
  // The leader is a zombie already, so the second merge passes over it and takes the next unit,
  // the dummy.
  Merge(SABOTAGE, 1);
  EXPECT_TRUE(dummy->IsZombie && !last->IsZombie);

  // Neither the end of a shield nor that of the zombie time cancels the other.
  const float duration = Number(SABOTAGE, "Duration");
  // The leader's shield ends long before its zombie time, the dummy's long after it, so each order
  // is tried once.
  leader->DebuffHandler().SetInvulnerable(kMoment);
  dummy->DebuffHandler().SetInvulnerable(2 * duration);
  // Puts a healthy unit in the zombie's way to measure the damage of its touch.
  last->SetWorldPosition(leader->WorldPosition());
  Wait(duration - kMoment);
  EXPECT_NEAR(kPlentyOfHealth - last->Health, Number(SABOTAGE, "Zombie_Damage"), kTolerance);
  // Its own shield lasted only 0.1 s, so it is the zombie state that still protects it.
  EXPECT_TRUE(leader->IsInvulnerable);
  Wait(2 * kMoment);
  EXPECT_TRUE(dummy->IsInvulnerable && !dummy->IsZombie);

  // The leader became a zombie before the dummy, so its time has run out too, yet its kill still
  // pays the zombie's percentage.
  const int expected = Game::Player->Energy + Truncate(leader->Bounty * Number(SABOTAGE, "Zombie_Mana") / 100);
  leader->InstaKill();
  EXPECT_EQ(Game::Player->Energy, expected);
}

TEST_F(CardEffectTest, CursesPassOverCursedCardsAndRunOut) {
  Begin({CHRONOS, WITCH, BLACK_WIDOW, WIND, ICE});
  LayOpposite(4);
  for (const auto& [kind, isCursed] : {std::pair{CHRONOS, &Cell::HasChronosBuff}, std::pair{WITCH, &Cell::HasWitchBuff},
                                       std::pair{BLACK_WIDOW, &Cell::HasWeb}}) {
    SCOPED_TRACE(EnumName(kind));
    Merge(kind, 3);
    EXPECT_EQ(CountOpposite(isCursed), 3);
    Wait(1);
    Merge(kind, 5);
    // Three of the four cards are cursed already, so only one is left to take, and the three are
    // not renewed.
    EXPECT_EQ(CountOpposite(isCursed), 4);
    Wait(Number(kind, "Duration") - 1 + kMoment);
    // The first three curses ran out 0.1 s ago, and the one laid a second later remains.
    EXPECT_EQ(CountOpposite(isCursed), 1);
  }
}

TEST_F(CardEffectTest, CursesHinderARival) {
  Begin({CHRONOS, WITCH, BLACK_WIDOW, WIND, ICE});
  LayOpposite(1);
  for (const CardType kind : {CHRONOS, WITCH, BLACK_WIDOW}) Merge(kind, 1);
  const Cell& victim = CellAt(Theirs(), 0);
  // The same buff fields serve both sides: a rival gets a negative value, a partner a positive
  // one.
  EXPECT_EQ(victim.ChronosBuff, -Truncate(Number(CHRONOS, "Rival_Slowed")));
  EXPECT_EQ(victim.WitchBuff, -Number(WITCH, "Hexed_Heal"));
  EXPECT_TRUE(victim.BlackWidowDebuffActive);

  // Lays cell 0 anew as well, which removes its web, so the count below starts from zero.
  LayOpposite(4);
  Lay(Mine(), 5, BLACK_WIDOW, 3);
  Lay(Mine(), 6, BLACK_WIDOW, 3);
  // The power-up makes each widow on the field throw one web, whatever its level: two widows of
  // level 3 give two webs, not six.
  Mine().OnCardGlobalLevelUp(CardOf(Mine(), BLACK_WIDOW));
  EXPECT_EQ(CountOpposite(&Cell::HasWeb), 2);
}

TEST_F(CardEffectTest, CursesAndPoisonHelpAPartner) {
  Begin({CHRONOS, WITCH, BLACK_WIDOW, POISONOUS, WIND}, {.mode = PVE});
  LayOpposite(1);
  for (const CardType kind : {CHRONOS, WITCH, BLACK_WIDOW, POISONOUS}) Merge(kind, 2);
  const Cell& friendly = CellAt(Theirs(), 0);
  EXPECT_EQ(friendly.ChronosBuff, Truncate(Number(CHRONOS, "Partner_Hastened")));
  EXPECT_EQ(friendly.WitchBuff, Number(WITCH, "Partner_Damage"));
  EXPECT_EQ(friendly.BlackWidowAttackSpeedBuff, Number(BLACK_WIDOW, "Partner_Hastened"));
  // Poison works the other way round for a partner and raises the card from 2 to 3.
  EXPECT_EQ(friendly.FieldLevel, 3);
  EXPECT_FALSE(friendly.IsPoisoned() || friendly.BlackWidowDebuffActive);
}

TEST_F(CardEffectTest, CallFillsTheCellThatItsMergeFreedWithACardThatCanMerge) {
  BeginWith(CALL);
  const int mana = Game::Player->Energy;
  const int price = Game::Player->GetCardManaCost();
  for (int round = 0; round < 5; ++round) {
    // Takes every cell but the two for the merge. ICE in cell 2 is the only level 2 card left, so
    // a called card that can merge at that level has to be another ICE.
    for (int i = 2; i < FieldSide::kCellCount; ++i) Lay(Mine(), i, i == 2 ? ICE : WIND, i == 2 ? 2 : 5);
    Cell& dragged = Lay(Mine(), 0, CALL, 2);
    dragged.MergeWithCell(Lay(Mine(), 1, CALL, 2), false);
    Frames();
    EXPECT_TRUE(dragged.Holds(ICE));
    EXPECT_EQ(dragged.FieldLevel, 2);
  }
  // The called card is free and does not raise the price of the next one.
  EXPECT_EQ(Game::Player->Energy, mana);
  EXPECT_EQ(Game::Player->GetCardManaCost(), price);
}

TEST_F(CardEffectTest, BookCastsALevelBelowItselfAndLosesItsTurnOnAFullBoard) {
  BeginWith(BOOK);
  const float interval = Number(BOOK, "Cast_Interval");
  for (const FieldSide* side : {&Mine(), &Theirs()}) {
    for (int i = 1; i < FieldSide::kCellCount; ++i) Lay(*side, i, WIND);
  }
  Lay(Mine(), 0, BOOK, 4);
  Lay(Theirs(), 0, BOOK, 1);
  // The first turn comes while all cells are taken and is lost.
  Wait(interval + kMoment);
  for (const FieldSide* side : {&Mine(), &Theirs()}) CellAt(*side, 9).ResetCell(true);
  // Ends 0.1 s before the second turn. The cell is still empty, so the lost cast was not saved up
  // for the first free place.
  Wait(interval - 2 * kMoment);
  EXPECT_TRUE(CellAt(Mine(), 9).IsEmpty());
  Wait(2 * kMoment);
  EXPECT_EQ(CellAt(Mine(), 9).FieldLevel, 3);
  // A book of level 1 cannot cast below itself and casts at level 1.
  EXPECT_EQ(CellAt(Theirs(), 9).FieldLevel, 1);
}

TEST_F(CardEffectTest, ToolsNeedAnOwnCardOfTheirLevel) {
  Begin({NEW_RANK, MIRROR, MUTATION, WIND, ICE});
  for (const CardType tool : {NEW_RANK, MIRROR, MUTATION}) {
    SCOPED_TRACE(EnumName(tool));
    Cell& cell = Lay(Mine(), 0, tool, 2);
    EXPECT_TRUE(cell.CanMergeWithCell(Lay(Mine(), 1, WIND, 2)));
    EXPECT_FALSE(cell.CanMergeWithCell(Lay(Mine(), 1, WIND, 3)));
    EXPECT_FALSE(cell.CanMergeWithCell(Lay(Theirs(), 1, WIND, 2)));
    EXPECT_FALSE(cell.CanMergeWithCell(cell));
    EXPECT_FALSE(cell.CanMergeWithCell(CellAt(Mine(), 5)));
    // At level 6 NEW_RANK is refused, while the other two tools still work because they do not
    // raise the target.
    EXPECT_EQ(Lay(Mine(), 0, tool, 6).CanMergeWithCell(Lay(Mine(), 1, WIND, 6)), tool != NEW_RANK);

    Cell& twin = Lay(Mine(), 1, tool, 2);
    Lay(Mine(), 0, tool, 2).MergeWithCell(twin, false);
    // Two equal tools merge like ordinary cards, but NEW_RANK goes up two levels even then.
    EXPECT_EQ(twin.FieldLevel, tool == NEW_RANK ? 4 : 3);
  }
}

TEST_F(CardEffectTest, NewRankKeepsTheKindAndSetsOffItsMergeEffectAtTheOldLevel) {
  Begin({NEW_RANK, WITCH, WIND, ICE, FIRE});
  LayOpposite(5);
  Cell& witch = Lay(Mine(), 1, WITCH, 2);
  witch.MutationDamageAmplifyBuff = 50;
  Lay(Mine(), 0, NEW_RANK, 2).MergeWithCell(witch, false);
  EXPECT_TRUE(witch.Holds(WITCH) && CellAt(Mine(), 0).IsEmpty());
  EXPECT_EQ(witch.FieldLevel, 4);
  EXPECT_FALSE(witch.HasAnyMutationBuff());
  // Two curses match the level 2 that the witch had before the merge, not the 4 it has after it.
  EXPECT_EQ(CountOpposite(&Cell::HasWitchBuff), 2);
}

TEST_F(CardEffectTest, MirrorBecomesAWorkingCopy) {
  Begin({MIRROR, MANA_MINING, WIND, ICE, FIRE});
  Cell& mirror = Lay(Mine(), 0, MIRROR, 3);
  mirror.SetChronosBuff(20, 0);
  mirror.MergeWithCell(Lay(Mine(), 1, MANA_MINING, 3), false);
  // The mirror stays in its own cell as the copy and keeps the buff it had before.
  EXPECT_EQ(mirror.ChronosBuff, 20);
  const int before = Game::Player->Energy;
  Wait(Number(MANA_MINING, "Interval") + kMoment);
  // Original and copy both pay, each three times the amount per level, because both are at level
  // 3.
  EXPECT_EQ(Game::Player->Energy - before, 2 * 3 * Truncate(Number(MANA_MINING, "Mana_Per_Level")));
}

TEST_F(CardEffectTest, MutationReplacesItsGiftWithOneOfThree) {
  BeginWith(MUTATION);
  Cell& target = Lay(Mine(), 1, WIND);
  std::set<std::pair<float, float>> gifts;
  for (int i = 0; i < 100; ++i) {
    Lay(Mine(), 0, MUTATION).MergeWithCell(target, false);
    // The set keeps distinct pairs only. If gifts piled up instead of replacing each other, larger
    // sums would show up as further pairs.
    gifts.emplace(target.MutationDamageAmplifyBuff, target.MutationAttackSpeedBuff);
  }
  const float damage = Number(MUTATION, "Bonus_Damage");
  const float speed = Number(MUTATION, "Interval_Cut");
  EXPECT_EQ(gifts, (std::set<std::pair<float, float>>{{damage, speed}, {damage, 0}, {0, speed}}));
  EXPECT_TRUE(CellAt(Mine(), 0).IsEmpty());
  EXPECT_EQ(target.FieldLevel, 1);
}

TEST_F(CardEffectTest, SproutGrowsInPlayingTimeUntilTheHighestLevel) {
  BeginWith(SPROUT);
  const Cell& young = Lay(Mine(), 0, SPROUT, 2);
  const Cell& grown = Lay(Mine(), 1, SPROUT, Cell::MaxFieldLevel);
  Wait(Number(SPROUT, "Growth_Time") - kMoment);
  // The frozen second is far longer than the 0.1 s still to go, so a timer that ran on through the
  // freeze would raise the card here.
  Game::FreezeTheGame();
  Wait(1);
  EXPECT_EQ(young.FieldLevel, 2);
  Game::UnfreezeTheGame();
  Wait(2 * kMoment);
  EXPECT_EQ(young.FieldLevel, 3);
  EXPECT_TRUE(grown.Holds(SPROUT));
}

TEST_F(CardEffectTest, ArrowsOfFuryHuntTheHealthiestAndVolleyOnceAtEach) {
  BeginWith(ARROWS_OF_FURY);
  const auto weakLeader = Stand(Mine(), 0.7f, 1000);
  const float damage = Number(ARROWS_OF_FURY);
  // The weaker monster is ahead, yet the shot is measured on the dummy, since health decides and
  // not the place on the road.
  EXPECT_NEAR(DamageOf(Lay(Mine(), 7, ARROWS_OF_FURY)), damage, kTolerance);
  Wait(Number(ARROWS_OF_FURY, "Volley_Interval") + 1);
  EXPECT_NEAR(1000 - weakLeader->Health, damage, kTolerance);
  // The dummy took the shot above and its arrow from the volley; the leader took the volley alone.
  EXPECT_NEAR(kPlentyOfHealth - dummy->Health, 2 * damage, kTolerance);
}

}  // namespace
