/*
 * Drives the hand by itself on a bare canvas with two boxes as targets. It has three ways to be
 * placed: following one target, sliding between two, or resting at a fixed point, and setting a
 * point drops the target. Showing and hiding fade the opacity over time, while IsShown and the
 * slide change at once. The hand has to be shown before it is given two targets, or no slide
 * begins.
 */
#include "menus/tutorial/tutorial_pointer.h"

#include "support/widget_test.h"

namespace {

class TutorialPointerTest : public WidgetTest {
 protected:
  Vec2 Tip() const { return hand.CanvasPosition(); }

  TutorialPointer& hand = canvas.Add<TutorialPointer>(At::Fill());
  Widget& start = canvas.Add(At::Box(100, 200, 80, 80));
  Widget& end = canvas.Add(At::Box(500, 900, 80, 80));
};

TEST_F(TutorialPointerTest, FollowsItsTargetAndPulsesWhileShown) {
  hand.Show();
  hand.SetTarget(start);
  Frames();
  EXPECT_EQ(Tip(), start.CanvasRect().Center());
  start.SetLocalPosition(start.LocalPosition() + Vec2{40, -20});
  Frames();
  EXPECT_EQ(Tip(), start.CanvasRect().Center()) << "the hand goes where its target goes";

  // The extremes start on the wrong sides, so that the first frame replaces both. The 240 frames
  // have to span a full pulse, or the measured range comes out too narrow.
  float least = 2;
  float most = 0;
  for (int i = 0; i < 240; ++i) {
    Frames();
    least = std::min(least, hand.LocalScale().x);
    most = std::max(most, hand.LocalScale().x);
  }
  EXPECT_NEAR(least, 1 - hand.scaleRange, 0.01f);
  EXPECT_NEAR(most, 1 + hand.scaleRange, 0.01f);

  hand.SetWorldPosition(300, 400);
  start.SetLocalPosition(start.LocalPosition() + Vec2{40, -20});
  Frames();
  EXPECT_EQ(Tip(), Vec2(300, 400)) << "at a point it stays, whatever the old target does";
  EXPECT_EQ(hand.Target(), nullptr);
}

TEST_F(TutorialPointerTest, SlidesOverAndOverOnlyWhileShown) {
  hand.SetTwoTargets(start, end);
  EXPECT_FALSE(hand.IsSliding()) << "a hidden hand does not start to slide";

  hand.Show();
  // The call made while hidden is not remembered, so the targets are given again after the show.
  hand.SetTwoTargets(start, end);
  EXPECT_EQ(Tip(), start.CanvasRect().Center());
  Wait(TutorialPointer::kSlideTime / 2);
  const Vec2 halfway = Tip();
  EXPECT_GT(halfway.x, start.CanvasRect().Center().x);
  EXPECT_LT(halfway.x, end.CanvasRect().Center().x);
  Wait(TutorialPointer::kSlideTime / 2);
  // The boxes are 400 apart across and 700 down, about 806 in all, so a distance under 20 means
  // the hand has jumped back.
  EXPECT_LT(glm::distance(Tip(), start.CanvasRect().Center()), 20) << "at the end it starts over from the first";

  hand.Hide(false);
  const Vec2 stopped = Tip();
  Wait(1);
  EXPECT_EQ(Tip(), stopped) << "hiding ends the slide at once";
  EXPECT_FALSE(hand.IsSliding());
}

TEST_F(TutorialPointerTest, FadesInAndOutAndAnInstantHideBeginsAtNothing) {
  hand.Show();
  Wait(TutorialPointer::kFadeTime + 0.05f);
  EXPECT_EQ(hand.opacity, 1);
  hand.Hide(false);
  Wait(TutorialPointer::kFadeTime / 2);
  EXPECT_GT(hand.opacity, 0);
  EXPECT_LT(hand.opacity, 1);
  hand.Show();
  Wait(TutorialPointer::kFadeTime + 0.05f);
  EXPECT_EQ(hand.opacity, 1) << "a show during the fade turns it back";

  hand.Hide(true);
  EXPECT_EQ(hand.opacity, 0);
  EXPECT_FALSE(hand.IsShown());
  // The angle is kept as given, not wrapped to 140.
  hand.SetZRotation(-220);
  EXPECT_EQ(hand.LocalRotation(), -220);
}

}  // namespace
