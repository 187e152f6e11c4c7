/*
 * Plays whole matches with units on the road and checks what a hit does to them and what the
 * player sees of it: the amount taken, the numbers thrown, the health bars, the status icons and
 * the order they are drawn in. The crowd tests share one pattern: hurt every unit, run a frame,
 * collect the rectangles that show, and assert that none lies over another. They also count what
 * was shown, since a layout that hid everything would pass the overlap checks. The last tests
 * cover death, reuse of a monster and area queries that kill.
 */
#include <limits>

#include "battle/field/field.h"
#include "battle/units/look/damage_effect.h"
#include "battle/units/look/floating_number.h"
#include "battle/units/look/unit_feedback.h"
#include "battle/units/look/unit_graphic.h"
#include "battle/units/look/unit_health.h"
#include "battle/units/look/unit_status.h"
#include "battle/units/unit_queries.h"
#include "battle/units/unit_templates.h"
#include "core/enum_names.h"
#include "core/random.h"
#include "engine/render/mesh.h"
#include "engine/render/painter.h"
#include "engine/render/raster_cache.h"
#include "engine/scene/world_layer.h"
#include "engine/ui/canvas.h"
#include "shell/theme.h"
#include "support/units_test.h"

namespace {

using WaveUnitTest = UnitsTest;
using testing::ElementsAre;
using testing::Pair;
using testing::UnorderedElementsAre;

const DamageSource& kPlain = DamageSource::Default;

// Rectangles that share more than a hair.
bool Overlaps(const Rect& a, const Rect& b) {
  // Rectangles that only touch, or share less than this through rounding, do not count: with edges
  // at 2 and 2, 2.001 < 2 is false.
  constexpr float kTouch = 1e-3f;
  return a.min.x + kTouch < b.max.x && b.min.x + kTouch < a.max.x && a.min.y + kTouch < b.max.y &&
         b.min.y + kTouch < a.max.y;
}

// The value and colour of each damage number still running. Finished ones are skipped, so the list
// is empty again once all have faded.
std::vector<std::pair<long long, Color>> DamageNumbers() {
  std::vector<std::pair<long long, Color>> numbers;
  for (Node* node : UnitFeedback::Instance->Children()) {
    const auto* number = node->Find<DamageEffect>();
    if (number && number->IsActive()) numbers.emplace_back(number->Value(), number->color);
  }
  return numbers;
}

TEST_F(WaveUnitTest, AHitPassesThroughTheAmplifiersTheCritAndTheWitch) {
  StartMatch();
  const Handle<Monster> monster = Stand(Mine(), 0.5f, 10000);
  Cell& cell = CellAt(Mine(), 0);
  const auto taken = [&](float critChance) {
    const float before = monster->Health;
    // The arguments after the source are the critical's damage in percent, its chance in percent,
    // and the cell that dealt the hit, whose own buffs count too.
    monster->GetDamage(100, kPlain, 200, critChance, &cell);
    return before - monster->Health;
  };

  // A chance below one percent gives no critical here, while one above a hundred always does and
  // doubles the hit.
  EXPECT_EQ(taken(0.9f), 100);
  EXPECT_EQ(taken(150), 200);
  Mine().Hero->CardsDamageAmplify = 20;
  Mine().Hero->GenieCardsDamageAmplify = 10;
  // The two amplifiers multiply instead of adding up: 100 * 1.2 * 1.1 = 132, not 130. The cell's
  // own 50 percent then makes it 198.
  EXPECT_EQ(taken(0), 132);
  cell.MutationDamageAmplifyBuff = 50;
  EXPECT_EQ(taken(0), 198);
  cell.WitchBuff = -50;
  // The critical doubles 198 to 396, and the witch's -50 percent turns that into -198, so the
  // monster gains health from the hit.
  EXPECT_EQ(taken(100), -198);

  // The sign of the amount does not matter, and without the flag health stops at the maximum. The
  // hits above left the monster at 9568, so it ends at 10000 exactly.
  monster->Heal(-1e6f, /*updateMaxHealth=*/false);
  EXPECT_EQ(monster->Health, 10000);
  monster->Heal(5, /*updateMaxHealth=*/true);
  EXPECT_EQ(monster->MaxHealth, 10005);
}

TEST_F(WaveUnitTest, NumbersAreRoundedUpAndColouredByWhatHappened) {
  StartMatch();
  const Handle<Monster> monster = Stand(Mine(), 0.5f);
  const DamageSource red{true, Color::Hex(0xff0000)};
  monster->GetDamage(12.2f, kPlain);
  monster->GetDamage(20, red);
  // The critical's colour wins over that of the source: 200 percent of 20 shows as 40 in gold, not
  // in red.
  monster->GetDamage(20, red, 200, 100, nullptr);
  // Rounding up takes -3.7 to -3, and a heal is shown without its sign, so the number reads 3.
  monster->GetDamage(-3.7f, red);
  EXPECT_THAT(DamageNumbers(),
              UnorderedElementsAre(Pair(13, Color::White()), Pair(20, red.DamageColor),
                                   Pair(40, DamageEffect::kCriticalColor), Pair(3, DamageEffect::kHealColor)));
  // The four numbers above must be gone first, so that the empty list below proves that a lethal
  // hit throws none.
  Wait(1);
  monster->GetDamage(WaveUnit::kLethalDamage, kPlain);
  EXPECT_FALSE(monster->IsAlive);
  EXPECT_THAT(DamageNumbers(), ElementsAre());
}

// A number pops up and fades away, but is never drawn smaller than the body text, be it plain or critical.
TEST_F(WaveUnitTest, ANumberIsNeverDrawnBelowTheBodyTextsSize) {
  StartMatch();
  const Handle<Monster> monster = Stand(Mine(), 0.5f, 1e9f);
  int seen = 0;
  for (int frame = 0; frame < 90; ++frame) {
    // A hit lands every seventh frame and every other one is critical: frames 0, 14, 28 and so on
    // are critical, 7, 21, 35 and so on plain. Numbers of both kinds are thus seen at several
    // ages.
    if (frame % 7 == 0) monster->GetDamage(120, kPlain, 200, frame % 14 == 0 ? 100 : 0, nullptr);
    Frames();
    for (Node* node : UnitFeedback::Instance->Children()) {
      const auto* number = node->Find<DamageEffect>();
      if (!number || !number->IsActive() || number->Bounds().IsEmpty()) continue;
      // Fading changes the alpha of the colour, so both sides are compared at full alpha.
      // Otherwise a critical that has begun to fade would be measured against the plain text's
      // size.
      const bool isCritical = number->color.WithAlpha(1) == DamageEffect::kCriticalColor.WithAlpha(1);
      const float size = (isCritical ? DamageEffect::kCriticalText : DamageEffect::kText).size * number->LocalScale().x;
      ASSERT_GE(size, Theme::kBody.size - 1e-3f) << "frame " << frame << (isCritical ? ", critical" : "");
      ++seen;
    }
  }
  // The size check above is skipped for numbers that are not drawn, so the test needs proof that
  // it ran often enough.
  EXPECT_GT(seen, 30);
}

// Whatever a crowd takes, every number can be read: none lies over another, over a bar or off the screen, and a bar
// behind another either keeps its number clear of it or is left out.
TEST_F(WaveUnitTest, ACrowdUnderFireStaysReadable) {
  StartMatch();
  std::vector<Handle<Monster>> crowd;
  // Five stand almost on one spot, from 0.3 to 0.308 of the road, which forces their bars and
  // numbers to compete for room. The sixth, added below, stands far from them as a control. The
  // huge health keeps them all alive through 120 frames of hits.
  for (int i = 0; i < 5; ++i) crowd.push_back(Stand(Mine(), 0.3f + 0.002f * static_cast<float>(i), 1e9f));
  crowd.push_back(Stand(Mine(), 0.99f, 1e9f));
  const auto numbers = [] {
    std::vector<Rect> found;
    for (Node* node : UnitFeedback::Instance->Children()) {
      const auto* number = dynamic_cast<const FloatingNumber*>(node);
      if (number && number->IsActive() && !number->Bounds().IsEmpty()) found.push_back(number->Bounds());
    }
    return found;
  };
  const auto overlap = [](const Rect& a, const Rect& b) {
    constexpr float kTouch = 1e-3f;
    return a.min.x + kTouch < b.max.x && b.min.x + kTouch < a.max.x && a.min.y + kTouch < b.max.y &&
           b.min.y + kTouch < a.max.y;
  };
  // Only the left and right edges of the screen are checked in this test.
  const Rect screen{{}, WorldLayer::FromCanvas(Canvas::kSize)};
  int seen = 0;
  for (int frame = 0; frame < 120; ++frame) {
    for (const Handle<Monster>& unit : crowd) unit->GetDamage(static_cast<float>(1000 + frame), kPlain);
    Frames();
    const std::vector<Rect> shown = numbers();
    seen = std::max(seen, static_cast<int>(shown.size()));
    std::vector<Rect> bars;
    for (const Handle<Monster>& unit : crowd) {
      // A covered bar is left out of the drawing, so a number may lie where it would have been.
      if (!unit->Healthbar().IsCovered()) bars.push_back(unit->Healthbar().WorldBounds());
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
      ASSERT_TRUE(shown[i].min.x >= screen.min.x && shown[i].max.x <= screen.max.x) << "frame " << frame;
      for (std::size_t j = i + 1; j < shown.size(); ++j) ASSERT_FALSE(overlap(shown[i], shown[j])) << "frame " << frame;
      for (const Rect& bar : bars) ASSERT_FALSE(overlap(shown[i], bar)) << "frame " << frame;
    }
  }
  // More than one number for each of the six units, so the crowd has to keep numbers of several
  // hits apart at the same time.
  EXPECT_GT(seen, 6) << "the crowd showed many numbers at once";
  // Counted once, after the last frame, unlike the numbers, for which the best frame counts.
  const int barsLeftOut = static_cast<int>(
      std::ranges::count_if(crowd, [](const Handle<Monster>& unit) { return unit->Healthbar().IsCovered(); }));
  EXPECT_GT(barsLeftOut, 0) << "the five that stand together do not show five bars in a stack";
  EXPECT_FALSE(crowd.back()->Healthbar().IsCovered()) << "one that stands apart keeps its bar";
}

// Sorting orders are inherited: a node without one draws where its parent does.
int DrawnAt(const Node& node) {
  // Walks from the node itself up to the root and takes the first order it meets. If no node on
  // the way has one, the answer is 0.
  for (const Node* at = &node; at; at = at->Parent()) {
    if (at->sortingOrder) return *at->sortingOrder;
  }
  return 0;
}

// A crowd under every status and burst at once still shows every bar whole: bursts, effects and the figures of those in
// front draw under the bars, and a status icon never lies over a bar, its figure, another icon or a number, nor under
// the top bar, where a number does not go either.
TEST_F(WaveUnitTest, StatusIconsAndBurstsLeaveTheBarsOfACrowdClear) {
  StartMatch();
  std::vector<Handle<Monster>> crowd;
  for (int i = 0; i < 6; ++i) crowd.push_back(Stand(Mine(), 0.3f + 0.004f * static_cast<float>(i), 1e9f));
  // The other side's road comes out just under the top bar.
  for (int i = 0; i < 3; ++i) crowd.push_back(Stand(Theirs(), 0.004f * static_cast<float>(i), 1e9f));
  const Handle<Monster> apart = Stand(Mine(), 0.99f, 1e9f);
  crowd.push_back(apart);
  // The part of the world left for icons and numbers: the full width of the canvas, from the lower
  // edge of the top bar down to the bottom.
  const Rect open{{0, Game::GameField->topBar.WorldPosition().y + Field::kTopBarHeight},
                  WorldLayer::FromCanvas(Canvas::kSize)};
  const auto isWithin = [&open](const Rect& shown) {
    return shown.min.x >= open.min.x && shown.max.x <= open.max.x && shown.min.y >= open.min.y &&
           shown.max.y <= open.max.y;
  };
  const Owner fire;
  // Neighbours in the crowd get different statuses, and the turn moves on by one every 40 frames:
  // the first unit goes from fear to teleport to fire. The slow and the poison come on top, so
  // that their effects are drawn as well.
  const auto afflict = [&](WaveUnit& unit, std::size_t turn) {
    switch (turn % 4) {
      case 0: unit.Status().SetFearStatus(5); break;
      case 1: unit.Status().SeTeleportStatus(5); break;
      // Fire has no duration and is never taken back in this test, so a unit keeps it from then
      // on.
      case 2: unit.Status().SetMeteorStatus(fire, true); break;
      default: unit.Status().SetNetStatus(5);
    }
    unit.DebuffHandler().SetSlow(5, 20, true);
    unit.DebuffHandler().SetPoison(5, 1, kPlain);
  };
  const auto overlap = [](const Rect& a, const Rect& b) {
    constexpr float kTouch = 1e-3f;
    return a.min.x + kTouch < b.max.x && b.min.x + kTouch < a.max.x && a.min.y + kTouch < b.max.y &&
           b.min.y + kTouch < a.max.y;
  };
  int mostIcons = 0;
  bool apartShowed = false;
  for (int frame = 0; frame < 120; ++frame) {
    if (frame % 40 == 0) {
      for (std::size_t i = 0; i < crowd.size(); ++i) afflict(*crowd[i], i + static_cast<std::size_t>(frame / 40));
    }
    for (const Handle<Monster>& unit : crowd) unit->GetDamage(static_cast<float>(1000 + frame), kPlain);
    Frames();

    std::vector<std::pair<const WaveUnit*, Rect>> bars, icons;
    for (const Handle<Monster>& unit : crowd) {
      if (!unit->Healthbar().IsCovered()) bars.emplace_back(&*unit, unit->Healthbar().WorldBounds());
      // An icon that found no room has empty bounds and is not counted as shown.
      if (const Rect icon = unit->Status().WorldBounds(); !icon.IsEmpty()) icons.emplace_back(&*unit, icon);
    }
    std::vector<Rect> numbers;
    for (Node* node : UnitFeedback::Instance->Children()) {
      const auto* number = dynamic_cast<const FloatingNumber*>(node);
      if (number && number->IsActive() && !number->Bounds().IsEmpty()) numbers.push_back(number->Bounds());
    }
    mostIcons = std::max(mostIcons, static_cast<int>(icons.size()));
    // One frame with an icon is enough, as the status may be between two showings in any single
    // frame.
    apartShowed = apartShowed || !apart->Status().WorldBounds().IsEmpty();
    for (const Rect& number : numbers) ASSERT_TRUE(isWithin(number)) << "a number under the top bar, frame " << frame;
    for (std::size_t i = 0; i < icons.size(); ++i) {
      ASSERT_TRUE(isWithin(icons[i].second)) << "an icon under the top bar or off the screen, frame " << frame;
      // The unit's own bar is among these, so an icon has to stay clear of that one too.
      for (const auto& [unit, bar] : bars) ASSERT_FALSE(overlap(icons[i].second, bar)) << "frame " << frame;
      for (std::size_t j = i + 1; j < icons.size(); ++j) {
        ASSERT_FALSE(overlap(icons[i].second, icons[j].second)) << "frame " << frame;
      }
      for (const Rect& number : numbers) ASSERT_FALSE(overlap(icons[i].second, number)) << "frame " << frame;
    }
    for (const Handle<Monster>& unit : crowd) {
      const int bar = DrawnAt(unit->Healthbar());
      ASSERT_GT(bar, DrawnAt(*UnitFeedback::Instance)) << "the bursts on the units";
      // Each bar is compared with the parts of every unit, its own included, because units in a
      // crowd overlap and a neighbour's effect could otherwise cover it. Equal orders are not
      // enough: the bar's must be greater. Bars and status icons are exempt, as the layout keeps
      // those apart by place.
      for (const Handle<Monster>& other : crowd) {
        for (Node* part : other->Children()) {
          if (part != &other->Healthbar() && part != &other->Status()) ASSERT_GT(bar, DrawnAt(*part));
        }
      }
    }
  }
  EXPECT_GT(mostIcons, 2) << "the crowd still shows its statuses, beside the bars";
  EXPECT_TRUE(apartShowed) << "one that stands apart always has room for its icon";
}

// A bar's figure reads as the game's other amounts do, where "." groups thousands: a shortened one is whole, never
// "55.4K", and the longest fits inside its bar at no less than the body text's size.
TEST_F(WaveUnitTest, ABarsFigureIsWholeAndFitsItsBar) {
  StartMatch();
  const Handle<Monster> monster = Stand(Mine(), 0.5f);
  const Handle<Boss> boss = StandBoss(Mine());
  struct Row {
    float health;
    std::string_view monster, boss;
  };
  // The health is rounded up first, then a shortened figure is cut, not rounded: 9999.5 becomes
  // 10000 and shows as 10K, while 888888 shows as 888K. A monster shortens from ten thousand on. A
  // boss has room for six digits, so it still shows 888.888 and shortens 1234567 to 1.234K.
  for (const auto& [health, onMonster, onBoss] :
       std::initializer_list<Row>{{0.2f, "1", "1"},
                                  {9999, "9999", "9999"},
                                  {9999.5f, "10K", "10.000"},
                                  {55'400, "55K", "55.400"},
                                  {888'888, "888K", "888.888"},
                                  {1'234'567, "1M", "1.234K"},
                                  {8.9e11f, "889B", "889B"},
                                  {3e38f, "2.147.483.647Q", "2.147.483.647Q"}}) {
    // The bar is set directly, which leaves the unit's own health alone, so one monster and one
    // boss serve for all the rows.
    monster->Healthbar().UpdateHealthbar(health, health);
    boss->Healthbar().UpdateHealthbar(health, health);
    EXPECT_EQ(monster->Healthbar().Figure(), onMonster) << health;
    EXPECT_EQ(boss->Healthbar().Figure(), onBoss) << health;
  }
  EXPECT_GE(UnitHealth::kMonsterText.size, Theme::kBody.size);
  EXPECT_GE(UnitHealth::kBossText.size, Theme::kBody.size);
  // The monster is tried with both of its forms, 88K and 8888, as either may be the wider one.
  // Eights stand in for wide digits.
  for (const auto& [unit, widest] :
       {std::pair<WaveUnit*, float>{&*monster, 88'888}, {&*monster, 8888}, {&*boss, 888'888}}) {
    unit->Healthbar().UpdateHealthbar(widest, widest);
    EXPECT_LE(unit->Healthbar().FigureBounds().Size().x, unit->Healthbar().WorldBounds().Size().x)
        << unit->Healthbar().Figure();
  }
}

// A crowd that stands up a lane beside a board, closer together than a bar is high, as a late wave does: each bar that
// shows is whole, with its figure, and clear of every other, and the crowd still shows every other bar or so.
TEST_F(WaveUnitTest, TheBarsOfACrowdInALaneNeitherClipNorLoseTheirFigures) {
  StartMatch();
  float road = 0;
  Vec2 previous = Mine().SpawnPoint();
  // The exchange hands back the point before and stores the current one, so the distances add up
  // along the road from the spawn point.
  for (const Vec2& waypoint : Mine().Waypoints()) road += glm::distance(std::exchange(previous, waypoint), waypoint);
  // World units between two in the lane, and a little more or less for each.
  constexpr float kPitch = 0.15f;
  // Neighbours end up between 0.09 and 0.21 apart, since each of the two can move by this much
  // either way.
  constexpr float kJitter = 0.03f;
  constexpr int kCrowd = 14;
  Random& random = Random::Looks();
  std::vector<Handle<Monster>> crowd;
  for (int i = 0; i < kCrowd; ++i) {
    const float along = 0.6f + kPitch * static_cast<float>(i) + random.Range(-kJitter, kJitter);
    // Places on the road are given as a share of its length, so the distance in world units is
    // divided by it. The random health gives figures of many lengths.
    crowd.push_back(Stand(Mine(), along / road, random.Range(1.0f, 1e9f)));
  }
  int fewestShown = kCrowd;
  for (int frame = 0; frame < 60; ++frame) {
    for (const Handle<Monster>& unit : crowd) unit->GetDamage(1, kPlain);
    Frames();
    std::vector<Rect> shown;
    for (const Handle<Monster>& unit : crowd) {
      const UnitHealth& bar = unit->Healthbar();
      if (bar.IsCovered() || !bar.visible) continue;
      const Rect bounds = bar.WorldBounds(), figure = bar.FigureBounds();
      // A bar is compared only with those collected before it and is added afterwards. Its figure
      // lies on the bar itself, so adding either one earlier would make the unit clash with
      // itself.
      for (const Rect& other : shown) {
        ASSERT_FALSE(Overlaps(bounds, other) || Overlaps(figure, other)) << "frame " << frame;
      }
      shown.push_back(bounds);
      shown.push_back(figure);
    }
    // Two rectangles were stored for each bar, hence the half. The minimum is kept, so the bound
    // below holds for every single frame and not just for the best one: at least 14 / 3 = 4 bars.
    fewestShown = std::min(fewestShown, static_cast<int>(shown.size() / 2));
  }
  EXPECT_GE(fewestShown, kCrowd / 3) << "the front bars of the crowd still show";
}

// A crowd in the lane beside a board, under fire and afflicted: the numbers thrown towards the board, and the icons
// beside the bars, stay off it, and the crowd still shows numbers and icons.
TEST_F(WaveUnitTest, TheNumbersAndIconsOfACrowdBesideABoardStayOffIt) {
  StartMatch();
  Random& random = Random::Looks();
  std::vector<Handle<Monster>> crowd;
  // This stretch of the road, from 0.05 to 0.2 of its length, is the one that runs beside the
  // board.
  for (int i = 0; i < 8; ++i) crowd.push_back(Stand(Mine(), random.Range(0.05f, 0.2f), 1e9f));
  const Rect board = Mine().BoardBounds();
  int mostNumbers = 0, mostIcons = 0;
  for (int frame = 0; frame < 120; ++frame) {
    if (frame % 30 == 0) {
      for (const Handle<Monster>& unit : crowd) unit->Status().SetFearStatus(5);
    }
    for (const Handle<Monster>& unit : crowd) {
      // Every third frame is critical for the whole crowd, so the larger gold numbers have to find
      // room off the board as well.
      unit->GetDamage(random.Range(1.0f, 5000.0f), kPlain, 200, frame % 3 == 0 ? 100 : 0, nullptr);
    }
    Frames();
    int numbers = 0, icons = 0;
    for (Node* node : UnitFeedback::Instance->Children()) {
      const auto* number = dynamic_cast<const FloatingNumber*>(node);
      if (!number || !number->IsActive() || number->Bounds().IsEmpty()) continue;
      ASSERT_FALSE(Overlaps(number->Bounds(), board)) << number->Value() << ", frame " << frame;
      ++numbers;
    }
    for (const Handle<Monster>& unit : crowd) {
      if (const Rect icon = unit->Status().WorldBounds(); !icon.IsEmpty()) {
        ASSERT_FALSE(Overlaps(icon, board)) << "frame " << frame;
        ++icons;
      }
    }
    mostNumbers = std::max(mostNumbers, numbers);
    mostIcons = std::max(mostIcons, icons);
  }
  // Hiding everything would also keep the board clear, so some numbers and more than one icon must
  // have been seen together.
  EXPECT_GT(mostNumbers, 4);
  EXPECT_GT(mostIcons, 1);
}

// The late crowd: well over a hundred monsters and a boss on each road, under fire, afflicted and dying. Every frame
// each bar that shows is whole with its figure and clear of the others, no number covers a bar or another number, and
// nothing is drawn over a board.
TEST_F(WaveUnitTest, ALateCrowdOnBothRoadsStaysClearOfItselfAndOfTheBoards) {
  StartMatch();
  Random& random = Random::Looks();
  std::vector<Handle<WaveUnit>> crowd;
  for (FieldSide* side : {&Mine(), &Theirs()}) {
    for (int i = 0; i < 60; ++i) crowd.emplace_back(Stand(*side, random.Range(0.0f, 1.0f), random.Range(1e3f, 1e8f)));
    // One boss joins the sixty monsters on each road, 122 units in all. The handles are of the
    // common base type so that both kinds fit in one list.
    crowd.emplace_back(SpawnBoss(*side, UnitTemplates::Get().bosses.front().kind));
  }
  std::vector<Rect> boards{Mine().BoardBounds(), Theirs().BoardBounds()};
  int mostBars = 0, mostNumbers = 0;
  for (int frame = 0; frame < 90; ++frame) {
    for (const Handle<WaveUnit>& unit : crowd) {
      // A handle turns empty some time after its unit has died, so it must be tested before each
      // use from the first deaths on.
      if (!unit) continue;
      unit->GetDamage(random.Range(1.0f, 900.0f), kPlain, 200, random.Range(0.0f, 1.0f) < 0.2f ? 100 : 0, nullptr);
      if (frame % 30 == 0) unit->Status().SetFearStatus(2);
      // About a fifth of those left die halfway through, so the layout also has to cope with units
      // that leave while others stay.
      if (frame == 45 && random.Range(0.0f, 1.0f) < 0.2f) unit->GetDamage(WaveUnit::kLethalDamage, kPlain);
    }
    Frames();
    std::vector<Rect> bars;
    for (const Handle<WaveUnit>& unit : crowd) {
      // A unit that is dying may still be there, but its figure and bar are no longer held to
      // these rules.
      if (!unit || !unit->IsAlive) continue;
      const UnitGraphic& figure = unit->Graphic();
      // The figure is taken as a square with the drawn width for both sides, centred where it is
      // drawn and not at the unit's own position.
      const Rect drawn = Rect::Around(unit->WorldPosition() + figure.DrawnCenter(), Vec2(figure.DrawnWidth()));
      const UnitHealth& bar = unit->Healthbar();
      for (const Rect& board : boards) {
        ASSERT_FALSE(Overlaps(drawn, board)) << "a figure, frame " << frame;
        // This comes before the test for hidden bars on purpose: even a bar that is covered must
        // not reach over a board.
        ASSERT_FALSE(Overlaps(bar.WorldBounds(), board)) << "a bar, frame " << frame;
      }
      if (!bar.visible || bar.IsCovered()) continue;
      for (const Rect& other : bars) {
        ASSERT_FALSE(Overlaps(bar.WorldBounds(), other) || Overlaps(bar.FigureBounds(), other)) << "frame " << frame;
      }
      bars.push_back(bar.WorldBounds());
      bars.push_back(bar.FigureBounds());
    }
    std::vector<Rect> numbers;
    for (Node* node : UnitFeedback::Instance->Children()) {
      const auto* number = dynamic_cast<const FloatingNumber*>(node);
      if (!number || !number->IsActive() || number->Bounds().IsEmpty()) continue;
      const Rect shown = number->Bounds();
      for (const Rect& bar : bars) ASSERT_FALSE(Overlaps(shown, bar)) << number->Value() << ", frame " << frame;
      // Earlier numbers only, so each pair is compared once and a number never with itself.
      for (const Rect& other : numbers) ASSERT_FALSE(Overlaps(shown, other)) << "frame " << frame;
      for (const Rect& board : boards) ASSERT_FALSE(Overlaps(shown, board)) << "frame " << frame;
      numbers.push_back(shown);
    }
    mostBars = std::max(mostBars, static_cast<int>(bars.size() / 2));
    mostNumbers = std::max(mostNumbers, static_cast<int>(numbers.size()));
  }
  EXPECT_GT(mostBars, 20);
  EXPECT_GT(mostNumbers, 20);
}

// Where a number is drawn, in the world: around the quads that it paints there, not the box that the layout keeps.
Rect DrawnBox(const FloatingNumber& number) {
  // The number is painted into a mesh of its own, with its world transform and a clip rectangle
  // far larger than the field, so that nothing is cut off. The corners in the mesh are then in
  // world units and carry the tilt.
  Mesh mesh;
  RasterCache rasters(nullptr);
  rasters.BeginFrame(1);
  const Rect everywhere{Vec2(-1e6f), Vec2(1e6f)};
  const Painter::State inTheWorld{number.WorldTransform(), everywhere, 1, WorldLayer::kPixelsPerUnit};
  Painter painter(mesh, rasters, inTheWorld);
  number.Draw(painter);
  // Starts inside out, so the first corner sets both ends. With no corners it stays inside out,
  // which the caller checks for. The lower end needs lowest(), as min() is the smallest positive
  // float.
  Rect box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const Mesh::Vertex& corner : mesh.Vertices()) {
    box = {glm::min(box.min, corner.position), glm::max(box.max, corner.position)};
  }
  return box;
}

// Golden criticals, tilted and large, thrown by a crowd that has only just come out at the spawn point of each road:
// what their glyphs cover, tilt and all, lies over no bar that shows nor over its figure.
TEST_F(WaveUnitTest, CriticalsAtTheSpawnPointCoverNoBar) {
  StartMatch();
  std::vector<Handle<Monster>> crowd;
  for (FieldSide* side : {&Mine(), &Theirs()}) {
    // Eight units within 0.028 of the road's length, on each side.
    for (int i = 0; i < 8; ++i) crowd.push_back(Stand(*side, 0.004f * static_cast<float>(i), 1e9f));
  }
  int criticals = 0;
  for (int frame = 0; frame < 90; ++frame) {
    for (const Handle<Monster>& unit : crowd)
      unit->GetDamage(static_cast<float>(500 + frame), kPlain, 220, 100, nullptr);
    Frames();
    std::vector<Rect> bars;
    for (const Handle<Monster>& unit : crowd) {
      const UnitHealth& bar = unit->Healthbar();
      if (!bar.visible || bar.IsCovered()) continue;
      bars.push_back(bar.WorldBounds());
      bars.push_back(bar.FigureBounds());
    }
    for (Node* node : UnitFeedback::Instance->Children()) {
      const auto* number = node->Find<DamageEffect>();
      if (!number || !number->IsActive() || number->Bounds().IsEmpty()) continue;
      // With a chance of 100 every hit is critical. A plain number here would mean that the test
      // no longer measures the large, tilted ones.
      ASSERT_EQ(number->color.WithAlpha(1), DamageEffect::kCriticalColor.WithAlpha(1));
      // Counts a number again in each frame that it shows, so the total is not one of separate
      // hits.
      ++criticals;
      const Rect drawn = DrawnBox(*number);
      ASSERT_TRUE(drawn.min.x < drawn.max.x && drawn.min.y < drawn.max.y) << "it paints its glyphs";
      for (const Rect& bar : bars) ASSERT_FALSE(Overlaps(drawn, bar)) << number->Value() << ", frame " << frame;
    }
  }
  EXPECT_GT(criticals, 200) << "the crowd showed its criticals";
}

// Nowhere on the road of a mode, nor of either side, does a unit's figure or its bar lie over a board: where the road
// runs close by one, the biggest of monsters and the bosses are drawn smaller.
class WaveUnitRoadTest : public UnitsTest, public testing::WithParamInterface<GameModeType> {};

TEST_P(WaveUnitRoadTest, NothingThatWalksTheRoadLiesOverABoard) {
  StartMatch({.mode = GetParam()});
  float smallest = 1;
  for (FieldSide* side : {Game::GameField->PlayerSide, Game::GameField->EnemySide}) {
    // A mode may have no enemy side.
    if (!side) continue;
    WaveUnit& big = side->SpawnMonster(0, Monster::kBig, 0, false);
    WaveUnit& boss = *SpawnBoss(*side, UnitTemplates::Get().bosses.front().kind);
    Frames(2);
    std::vector<Vec2> road{side->SpawnPoint()};
    std::ranges::copy(side->Waypoints(), std::back_inserter(road));
    for (std::size_t stretch = 0; stretch + 1 < road.size(); ++stretch) {
      for (float along = 0; along <= 1; along += 0.005f) {
        const Vec2 place = Lerp(road[stretch], road[stretch + 1], along);
        for (WaveUnit* unit : {&big, &boss}) {
          // No frame runs between the move and the checks, so the fit and the bounds have to
          // follow the new position at once.
          unit->SetWorldPosition(place);
          const UnitGraphic& figure = unit->Graphic();
          smallest = std::min(smallest, figure.Fit());
          const Rect drawn = Rect::Around(unit->WorldPosition() + figure.DrawnCenter(), Vec2(figure.DrawnWidth()));
          // Both boards are checked for each side's units, since a road may pass close to the
          // other side's board.
          for (const FieldSide* boarded : {Game::GameField->PlayerSide, Game::GameField->EnemySide}) {
            if (!boarded) continue;
            ASSERT_FALSE(Overlaps(drawn, boarded->BoardBounds())) << place.x << ", " << place.y;
            ASSERT_FALSE(Overlaps(unit->Healthbar().WorldBounds(), boarded->BoardBounds()))
                << place.x << ", " << place.y;
          }
        }
      }
    }
  }
  // The smallest fit over the whole walk: below 1 shows that shrinking did happen, and above the
  // lower limit shows that it never had to stop there short of clearing the board.
  EXPECT_LT(smallest, 1) << "a boss is drawn smaller beside a board";
  EXPECT_GT(smallest, UnitGraphic::kSmallestFit) << "and never so small that it still lies over it";
}

INSTANTIATE_TEST_SUITE_P(EveryMode, WaveUnitRoadTest,
                         testing::Values(GameModeType::PVP, GameModeType::PVE, GameModeType::ROGUE_LIKE,
                                         GameModeType::EQUALITY),
                         [](const testing::TestParamInfo<GameModeType>& mode) {
                           return std::string(EnumName(mode.param));
                         });

TEST_F(WaveUnitTest, AUnitDiesOnceAndNeverWhileInvulnerable) {
  StartMatch();
  const Handle<Monster> monster = Stand(Mine(), 0.5f, 1e12f);
  const int mana = Game::Player->Energy;
  // Three ways to kill in a row. Once the first succeeds, the other two hit a dead unit and must
  // neither pay the bounty nor count the kill again.
  const auto tryEverything = [&] {
    monster->GetDamage(WaveUnit::kLethalDamage, kPlain);
    monster->InstaKill();
    monster->GetLethalDamage(kPlain, nullptr);
  };

  monster->DebuffHandler().SetInvulnerable(1);
  tryEverything();
  EXPECT_EQ(monster->Health, 1e12f);
  Wait(1.1f);
  tryEverything();
  EXPECT_EQ(Game::Player->Energy, mana + Balance().MonsterKillEnergyBounty);
  EXPECT_EQ(Mine().GetWave().UnitsKilled, 1);
  // Gives the dead monster time to leave the field, after which its handle is empty.
  Wait(1);
  EXPECT_FALSE(monster);
}

TEST_F(WaveUnitTest, APooledMonsterBringsNothingIntoItsNextLife) {
  StartMatch();
  Monster& first = Mine().SpawnMonster(0, Monster::kBig, 0, false);
  first.SetManaBountyMultiplier(3);
  // These effects run for 30 s and the monster dies at once, so they are all still active at its
  // death. Whatever is not cleared would show up in the second life.
  first.DebuffHandler().SetSlow(30, 50, true);
  first.DebuffHandler().SetPoison(30, 1, kPlain);
  first.DebuffHandler().SetScare(100, 30, false);
  first.TransformToMummy(500);
  first.TransformToZombie(10, 30, kPlain);
  first.KillUnit();
  Wait(1);

  Monster& second = Mine().SpawnMonster(0, Monster::kSmall, 0, false);
  // The rest proves nothing unless the very same object came back, so the test stops here if it
  // did not.
  ASSERT_EQ(&second, &first);
  EXPECT_TRUE(second.IsSmall && second.IsTargetable);
  EXPECT_FALSE(second.IsBig || second.IsMummy || second.IsZombie || second.IsInvulnerable);
  EXPECT_EQ(second.ManaBountyMultiplier, 1);
  EXPECT_LT(second.DebuffHandler().LastFearDebuff, 0);
  const Handle<Monster> neighbour = Spawn(Mine());
  const float speed = Balance().UnitMovespeed * (1 + Balance().SmallMonstersMovespeedBonusPercent / 100);
  // A slow, a fear or a zombie state left over would change this distance. The two checks below
  // catch a poison that still ticks and a zombie that still bites passers-by.
  EXPECT_NEAR(DistanceCovered(second, 1.5f), speed * 1.5f, 0.01f);
  EXPECT_EQ(second.Health, second.BaseWaveHealth);
  EXPECT_EQ(neighbour->Health, kPlentyOfHealth);
}

// Three units stand on one spot. The outer query hands out the first, and the inner one then kills
// all three, including the one that the outer loop is on. The outer loop must notice this and end
// after one step instead of handing out the two dead ones. The fourth stands outside the circle
// and lives.
TEST_F(WaveUnitTest, AnAreaQuerySkipsThoseKilledByAQueryInsideIt) {
  StartMatch();
  const Vec2 place = Stand(Mine(), 0.5f)->LocalPosition();
  Stand(Mine(), 0.5f);
  Stand(Mine(), 0.5f);
  const Handle<Monster> far = Stand(Mine(), 0.8f);

  int outer = 0, inner = 0;
  for (WaveUnit& unit : UnitsInCircle(place, 0.5f)) {
    ++outer;
    for (WaveUnit& other : UnitsInCircle(unit.LocalPosition(), 0.5f)) {
      ++inner;
      other.InstaKill();
    }
  }
  EXPECT_EQ(outer, 1);
  EXPECT_EQ(inner, 3);
  EXPECT_TRUE(far->IsAlive);
}

}  // namespace
