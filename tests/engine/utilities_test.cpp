/*
 * Attaches each helper component to a plain node, or calls its static functions, and checks the
 * effect on the node, the label or the widgets. The fixture's canvas must be declared before the
 * label that is added to it.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/utilities/camera_rotate_around.h"
#include "engine/utilities/collision_detector.h"
#include "engine/utilities/debug_text.h"
#include "engine/utilities/fps_counter.h"
#include "engine/utilities/object_lifetime.h"
#include "engine/utilities/rect_transform_extensions.h"
#include "engine/utilities/scaled_object.h"
#include "engine/utilities/scroll_rect_extensions.h"
#include "engine/utilities/trigger_thrower.h"
#include "support/engine_test.h"

namespace {

class UtilitiesTest : public EngineTest {
 protected:
  Canvas& canvas = root.Add<Canvas>();
  Label& label = canvas.Add<Label>(At::Center(), "", TextStyle());
  Node& node = root.Add();
};

TEST_F(UtilitiesTest, ScaledObjectTakesTheTallestReferenceThatFitsOrElseTheWidest) {
  const auto chosen = [&](const std::vector<float>& heights) {
    std::vector<ScaledObject::AspectData> aspects;
    // Scale and position both carry the height, so the node itself tells which entry was taken and
    // that both parts came from it.
    for (const float height : heights) aspects.push_back({1000, height, Vec2(height), {height, 0}});
    node.Attach<ScaledObject>(aspects);
    EXPECT_EQ(node.LocalPosition().x, node.LocalScale().y);
    return node.LocalScale().y;
  };
  // 2000 is too tall for the screen and 1782 still fits. Where none fits, as with 2000 and 2200,
  // the lower one is taken.
  EXPECT_EQ(chosen({1333, 2000, 1600}), 1600);
  EXPECT_EQ(chosen({1333, 1782}), 1782);
  EXPECT_EQ(chosen({2000, 2200}), 2000);
  node.name = "Field";
  EXPECT_THAT([&] { chosen({}); },
              testing::ThrowsMessage<std::invalid_argument>("Aspects for 'Field' haven't been set"));
}

TEST_F(UtilitiesTest, FPSCounterAveragesItsLastTwentySamples) {
  label.Attach<Utils::FPSCounter>(label);
  Frames(11);
  EXPECT_EQ(label.Text(), "");
  Frames(3);
  EXPECT_EQ(label.Text(), "60");
  for (int i = 0; i < 19; ++i) engine.Frame(0.25f);
  // The mean is of rates, not of frame times: one sample of 60 and nineteen of 4 give (60 + 76) /
  // 20 = 6.8. The next frame pushes the 60 out: (76 + 3.33) / 20 = 3.97.
  EXPECT_EQ(label.Text(), "6.8");
  engine.Frame(0.3f);
  EXPECT_EQ(label.Text(), "3.97");
}

TEST_F(UtilitiesTest, DebugTextKeepsLinesAndDropsThemWithoutAnInstance) {
  DebugText::Log("lost");
  node.Attach<DebugText>(label);
  DebugText::Log("a");
  DebugText::Log("b");
  EXPECT_EQ(label.Text(), "a\nb\n");
  DebugText::OverrideLog("c");
  // The label belongs to the canvas and survives the node, so it can show that the last call
  // changed nothing.
  node.Destroy();
  Frames();
  DebugText::Log("lost");
  EXPECT_EQ(label.Text(), "c\n");
}

TEST_F(UtilitiesTest, RelaysPassOnAnAreasContacts) {
  Collider& area = node.Attach<Collider>(Shape::Circle(1), 1, Collider::Kind::Area);
  std::string heard;
  TriggerThrower& thrower = node.Attach<TriggerThrower>(area);
  thrower.onTriggerEnter.Connect(root, [&] { heard += '+'; });
  thrower.onTriggerExit.Connect(root, [&] { heard += '-'; });
  node.Attach<CollisionDetector>(area)._onTriggerEnter.Connect(root, [&] { heard += '!'; });
  // The body lives for 0.1 s, or six frames: after five it is still inside, after seven it has
  // left by being destroyed.
  root.Add().Attach<Collider>(Shape::Circle(1), 1).Host().Attach<ObjectLifetime>(0.1f);
  Frames(5);
  EXPECT_EQ(heard, "+!");
  Frames(2);
  EXPECT_EQ(heard, "+!-");
}

TEST_F(UtilitiesTest, CameraRotateAroundTurnsFiftyStepsASecond) {
  node.SetLocalScale({2, 2});
  node.Attach<CameraRotateAround>().RotSpeed = 3;
  // A step takes 0.02 s, so this frame is too short for one.
  engine.Frame(0.01f);
  EXPECT_EQ(node.LocalScale().x, 2);
  Wait(0.8f);
  // After 0.81 s 40 steps of 3 degrees are done, 120 in all, and the width is 2 * cos(120) = -1.
  // The time ends half a step on, so rounding cannot change their number.
  EXPECT_NEAR(node.LocalScale().x, -1, 1e-4);
}

TEST_F(UtilitiesTest, SetPivotLeavesAScaledAndTurnedWidgetInPlace) {
  Widget& bar = canvas.Add(At::Box(100, 200, 300, 40));
  bar.SetLocalScale({0.5f, 2});
  bar.SetLocalRotation(30);
  const Rect before = bar.CanvasRect();
  RectTransformExtensions::SetPivot(bar, 0, 1);
  EXPECT_EQ(bar.Pivot(), Vec2(0, 1));
  // Moving the pivot alone would shift the bar, as it is scaled and turned about that point; its
  // position has to make up for it.
  EXPECT_LT(glm::distance(bar.CanvasRect().min, before.min), 1e-3);
}

TEST_F(UtilitiesTest, SnappingBringsAChildsTopToTheTopOfTheView) {
  ScrollView& view = canvas.Add<ScrollView>(At::Box(0, 100, 720, 400));
  view.Content().Add(At::Size(kFill, 500));
  Widget& section = view.Content().Add(At::Size(kFill, 600));
  // The snap position is where the content goes, which is up and so negative, while the offset
  // counts how far it is scrolled. 500 is within the 700 that 1100 of content can scroll in a view
  // of 400.
  view.SetOffset(-ScrollRectExtensions::GetSnapToPositionToBringChildIntoView(view, section).y);
  EXPECT_EQ(section.CanvasRect().min.y, 100);
}

}  // namespace
