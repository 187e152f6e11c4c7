#include "battle/units/look/rect_grid.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <random>

#include "core/random.h"

namespace {

constexpr Rect kScreen{{0, 0}, {7.2f, 12.8f}};
constexpr Vec2 kCell{0.62f, 0.62f};
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// What the layout asks of every rectangle laid out before, one by one.
std::optional<std::size_t> FirstByHand(const std::vector<Rect>& rects, const Rect& region) {
  for (std::size_t i = 0; i < rects.size(); ++i) {
    if (RectGrid::Overlap(region, rects[i])) return i;
  }
  return std::nullopt;
}

// Area shared as glm's least and greatest count it, which take a rectangle with a side at not-a-number for one with
// area: a layout that weighs shared area must find those too.
bool SharesArea(const Rect& a, const Rect& b) {
  const Vec2 size = glm::min(a.max, b.max) - glm::max(a.min, b.min);
  return size.x > 0 && size.y > 0;
}

// Every rectangle that the layout would count is visited, and none twice.
void ExpectSameAsByHand(const RectGrid& grid, const std::vector<Rect>& rects, const Rect& region) {
  EXPECT_EQ(grid.FirstOverlapping(region), FirstByHand(rects, region));
  EXPECT_EQ(grid.AnyOverlaps(region), FirstByHand(rects, region).has_value());
  std::map<const Rect*, int> visits;
  grid.ForEachNear(region, [&](const Rect& rect) { ++visits[&rect]; });
  for (std::size_t i = 0; i < rects.size(); ++i) {
    const int seen = visits.contains(&grid[i]) ? visits[&grid[i]] : 0;
    EXPECT_LE(seen, 1) << "rectangle " << i;
    if (RectGrid::Overlap(region, rects[i]) || SharesArea(region, rects[i]) || SharesArea(rects[i], region)) {
      EXPECT_EQ(seen, 1) << "rectangle " << i << " is not found near the region";
    }
  }
}

TEST(RectGrid, FindsWhatOverlapsAsALookAtEveryRectangleWould) {
  struct Case {
    const char* what;
    std::vector<Rect> laid;
    Rect region;
  };
  const std::vector<Case> cases{
      {"edges that touch do not overlap", {{{1, 1}, {2, 2}}}, {{2, 1}, {3, 2}}},
      {"the earliest of two counts", {{{1, 1}, {3, 3}}, {{0.5f, 0.5f}, {2, 2}}}, {{1.5f, 1.5f}, {1.6f, 1.6f}}},
      {"one across many cells", {{{0.1f, 0.1f}, {7, 12}}}, {{5, 9}, {5.1f, 9.1f}}},
      {"beyond the screen on every side",
       {{{-5, -5}, {-4, -4}}, {{9, 14}, {10, 15}}},
       {{-4.5f, -4.5f}, {-4.4f, -4.4f}}},
      {"far beyond, and endless",
       {{{1e30f, 1e30f}, {std::numeric_limits<float>::infinity(), 2e30f}}},
       {{1.5e30f, 1.5e30f}, {1.6e30f, 1.6e30f}}},
      {"a corner at not-a-number", {{{kNaN, 1}, {2, 2}}, {{1, 1}, {kNaN, 2}}}, {{1.5f, 1.2f}, {1.8f, 1.8f}}},
      {"inside out", {{{3, 3}, {1, 1}}}, {{0, 0}, {4, 4}}},
      {"a region at not-a-number", {{{1, 1}, {2, 2}}}, {{kNaN, kNaN}, {3, 3}}},
  };
  for (const Case& given : cases) {
    SCOPED_TRACE(given.what);
    RectGrid grid;
    grid.Reset(kScreen, kCell);
    for (const Rect& rect : given.laid) grid.Add(rect);
    ExpectSameAsByHand(grid, given.laid, given.region);
  }
}

// Crowds of bars, icons and numbers as a late battle lays out, with odd ones among them, frame after frame on one grid.
TEST(RectGrid, CrowdsOnAReusedGridGiveTheSameAnswersAsByHand) {
  const auto seed = std::random_device()();
  SCOPED_TRACE(testing::Message() << "seed " << seed);
  RecordProperty("seed", std::to_string(seed));
  Random random(seed);
  const auto point = [&random] { return Vec2(random.Range(-1.f, 8.2f), random.Range(-1.f, 13.8f)); };
  const auto someRect = [&] {
    const int kind = random.Range(0, 40);
    if (kind == 0) return Rect{{kNaN, random.Range(0.f, 12.f)}, point()};
    if (kind == 1) return Rect{point(), point()};  // Often inside out.
    const Vec2 size = kind == 2 ? Vec2(random.Range(1.f, 9.f)) : Vec2(random.Range(0.f, 1.2f), random.Range(0.f, 0.5f));
    return Rect::Around(point(), size);
  };
  RectGrid grid;
  for (int frame = 0; frame < 20; ++frame) {
    grid.Reset(kScreen, Vec2(random.Range(0.05f, 3.f), random.Range(0.05f, 3.f)));
    std::vector<Rect> laid;
    const int count = random.Range(0, 300);
    for (int i = 0; i < count; ++i) {
      ExpectSameAsByHand(grid, laid, someRect());
      laid.push_back(someRect());
      grid.Add(laid.back());
    }
    if (HasFailure()) return;
  }
}

}  // namespace
