#include <functional>

#include "engine/scene/world_layer.h"
#include "engine/ui/layout.h"
#include "support/widget_test.h"

namespace {

using TransformTest = WidgetTest;

void ExpectNear(Vec2 actual, Vec2 expected, const char* change) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << change;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << change;
}

// The place in the world is kept between reads, so each kind of change above a node must reach it.
TEST_F(TransformTest, APlaceInTheWorldFollowsEveryChangeAboveIt) {
  WorldLayer& world = root.Add<WorldLayer>();
  Node& far = world.Add();
  Node& near = far.Add();
  Node& other = world.Add();
  other.SetLocalPosition({5, 5});
  Node& tip = near.Add();
  tip.SetLocalPosition({1, 0});

  struct Case {
    const char* change;
    std::function<void()> make;
    Vec2 tip;
  };
  const Case cases[] = {
      {"nothing yet", [] {}, {1, 0}},
      {"the far one moves",
       [&] {
         far.SetLocalPosition({2, 3});
       },
       {3, 3}},
      {"the near one grows", [&] { near.SetLocalScale(2); }, {4, 3}},
      {"the far one turns a quarter", [&] { far.SetLocalRotation(90); }, {2, 5}},
      {"the tip moves within",
       [&] {
         tip.SetLocalPosition({0, 1});
       },
       {0, 3}},
      {"the tip goes to another", [&] { tip.SetParent(other); }, {5, 6}},
      {"the world is set on the tip's new place",
       [&] {
         tip.SetWorldPosition({7, 7});
       },
       {7, 7}},
      {"the old one moves without it", [&] { far.SetLocalPosition({}); }, {7, 7}},
  };
  for (const Case& step : cases) {
    step.make();
    ExpectNear(tip.WorldPosition(), step.tip, step.change);
    // The canvas is worked out afresh each time: the world layer stands at the canvas's origin, 100 pixels a unit.
    ExpectNear(tip.CanvasPosition(), WorldLayer::ToCanvas(step.tip), step.change);
  }
}

// Stands for a wrapped text: it grows with its length.
class Growing : public Widget {
 public:
  void SetLength(float length) {
    length_ = length;
    InvalidateLayout();
  }
  Vec2 PreferredSize(float) const override { return {length_, length_}; }

 private:
  float length_ = 20;
};

TEST_F(TransformTest, ANodeUnderAWidgetFollowsTheLayoutWhenItChanges) {
  Column& column = canvas.Add<Column>(At::TopLeft(400, 400), 10);
  Growing& text = column.Add<Growing>(At::Size());
  Widget& button = column.Add(At::Left(100, 50));
  Node& mark = button.Add();
  mark.SetLocalPosition({5, 5});
  const Vec2 before = mark.WorldPosition();
  EXPECT_EQ(before, button.CanvasPosition() + Vec2(5, 5));

  text.SetLength(90);
  EXPECT_EQ(mark.WorldPosition(), before + Vec2(0, 70));
  EXPECT_EQ(mark.WorldPosition(), mark.CanvasPosition());
}

}  // namespace
