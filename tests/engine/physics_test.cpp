/*
 * Puts colliders into a world layer and compares what rays, overlap queries and area triggers
 * report with places worked out by hand. Put and its shorthands build the scene. Ray, Around and
 * Heard turn results into short strings, so one comparison covers which colliders were found and
 * in which order. Some changes must show at once and others after a frame, so where Frames or
 * Heard stands between the steps matters.
 */
#include "engine/physics/physics.h"

#include <fmt/format.h>

#include "engine/scene/world_layer.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Layers are bits, so a query or an area can take several at once with |.
constexpr Collider::Layers kUnits = 1, kOthers = 2;

class PhysicsTest : public EngineTest {
 protected:
  // The last argument of Attach is the layers that an area senses, here always kUnits. Name and
  // place are set after attaching, but before a frame passes.
  Collider& Put(std::string name, Shape shape, Vec2 at, Collider::Layers layer = kUnits,
                Collider::Kind kind = Collider::Kind::Body) {
    Node& node = world.Add();
    Collider& collider = node.Attach<Collider>(std::move(shape), layer, kind, kUnits);
    node.name = std::move(name);
    node.SetLocalPosition(at);
    return collider;
  }
  Node& Unit(std::string name, Vec2 at) { return Put(std::move(name), Shape::Circle(0.5f), at).Host(); }

  // A square from -1 to 1, which notes +a, =a and -a as the body "a" enters, stays and leaves.
  Collider& Area() {
    // The area itself lies on kOthers, so Ray, which asks for kUnits only, does not hit it.
    Collider& area = Put("z", Shape::Box({2, 2}), {}, kOthers, Collider::Kind::Area);
    area.OnTriggerEnter.Connect(root, [this](Collider& body) { heard += "+" + body.Host().name; });
    area.OnTriggerStay.Connect(root, [this](Collider& body) { heard += "=" + body.Host().name; });
    area.OnTriggerExit.Connect(root, [this](Collider& body) { heard += "-" + body.Host().name; });
    return area;
  }
  // Runs the frames, then hands over the notes and empties them, so each call tells only what is
  // new. With 0 frames it gives what was noted at once, outside of a frame.
  std::string Heard(int frames = 1) {
    Frames(frames);
    return std::exchange(heard, "");
  }

  // Radius 0 asks for the point instead of a circle. The names keep the order in which the query
  // gives them.
  std::string Around(Vec2 center, float radius = 0) {
    std::vector<Handle<Collider>> found;
    radius > 0 ? Physics::OverlapCircle(center, radius, Collider::kAllLayers, found)
               : Physics::OverlapPoint(center, Collider::kAllLayers, found);
    std::string names;
    for (const auto& collider : found) names += collider->Host().name;
    return names;
  }
  std::vector<std::string> Ray(Vec2 origin, Vec2 direction, float length) {
    std::vector<RayHit> hits;
    Physics::Raycast(origin, direction, length, kUnits, hits);
    std::vector<std::string> notes;
    for (const RayHit& hit : hits) notes.push_back(fmt::format("{} {:.2f}", hit.collider->Host().name, hit.distance));
    return notes;
  }

  Node& world = root.Add<WorldLayer>();
  std::string heard;
};

TEST_F(PhysicsTest, ARayGivesAllHitsOnItsLayersNearestFirst) {
  // The box's middle is 1 to the right of its host, and mirroring puts it at 7 - 1 = 6. It spans
  // 5.5 to 6.5, hence the hit at 5.50.
  Put("mirrored", Shape::Box({1, 1}, {1, 0}), {7, 0}).Host().SetLocalScale({-1, 1});
  Unit("near", {3, 0});
  Unit("inside", {0.2f, 0});
  Unit("beyond", {11, 0});
  // Its lower edge is at 0.505 - 0.5 = 0.005, just clear of the ray.
  Put("grazed", Shape::Box({1, 1}), {4, 0.505f});
  Put("other", Shape::Circle(1), {2, 0}, kOthers);
  // The direction is three units long, yet distances come in world units. A start inside a shape
  // counts as a hit at 0, and "beyond" begins at 10.5, past the length.
  EXPECT_THAT(Ray({}, {3, 0}, 10), ElementsAre("inside 0.00", "near 2.50", "mirrored 5.50"));
  EXPECT_THAT(Ray({10, 0}, {1, 0}, INFINITY), ElementsAre("beyond 0.50"));
  // Without a direction, as without a length below, only the starting point is tested.
  EXPECT_THAT(Ray({}, {}, 10), ElementsAre("inside 0.00"));
  EXPECT_THAT(Ray({6, 0}, {1, 0}, 0), ElementsAre("mirrored 0.00"));
  EXPECT_THAT(Ray({NAN, 0}, {1, 0}, 10), IsEmpty());
}

TEST_F(PhysicsTest, OverlapsAreExactAndFollowTheTransform) {
  Area();
  Node& plank = Put("p", Shape::Box({4, 0.2f}), {}).Host();
  plank.SetLocalRotation(45);
  EXPECT_EQ(Around({}), "pz");
  // The plank lies along the diagonal and reaches 2 units from its middle; this point is 1.7 away
  // along it. The next one is as far off across it, inside the upright bounds but not the shape.
  EXPECT_EQ(Around({1.2f, 1.2f}), "p");
  EXPECT_EQ(Around({1.2f, -1.2f}), "");
  // The area's edge is at x = 1, one unit from the centre, so the two radii fall just short of it
  // and just past it.
  EXPECT_EQ(Around({2, 0}, 0.995f), "");
  EXPECT_EQ(Around({2, 0}, 1.005f), "z");

  Frames();
  plank.SetLocalPosition({20, 0});
  Frames();
  EXPECT_EQ(Around({20, 0}), "p");
  plank.SetActive(false);
  EXPECT_EQ(Around({20, 0}), "");
  plank.SetActive(true);
  EXPECT_EQ(Around({20, 0}), "p");
  plank.SetLocalPosition({30, 0});
  // No frame has passed since the plank was switched on and moved, and the query must still find
  // it at its new place.
  EXPECT_EQ(Around({30, 0}), "p");
}

TEST_F(PhysicsTest, ShapesWithoutAreaOrPlaceAreFoundByNothing) {
  Area();
  // Three points on one line enclose nothing.
  Put("line", Shape::Polygon({{0, 0}, {1, 1}, {2, 2}}), {});
  Put("lost", Shape::Circle(1), {NAN, 0});
  Node& box = Put("b", Shape::Box({1, 1}), {}).Host();
  box.SetLocalScale({0, 0});
  EXPECT_EQ(Heard(), "");
  EXPECT_THAT(Ray({-5, 0}, {1, 0}, 10), IsEmpty());
  box.SetLocalScale({0.001f, 0.001f});
  EXPECT_EQ(Heard(), "+b");
  // The tiny box does have an area; its near side at 4.9995 rounds to 5.00.
  EXPECT_THAT(Ray({-5, 0}, {1, 0}, 10), ElementsAre("b 5.00"));
  box.SetLocalScale({1, 0});
  EXPECT_EQ(Heard(), "-b");
}

TEST_F(PhysicsTest, AnAreaReportsEveryWayInAndOut) {
  Node& a = Unit("a", {1, 0});
  Node& b = Unit("b", {3, 0});
  Put("unsensed", Shape::Circle(1), {}, kOthers);
  Frames();
  Collider& area = Area();
  // The first frame brings only the entry, the second the first stay.
  EXPECT_EQ(Heard(2), "+a=a");
  area.SetShape(Shape::Circle(3));
  EXPECT_EQ(Heard(), "=a+b");
  area.SetEnabled(false);
  // Switching off sends the exits at once, without a frame; entries after switching on wait for
  // the next one.
  EXPECT_EQ(Heard(0), "-a-b");
  area.SetEnabled(true);
  EXPECT_EQ(Heard(), "+a+b");
  b.SetLocalPosition({4, b.LocalPosition().y});
  EXPECT_EQ(Heard(), "-b=a");
  area.Host().SetLocalScale({2, 2});
  // The circle of radius 3 doubles to 6 and reaches b at 4 again.
  EXPECT_EQ(Heard(), "=a+b");

  const Handle<Node> handle = a;
  bool wasAlive = false;
  // Exit listeners run while the body's handles still work, even when its destruction is the
  // cause.
  area.OnTriggerExit.Connect(root, [&] { wasAlive = static_cast<bool>(handle); });
  a.Destroy();
  EXPECT_EQ(Heard(0), "-a");
  EXPECT_TRUE(wasAlive);
}

TEST_F(PhysicsTest, ListenersMayEndEitherSideAndEveryEntryStillHasOneExit) {
  Node& a = Unit("a", {});
  Node& b = Unit("b", {});
  Node& c = Unit("c", {});
  Unit("d", {});
  Collider& area = Area();
  area.OnTriggerEnter.Connect(root, [&](Collider& body) {
    if (&body.Host() == &a) b.Destroy();
    if (&body.Host() == &c) area.Host().Destroy();
  });
  area.OnTriggerExit.Connect(root, [&] { c.Destroy(); });
  // Entering a destroys b before its turn, so b is never noted. Entering c destroys the area
  // before d is reached, and then a and c each get their exit. The exit of a destroys c while its
  // own exit is still due, and it must not come twice.
  EXPECT_EQ(Heard(3), "+a+c-a-c");
  EXPECT_EQ(Around({}), "ad");
}

// Each edge of a turned area bounds it, also where its upright bounds reach further.
TEST_F(PhysicsTest, APointIsInsideAnAreaOnlyWithinEveryEdge) {
  Area().Host().SetLocalRotation(45);
  for (const Vec2& quarter : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
    SCOPED_TRACE(testing::Message() << quarter.x << ", " << quarter.y);
    // Turned by 45 degrees, each edge is 1 unit from the centre along a diagonal. 0.65 lies at
    // 0.92 and 0.75 at 1.06. The last point, (0.65, 0.85), is again at 1.06, yet inside the
    // upright bounds, which reach 1.41.
    EXPECT_EQ(Around(quarter * 0.65f), "z");
    EXPECT_EQ(Around(quarter * 0.75f), "");
    EXPECT_EQ(Around(quarter * 0.65f + Vec2(0, 0.2f) * quarter), "");
  }
}

// A collider that stood still is not placed again, so each way of moving it must still reach the tree.
TEST_F(PhysicsTest, AStillColliderIsFoundWhereverItsHostOrItsParentMovesIt) {
  Node& parent = world.Add();
  Collider& held = parent.Add().Attach<Collider>(Shape::Circle(0.5f), kUnits);
  held.Host().name = "h";
  Frames(3);
  EXPECT_EQ(Around({}), "h");
  parent.SetLocalPosition({5, 0});
  Frames();
  EXPECT_EQ(Around({}), "");
  EXPECT_EQ(Around({5, 0}), "h");
  parent.SetLocalRotation(90);
  held.Host().SetLocalPosition({2, 0});
  Frames();
  // The parent stands at (5, 0) and turns the child's (2, 0) into (0, 2).
  EXPECT_EQ(Around({5, 2}), "h");
  parent.SetLocalScale({0, 0});
  Frames();
  EXPECT_EQ(Around({5, 0}), "");
  parent.SetLocalScale({1, 1});
  Frames();
  // The circle is centred at (5, 2), so the point is 1.8 away: outside radius 0.5, inside the
  // later radius 2.
  EXPECT_EQ(Around({5, 3.8f}), "");
  held.SetShape(Shape::Circle(2));
  Frames();
  EXPECT_EQ(Around({5, 3.8f}), "h");
}

// What a query finds anew on one layer says nothing of another: a shot fired leaves the units' order as it was.
TEST_F(PhysicsTest, ASwitchingOnCountsOnlyOnItsOwnLayers) {
  const std::uint64_t units = Physics::Instance->CountSwitchedOn(kUnits);
  Collider& other = Put("o", Shape::Circle(1), {}, kOthers);
  EXPECT_EQ(Physics::Instance->CountSwitchedOn(kUnits), units);
  const std::uint64_t others = Physics::Instance->CountSwitchedOn(kOthers);
  // The counts compare across layers too: whichever was switched on last has the highest, and
  // asking for both gives that one.
  EXPECT_GT(others, units);
  Collider& unit = Put("u", Shape::Circle(1), {});
  EXPECT_GT(Physics::Instance->CountSwitchedOn(kUnits), others);
  EXPECT_EQ(Physics::Instance->CountSwitchedOn(kOthers), others);
  EXPECT_EQ(Physics::Instance->CountSwitchedOn(kUnits | kOthers), Physics::Instance->CountSwitchedOn(kUnits));
  const std::uint64_t before = Physics::Instance->CountSwitchedOn(kUnits);
  unit.SetEnabled(false);
  other.SetEnabled(false);
  other.SetEnabled(true);
  // Neither switching off a unit nor switching on something on another layer counts here.
  EXPECT_EQ(Physics::Instance->CountSwitchedOn(kUnits), before);
  unit.SetEnabled(true);
  EXPECT_GT(Physics::Instance->CountSwitchedOn(kUnits), before);
}

}  // namespace
