/*
 * Sends presses, moves, releases, wheel turns and keys through the input system and checks who
 * receives them. Recorder widgets write the callbacks they get into a string, so a single
 * comparison shows both their order and that no other callback came. Other tests ask directly
 * which target a press at a point would reach. The scroll view tests use recorders as rows, to see
 * how a drag is divided between a row and the view around it.
 */
#include "engine/physics/collider.h"
#include "engine/scene/world_layer.h"
#include "engine/ui/button.h"
#include "engine/ui/panel_group.h"
#include "engine/ui/scroll_view.h"
#include "support/widget_test.h"

namespace {

// Writes down what it hears.
struct Recorder : Widget {
  bool TakesPresses() const override { return true; }
  bool TakesDrag(const PointerEvent&) const override { return takesDrags; }
  void OnPointerDown(const PointerEvent&) override { heard += "down "; }
  void OnPointerUp(const PointerEvent& event) override { heard += event.isCancelled ? "cancel " : "up "; }
  void OnPointerClick(const PointerEvent&) override { heard += "click "; }
  void OnBeginDrag(const PointerEvent&) override { heard += "begin "; }
  void OnDrag(const PointerEvent&) override { heard += "drag "; }
  void OnEndDrag(const PointerEvent& event) override { heard += event.isCancelled ? "abort " : "end "; }
  void OnPointerEnter(const PointerEvent&) override { ++hovers; }
  void OnPointerExit(const PointerEvent&) override { --hovers; }

  std::string heard;
  int hovers = 0;
  bool takesDrags = false;
};

class InputTest : public WidgetTest {
 protected:
  static constexpr Vec2 kInside{150, 150};
  static constexpr Vec2 kOutside{450, 150};

  // The group is the target's parent, so tests can disable, hide or clip the target through it. It
  // must be declared first, as members are initialised in this order.
  Widget& group = canvas.Add(At::Fill());
  Recorder& target = group.Add<Recorder>(At::Box(100, 100, 100, 100));
};

TEST_F(InputTest, OnlyAReleaseOverThePressedTargetClicks) {
  Drag(kInside, kOutside);
  // Pressed elsewhere and released over the target, this drag adds nothing to what the target
  // heard.
  Drag(kOutside, kInside);
  EXPECT_EQ(target.heard, "down up ");

  // Queued without running a frame, the press is handled in the same frame as the release. Neither
  // may get lost, and both flags are set although the pointer is already up.
  Input::Instance->Queue({InputEvent::Kind::Press, kInside});
  Release(kInside);
  EXPECT_EQ(target.heard, "down up down up click ");
  EXPECT_TRUE(Input::WasPointerPressed() && Input::WasPointerReleased() && !Input::IsPointerDown());
}

TEST_F(InputTest, ADragStaysWithItsTargetWhileOthersAreEntered) {
  Recorder& other = canvas.Add<Recorder>(At::Box(400, 100, 100, 100));
  target.takesDrags = true;
  Press(kInside);
  Move(kInside + 2.0f);
  Move(kOutside);
  EXPECT_EQ(std::pair(target.hovers, other.hovers), std::pair(0, 1));
  // The release is back over the pressed target, yet no click follows, because a drag had begun.
  Release(kInside);
  EXPECT_EQ(target.heard, "down begin drag drag up end ");
  EXPECT_EQ(other.heard, "");
}

TEST_F(InputTest, CoversClipsAndFlagsDecideWhoIsReached) {
  const auto isReached = [this] { return Input::PressTargetAt(kInside) == &target; };
  PanelGroup& cover = canvas.Add<PanelGroup>();
  EXPECT_TRUE(isReached());
  cover.blocksPointer = true;
  // Full transparency does not stop a cover from blocking; only catchesInput lets the press
  // through.
  cover.opacity = 0;
  EXPECT_FALSE(isReached());
  cover.catchesInput = false;
  EXPECT_TRUE(isReached());

  Recorder& disabled = target.Add<Recorder>(At::Fill());
  disabled.interactable = false;
  // A disabled widget swallows the press instead of passing it to the parent behind it.
  EXPECT_EQ(Input::PressTargetAt(kInside), nullptr);
  disabled.Destroy();

  // The group now ends at 120 and no longer contains the point at 150. The target reaches beyond
  // it and stays reachable until the group clips.
  group.SetPlace(At::Box(0, 0, 120, 120));
  EXPECT_TRUE(isReached());
  group.clipsChildren = true;
  EXPECT_FALSE(isReached());
}

TEST_F(InputTest, ASmallButtonForgivesANearMissButNotOnItsNeighbour) {
  Button& left = canvas.Add<Button>(At::Box(300, 300, 30, 30));
  Button& right = canvas.Add<Button>(At::Box(332, 300, 30, 30));
  // The point is 18 right of the button and 10 above it, which is still near enough.
  EXPECT_EQ(Input::PressTargetAt({380, 290}), &right);
  // This point lies inside the left button and only 7 from the right one. A direct hit wins, even
  // though the right button was added later.
  EXPECT_EQ(Input::PressTargetAt({325, 315}), &left);
}

TEST_F(InputTest, AnInterruptedGestureEndsWithoutAClick) {
  target.takesDrags = true;
  // Deactivating the group comes last, since the loop restores only interactable.
  const Action interruptions[] = {[&] { engine.EnterBackground(); }, [&] { group.interactable = false; },
                                  [&] { group.SetActive(false); }};
  for (const Action& interrupt : interruptions) {
    group.interactable = true;
    target.heard.clear();
    Press(kInside);
    Move(kOutside);
    interrupt();
    Release(kInside);
    // The interruption closes both the press and the drag, so the later release over the target
    // adds nothing.
    EXPECT_EQ(target.heard, "down begin drag cancel abort ");
    EXPECT_TRUE(Input::WasPointerReleased());
  }
}

TEST_F(InputTest, ADestroyedTargetHandsItsGestureToNobody) {
  Recorder& front = canvas.Add<Recorder>(At::Fill());
  front.takesDrags = true;
  Press(kInside);
  Move(kOutside);
  // The press belonged to the front widget. With it gone, the target underneath must not inherit
  // the rest of the gesture.
  front.Destroy();
  Move(kInside);
  Release(kInside);
  EXPECT_EQ(target.heard, "");
}

TEST_F(InputTest, TheWorldGetsWhatNoWidgetBlocks) {
  // Links a plain node to the pointer through its collider. The order comes from the constructor,
  // so the test can add things in a different sequence from the one they are hit in.
  struct Thing : Node, PointerTarget {
    Thing(int order, bool pressable) : isPressable(pressable) {
      sortingOrder = order;
      Attach<Collider>(Shape::Box({10, 10}), 1).pointerTarget = this;
    }
    bool TakesPresses() const override { return isPressable; }
    bool isPressable;
  };
  WorldLayer& world = root.Add<WorldLayer>();
  world.Add<Thing>(1, true);
  Thing& front = world.Add<Thing>(5, true);
  world.Add<Thing>(2, true);
  world.Add<Thing>(9, false);
  Frames();
  // Order 9 is in front but takes no presses, so 5 wins, although 2 was added after it.
  EXPECT_EQ(Input::PressTargetAt(kOutside), &front);
  // A widget that takes presses goes before everything in the world.
  EXPECT_EQ(Input::PressTargetAt(kInside), &target);
  EXPECT_EQ(Input::PressTargetAt({600, 150}), nullptr);
}

TEST_F(InputTest, AKeyIsHeldFromItsPressToItsReleaseAndNoLonger) {
  Send({.kind = InputEvent::Kind::Key, .key = Key::A});
  Send({.kind = InputEvent::Kind::Key, .key = Key::S});
  // No event repeats during these frames: a key stays held until its own release arrives.
  Frames(3);
  EXPECT_TRUE(Input::IsKeyHeld(Key::A));
  EXPECT_TRUE(Input::IsKeyHeld(Key::S));
  EXPECT_FALSE(Input::IsKeyHeld(Key::D));

  Send({.kind = InputEvent::Kind::KeyUp, .key = Key::A});
  EXPECT_FALSE(Input::IsKeyHeld(Key::A));
  EXPECT_TRUE(Input::IsKeyHeld(Key::S));

  // A window that loses the keyboard hears no more releases.
  Input::Instance->ReleaseKeys();
  EXPECT_FALSE(Input::IsKeyHeld(Key::S));
}

class ScrollViewTest : public WidgetTest {
 protected:
  ScrollViewTest() {
    // Ten rows of 200 make 2000 of content; in a view of 500 the largest offset is 1500.
    for (int i = 0; i < 10; ++i) rows.push_back(&view.Content().Add<Recorder>(At::Size(kFill, 200)));
  }

  ScrollView& view = canvas.Add<ScrollView>(At::Box(0, 0, 400, 500));
  std::vector<Recorder*> rows;
};

TEST_F(ScrollViewTest, FollowsADragAlongItsAxisAndClicksNothing) {
  Drag({100, 390}, {100, 210});
  EXPECT_NEAR(view.Offset(), 180, 0.1f);
  // The row moved with the pointer, so the release is over the pressed row again and still must
  // not click.
  EXPECT_EQ(rows[1]->heard, "down up ");
  // This drag goes 200 sideways and only 50 upwards, so a vertical view ignores it.
  Drag({100, 300}, {300, 250});
  EXPECT_NEAR(view.Offset(), 180, 0.1f);
}

TEST_F(ScrollViewTest, GlidesOnAndSpringsBackFromAnEnd) {
  Press({100, 400});
  // Several moves in a row give the view a speed. The finger covers only 100, so an offset above
  // 300 comes from gliding.
  for (float y = 380; y >= 300; y -= 20) Move({100, y});
  Release({100, 300});
  Wait(3);
  EXPECT_GT(view.Offset(), 300);

  view.SetOffset(0);
  Drag({100, 100}, {100, 300});
  // The view can be pulled past its start, but must come back to exactly 0.
  EXPECT_LT(view.Offset(), 0);
  Wait(1);
  EXPECT_EQ(view.Offset(), 0);
}

TEST_F(ScrollViewTest, StaysWithinItsContent) {
  // The middle of row 4 is at 4 * 200 + 100 = 900; less half the view, 250, that is 650.
  EXPECT_EQ(view.OffsetOf(*rows[4], Align::Center), 650);
  Send({InputEvent::Kind::Wheel, {100, 100}, 99});
  Wait(0.5f);
  EXPECT_EQ(view.Offset(), 1500);
  rows[0]->Destroy();
  // Nine rows leave 1800 - 500 = 1300, and the offset follows at once.
  EXPECT_EQ(view.Offset(), 1300);
}

}  // namespace
