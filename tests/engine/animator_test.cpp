/*
 * Plays clips on one node and checks poses, events and state changes as time passes. Events append
 * marks to a shared string, so its text shows both which of them fired and in what order.
 */
#include "engine/animation/animator.h"

#include "support/engine_test.h"

namespace {

class AnimatorTest : public EngineTest {
 protected:
  Action Note(char mark) {
    return [this, mark] { heard += mark; };
  }

  Node& node = root.Add();
  Animator& animator = node.Attach<Animator>();
  std::string heard;
};

TEST_F(AnimatorTest, ShowsTheFirstPoseAtOnceAndKeepsTheLast) {
  animator.AddClip("Появление", 1).Scale(node, {{0.25f, 0}, {0.75f, 2, Ease::Linear}});
  animator.Play("Появление");
  EXPECT_EQ(node.LocalScale(), Vec2(0));
  Wait(0.5f);
  // Halfway between the keys at 0.25 and 0.75, a linear scale from 0 to 2 stands at 1.
  EXPECT_NEAR(node.LocalScale().y, 1, 1e-4);
  EXPECT_TRUE(animator.IsPlaying("Появление"));
  Wait(0.6f);
  EXPECT_EQ(node.LocalScale(), Vec2(2));
  EXPECT_FALSE(animator.IsPlaying("Появление"));
  EXPECT_THROW(animator.Play("Missing"), std::invalid_argument);
}

TEST_F(AnimatorTest, ALongFrameFiresEveryEventThatItPassesInOrder) {
  animator.AddClip("Rise", 0.1f).Event(0.1f, Note('b')).Event(0, Note('a')).Then("Bob");
  animator.AddClip("Bob", 0.08f).Event(0.02f, Note('c')).Loop();
  animator.Play("Rise");
  // Rise uses 0.1 of the frame and leaves 0.2 to Bob, whose event then comes at 0.02, 0.10 and
  // 0.18.
  engine.Frame(0.3f);
  EXPECT_EQ(heard, "abccc");
  EXPECT_TRUE(animator.IsPlaying("Bob"));
}

TEST_F(AnimatorTest, AnEventThatChangesTheStateOrEndsTheNodeIsTheClipsLast) {
  Action interrupt;
  animator.AddClip("Other", 1);
  animator.AddClip("Cast", 0.1f).Event(0.05f, [&] { interrupt(); }).Event(0.05f, Note('x')).Then("Cast");
  // Destroying comes last, as the node is needed until then. Replaying Cast must not fire its
  // event again within the same long frame.
  const Action interruptions[] = {[&] { animator.Play("Other"); }, [&] { animator.Play("Cast"); },
                                  [&] { node.SetActive(false); }, [&] { node.Destroy(); }};
  for (const Action& interruption : interruptions) {
    interrupt = [&] {
      heard += '!';
      interruption();
    };
    node.SetActive(true);
    animator.Play("Cast");
    engine.Frame(0.3f);
  }
  EXPECT_EQ(heard, "!!!!");
}

TEST_F(AnimatorTest, SwitchingOffForgetsTheStateAndSwitchingOnEntersTheDefault) {
  animator.SetDefaultState("Idle");
  animator.AddClip("Idle", 0).Loop();
  animator.AddClip("Die", 0.1f).Event(0.1f, Note('x'));
  Frames(2);
  EXPECT_TRUE(animator.IsPlaying("Idle"));

  animator.Play("Die");
  node.SetActive(false);
  node.SetActive(true);
  EXPECT_TRUE(animator.IsPlaying("Idle"));

  node.SetActive(false);
  animator.Play("Die");
  Frames();
  node.SetActive(true);
  Wait(0.2f);
  EXPECT_EQ(heard, "");

  // Unlike above, no frame passes before the node is switched on, so this time the clip is kept
  // and plays.
  node.SetActive(false);
  animator.Play("Die");
  node.SetActive(true);
  Wait(0.2f);
  EXPECT_EQ(heard, "x");
}

}  // namespace
