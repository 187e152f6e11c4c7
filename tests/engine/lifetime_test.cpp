/*
 * Runs small scenes frame by frame and checks what ends, and when, as nodes are destroyed,
 * returned to a pool or switched off. Busy starts several kinds of things that can fire later, so
 * a count tells what outlived its owner. Teller and Witness write what happens to them into a
 * Story, whose order is then compared. Many checks depend on whether a frame has passed in
 * between.
 */
#include "core/log.h"
#include "engine/scene/pool.h"
#include "engine/tween/tween.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using Lifetime = EngineTest;
using Story = std::vector<std::string>;

// Holds one of everything that must end with its owner.
class Busy : public Node {
 public:
  // Sets off five things that each add one to fired: a routine, a tween on the child, a sequence,
  // a listener and the returned action. All refer to the caller's fired, so it must outlive them.
  Action Begin(Signal<>& bell, int& fired) {
    Start(CountLater(&fired));
    Tween::Scale(part, 2, 0.1f).OnComplete([&fired] { ++fired; });
    Sequence(*this).Wait(0.1f).Call([&fired] { ++fired; });
    bell.Connect(part, [&fired] { ++fired; });
    return WhileAlive([&fired] { ++fired; });
  }

  Node& part = Add();

 private:
  Routine CountLater(int* fired) {
    co_await Seconds(0.1f);
    ++*fired;
  }
};

TEST_F(Lifetime, NothingOfAnOwnerFiresOnceItIsDestroyedOrGivenBack) {
  Pool<Busy> pool(root);
  const auto firedAfter = [&](Busy& busy, bool destroy) {
    Signal<> bell;
    int fired = 0;
    const Action answer = busy.Begin(bell, fired);
    if (destroy) busy.Destroy();
    bell.Raise();
    answer();
    // Longer than the 0.1 s of the routine, tween and sequence, so they have fired before the
    // locals go.
    Wait(0.2f);
    return fired;
  };
  EXPECT_EQ(firedAfter(root.Add<Busy>(), false), 5);
  EXPECT_EQ(firedAfter(root.Add<Busy>(), true), 0);
  EXPECT_EQ(firedAfter(pool.Spawn({}), true), 0);
}

TEST_F(Lifetime, APooledObjectsNextLifeInheritsNoHandleAndNoDelayedReturn) {
  Pool<Busy> pool(root);
  Busy& first = pool.Spawn({});
  const Handle<Busy> old = first;
  const Handle<Node> oldPart = first.part;
  first.DestroyAfter(0.5f);
  first.Destroy();
  EXPECT_FALSE(Handle<Busy>(first));
  EXPECT_NE(&pool.Spawn({}), &first) << "not reused within the frame";

  Frames();
  const Handle<Busy> again = pool.Spawn({3, 4});
  ASSERT_EQ(again, &first);
  // The same memory is in use again, yet both handles stay empty, as they belong to the earlier
  // life.
  EXPECT_FALSE(old || oldPart);
  EXPECT_THROW(old->SetActive(true), std::logic_error);
  // Outlasts the 0.5 s of the DestroyAfter that was still pending when the first life ended.
  Wait(1);
  EXPECT_TRUE(again);

  again->DestroyAfter(0.5f);
  Wait(0.6f);
  EXPECT_FALSE(again);
  EXPECT_EQ(pool.CountInUse(), 1);
}

TEST_F(Lifetime, APoolThatGoesDeletesWhatRestsInItAndWhatIsOutEndsAsUsual) {
  auto pool = std::make_unique<Pool<Busy>>(root);
  Busy& resting = pool->Spawn({});
  Busy& out = pool->Spawn({});
  resting.Destroy();
  Frames();
  ASSERT_EQ(root.Children().size(), 2);

  pool->DestroyIdle();
  pool.reset();
  Frames();
  EXPECT_THAT(root.Children(), ElementsAre(&out));

  const Handle<Busy> outHandle = out;
  out.Destroy();
  Frames();
  EXPECT_FALSE(outHandle);
  EXPECT_TRUE(root.Children().empty());
}

TEST_F(Lifetime, ListenersMayChangeTheSignalThatIsCallingThem) {
  auto bell = std::make_unique<Signal<int>>();
  Owner first, second, third;
  Story story;
  // Raise(1) reaches only this listener: second is cut off before its turn, and third, connected
  // during the call, first hears Raise(2).
  bell->Connect(first, [&] {
    bell->Disconnect(first);
    bell->Disconnect(second);
    bell->Connect(third, [&](int ring) {
      story.push_back(fmt::format("third {}", ring));
      bell.reset();
    });
  });
  bell->Connect(second, [&] { story.push_back("second"); });
  bell->Raise(1);
  bell->Raise(2);
  EXPECT_THAT(story, ElementsAre("third 2"));
}

class Teller : public Node {
 public:
  Routine Outer() {
    story.push_back("at once");
    co_await Inner();
    story.push_back("back");
    running.Stop();
    co_await NextFrame();
    story.push_back("after stopping itself");
  }
  Routine Inner() {
    co_await Seconds(0.5f);
    story.push_back("waited");
    co_await Until([this] { return mayGoOn; });
  }
  Routine Throwing() {
    co_await RealMilliseconds(1500);
    throw std::runtime_error("oops");
  }

  Story story;
  // Start runs Outer up to its first wait before it returns the handle, so Outer may use this only
  // after a co_await.
  RoutineHandle running;
  bool mayGoOn = false;
};

TEST_F(Lifetime, ARoutineRunsAtOnceWaitsNestsAndStopsFromInside) {
  auto& teller = root.Add<Teller>();
  teller.running = teller.Start(teller.Outer());
  // At 60 frames a second 29 frames are 0.483 s, just short of Inner's 0.5 s; the next one reaches
  // it.
  Frames(29);
  EXPECT_THAT(teller.story, ElementsAre("at once"));
  Frames(1);
  EXPECT_THAT(teller.story, ElementsAre("at once", "waited"));
  teller.mayGoOn = true;
  Frames(5);
  EXPECT_THAT(teller.story, ElementsAre("at once", "waited", "back"));

  teller.Restart(teller.running, teller.Inner());
  ASSERT_TRUE(teller.running.IsRunning());
  teller.SetActive(false);
  EXPECT_FALSE(teller.running.IsRunning());
}

TEST_F(Lifetime, RealTimePassesInTheBackgroundAndAFailureEndsOnlyItsRoutine) {
  const LogCapture log;
  auto& teller = root.Add<Teller>();
  teller.Start(teller.Throwing());
  const RoutineHandle bystander = teller.Start(teller.Inner());
  engine.EnterBackground();
  // Two seconds away cover the 1500 real milliseconds, but not the bystander's 0.5 s of game time.
  engine.ReturnFromBackground(2);
  Frames();
  EXPECT_THAT(Failures::Take(), ElementsAre("oops"));
  EXPECT_TRUE(bystander.IsRunning());
  EXPECT_TRUE(teller.story.empty());
}

class Witness : public Node {
 public:
  Witness(Story& story, const char* id) : story_(story) {
    name = id;
    Note("created");
  }
  ~Witness() override { Note("deleted"); }

  Action onUpdate;

 private:
  void Note(std::string_view what) { story_.push_back(fmt::format("{} {}", name, what)); }
  void OnStart() override { Note("started"); }
  void OnUpdate() override {
    Note("updated");
    if (onUpdate) onUpdate();
  }
  void OnEndOfFrame() override { Note("ended"); }

  Story& story_;
};

TEST_F(Lifetime, AllAreCreatedBeforeAnyStartsAndDeletionWaitsForTheEndOfTheFrame) {
  Story story;
  Scene::Instance->Load([&](Node& stage) {
    auto& a = stage.Add<Witness>(story, "a");
    auto& b = stage.Add<Witness>(story, "b");
    stage.Add<Witness>(story, "idle").SetActive(false);
    a.onUpdate = [&b] { b.Destroy(); };
  });
  Frames();
  // b is destroyed in a's update, so it never updates, yet it is deleted only after a has ended
  // the frame. The inactive one is created but never starts.
  EXPECT_THAT(story, ElementsAre("a created", "b created", "idle created", "a started", "b started", "a updated",
                                 "a ended", "b deleted"));
  // A witness writes to story even when deleted, so none may outlive this local.
  Scene::Instance->Clear();
}

}  // namespace
