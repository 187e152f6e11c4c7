/*
 * Plays tweens on a node and reads its values at chosen moments, at times where the expected value
 * follows from a linear ease or from an end point.
 */
#include "engine/tween/tween.h"

#include "support/engine_test.h"

namespace {

using Tweening = EngineTest;

TEST_F(Tweening, ASequencePlaysItsPartsInTurnEachFromTheValueItFinds) {
  Node& node = root.Add();
  float scaleAtCall = 0;
  // The move and the joined scale start together; Call waits for the longer one and comes at 1 s.
  // The second move runs from 2 s to 3 s and starts at 10, so x is 15 at 2.5 s.
  const Tween sequence = Sequence(node)
                             .Append(Tween::Move(node, {10, 0}, 1).With(Ease::Linear))
                             .Join(Tween::Scale(node, 3, 0.5f))
                             .Call([&] { scaleAtCall = node.LocalScale().x; })
                             .Wait(1)
                             .Append(Tween::Move(node, {20, 0}, 1).With(Ease::Linear));
  Wait(0.5f);
  EXPECT_NEAR(node.LocalPosition().x, 5, 1e-3);
  EXPECT_EQ(scaleAtCall, 0);
  Wait(2);
  EXPECT_NEAR(node.LocalPosition().x, 15, 1e-3);
  EXPECT_EQ(scaleAtCall, 3);
  engine.Frame(0.3f);
  engine.Frame(0.3f);
  // The two long frames end at 3.1 s, past the end, and the value must be exactly 20.
  EXPECT_EQ(node.LocalPosition().x, 20);
  EXPECT_FALSE(sequence.IsRunning());
}

TEST_F(Tweening, StoppingLeavesTheValueAndSkipsTheCallback) {
  Node& node = root.Add();
  Tween::Scale(node, 3, 1).With(Ease::Linear).OnComplete([] { FAIL(); });
  Tween::Rotate(node, 90, 0.5f).Looped(2);
  Tween sequence = Sequence(root).Wait(0.75f).Append(Tween::Fade(node, 0, 0.1f));
  Wait(0.5f);
  EXPECT_NEAR(node.LocalRotation(), 90, 0.01);
  Tween::StopAll(node, Tween::Property::Scale);
  sequence.Stop();
  Wait(1);
  // Linear from 1 to 3, the scale was stopped halfway at 2. The rotation goes on, since only Scale
  // was stopped.
  EXPECT_NEAR(node.LocalScale().x, 2, 1e-3);
  EXPECT_EQ(node.LocalRotation(), 0) << "went there and back";
  EXPECT_EQ(node.opacity, 1);
}

}  // namespace
