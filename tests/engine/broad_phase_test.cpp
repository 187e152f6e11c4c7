/*
 * Compares the grid's answers with those of a plain search over a list of boxes, kept beside it
 * under the same ids. The first test uses layouts that are awkward for a grid, the second lets
 * random crowds change over many frames. Whatever is added, moved or removed in the grid must be
 * changed in the list as well, or the two drift apart. The grid may name boxes that turn out not
 * to touch, but it may not miss one that does.
 */
#include "engine/physics/broad_phase.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "core/random.h"

namespace {

// Touching counts, as it does for the shapes that the caller tests next.
bool Touch(const Rect& a, const Rect& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

// Whether the segment passes through the box or touches it, by its stretch within each pair of sides.
bool Crosses(Vec2 from, Vec2 to, const Rect& box) {
  // Both are fractions of the way from start to end, narrowed by one axis after the other. Going
  // from x = 0 to 4 past a box from 1 to 2 gives 0.25 and 0.5; if entering comes after leaving,
  // the segment misses.
  float enter = 0;
  float leave = 1;
  for (int axis = 0; axis < 2; ++axis) {
    const float way = to[axis] - from[axis];
    // Without movement along this axis there is nothing to divide by: the start either lies
    // between the two sides or the box is missed for good.
    if (way == 0) {
      if (from[axis] < box.min[axis] || from[axis] > box.max[axis]) return false;
      continue;
    }
    const float a = (box.min[axis] - from[axis]) / way;
    const float b = (box.max[axis] - from[axis]) / way;
    enter = std::max(enter, std::min(a, b));
    leave = std::min(leave, std::max(a, b));
  }
  return enter <= leave;
}

// The boxes in the grid, by id.
using Boxes = std::map<std::size_t, Rect>;

// Every box that the search must find is visited, and none twice nor any gone.
template <class Search, class Must>
void ExpectFound(const Boxes& boxes, Search search, Must must) {
  std::map<std::size_t, int> visits;
  search([&visits](std::size_t id) { ++visits[id]; });
  for (const auto& [id, box] : boxes) {
    if (must(box)) EXPECT_TRUE(visits.contains(id)) << "box " << id << " missed";
  }
  for (const auto& [id, times] : visits) {
    EXPECT_TRUE(boxes.contains(id)) << "box " << id << " is gone";
    EXPECT_EQ(times, 1) << "box " << id;
  }
}

void ExpectNear(const BroadPhase& grid, const Boxes& boxes, const Rect& region) {
  ExpectFound(
      boxes, [&](auto visit) { grid.ForEachNear(region, visit); }, [&](const Rect& box) { return Touch(box, region); });
}

void ExpectAlong(const BroadPhase& grid, const Boxes& boxes, Vec2 from, Vec2 to) {
  ExpectFound(
      boxes, [&](auto visit) { grid.ForEachAlong(from, to, visit); },
      [&](const Rect& box) { return Crosses(from, to, box); });
}

TEST(BroadPhase, OddBoxesAreFoundAsByHand) {
  struct Case {
    const char* what;
    std::vector<Rect> boxes;
    Rect region;
    Vec2 from;
    Vec2 to;
  };
  const std::vector<Rect> row{{{0, 0}, {1, 1}}, {{1, 0}, {2, 1}}, {{2, 0}, {3, 1}}, {{3, 0}, {4, 1}}};
  std::vector<Rect> crowd;
  for (int i = 0; i < 40; ++i) crowd.push_back(Rect::Around({0.25f * static_cast<float>(i), 1}, {0.2f, 0.2f}));
  const Case cases[] = {
      {"none", {}, {{0, 0}, {1, 1}}, {0, 0}, {1, 1}},
      {"touching edges", row, {{2, 0.5f}, {2, 0.6f}}, {3, -1}, {3, 2}},
      {"points", {{{1, 1}, {1, 1}}, {{2, 2}, {2, 2}}}, {{1, 1}, {1, 1}}, {0, 0}, {3, 3}},
      {"one far away makes the cells coarse",
       {{{0, 0}, {1, 1}}, {{1e6f, 1e6f}, {1e6f + 1, 1e6f + 1}}},
       {{0.5f, 0.5f}, {0.6f, 0.6f}},
       {-1, -1},
       {2e6f, 2e6f}},
      {"a box over the whole field among small ones",
       [&] {
         std::vector<Rect> boxes = crowd;
         boxes.push_back({{-5, -5}, {15, 15}});
         return boxes;
       }(),
       {{3, 0.95f}, {3.1f, 1.05f}},
       {9.9f, 1},
       {0, 1}},
      {"a ray across the crowd's grid at a slant", crowd, {{0, 0}, {0, 0}}, {-3, 0.91f}, {12, 1.09f}},
      {"a ray that starts and ends beyond the grid", crowd, {{-9, -9}, {-8, -8}}, {5, -40}, {5.02f, 40}},
      {"a ray without length", crowd, {{5, 1}, {5, 1}}, {5, 1}, {5, 1}},
  };
  for (const Case& given : cases) {
    SCOPED_TRACE(given.what);
    BroadPhase grid;
    Boxes boxes;
    // The id that the grid returns becomes the key here, which lets the visits be looked up later.
    for (const Rect& box : given.boxes) boxes[grid.Add(box)] = box;
    ExpectNear(grid, boxes, given.region);
    ExpectAlong(grid, boxes, given.from, given.to);
  }
}

// Crowds of units, shots and areas as a late battle holds, that come, go, walk, leap and swell, with the grid laid out
// afresh now and then.
TEST(BroadPhase, CrowdsGiveTheSameAnswersAsByHand) {
  // Differs from run to run; it is put into the trace and the report so that a failing run can be
  // repeated.
  const auto seed = std::random_device()();
  SCOPED_TRACE(testing::Message() << "seed " << seed);
  RecordProperty("seed", std::to_string(seed));
  Random random(seed);
  const auto point = [&random] { return Vec2(random.Range(-1.f, 8.2f), random.Range(-1.f, 13.8f)); };
  // About one box in thirty is far larger than the others. Sizes may go down to 0, so lines and
  // points occur too.
  const auto sized = [&](Vec2 at) {
    const int kind = random.Range(0, 30);
    const Vec2 size = kind == 0 ? Vec2(random.Range(1.f, 9.f)) : Vec2(random.Range(0.f, 1.2f), random.Range(0.f, 0.8f));
    return Rect::Around(at, size);
  };
  BroadPhase grid;
  Boxes boxes;
  for (int frame = 0; frame < 200; ++frame) {
    // Laying out afresh must not change any answer or id, as the boxes kept here are not told of
    // it.
    if (random.Range(0, 50) == 0) grid.LayOut();
    for (int come = random.Range(0, 4); come > 0; --come) {
      const Rect box = sized(random.Range(0, 20) == 0 ? point() * 5.0f : point());
      const BroadPhase::Id id = grid.Add(box);
      // An id may come back after its box was removed, but not while that box is still there.
      EXPECT_FALSE(boxes.contains(id)) << "id " << id << " given twice";
      boxes[id] = box;
    }
    for (auto it = boxes.begin(); it != boxes.end();) {
      // Decides what happens to the box: 0 removes it, 98 gives it a new size around its centre,
      // 99 sends it far out, 90 to 97 make it leap within the field, and the rest move it a
      // little.
      const int fate = random.Range(0, 100);
      if (fate == 0) {
        grid.Remove(static_cast<BroadPhase::Id>(it->first));
        // Erasing gives the next box already, so the step at the end of the loop has to be
        // skipped.
        it = boxes.erase(it);
        continue;
      }
      Rect& box = it->second;
      const Vec2 step = fate < 90 ? Vec2(random.Range(-0.05f, 0.05f), random.Range(-0.05f, 0.05f))
                                  : point() * (fate == 99 ? 4.0f : 1.0f) - box.Center();
      box = fate == 98 ? sized(box.Center()) : Rect{box.min + step, box.max + step};
      grid.Move(static_cast<BroadPhase::Id>(it->first), box);
      ++it;
    }
    ASSERT_EQ(grid.Count(), boxes.size());
    for (int search = 0; search < 10; ++search) {
      ExpectNear(grid, boxes, sized(point()));
      // Now and then the end is pushed well beyond the field, for segments that leave the grid.
      ExpectAlong(grid, boxes, point(), random.Range(0, 4) == 0 ? point() * 3.0f : point());
    }
    // After the first wrong frame the later ones would only repeat the failure.
    if (HasFailure()) return;
  }
}

}  // namespace
