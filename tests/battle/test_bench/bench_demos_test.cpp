/*
 * Drives two small demo components with pointer and key events and reads back what they changed.
 * One fixture builds both scenes on the canvas: a pressable area with two collect pools and an
 * animator, and a body with its own animator and the monster component. The tests send input
 * through the fixture's helpers, then compare the idle counts of the pools, or the playing state
 * and the flags that are on.
 */
#include <gtest/gtest.h>

#include "battle/test_bench/t_animation_monster.h"
#include "battle/test_bench/triger.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "shell/currency/coin_collect.h"
#include "support/widget_test.h"

namespace {

// Must hold two presses' worth of either kind, because the first test expects 2 * kCoins to have
// left the pool. At twenty coins a press that takes all 40.
constexpr int kPool = 40;

// An area with the collect effects and a "Collect" animation, and a monster whose states are told apart by name.
class BenchDemosTest : public WidgetTest {
 protected:
  // The members below are built before this body runs, so both animators exist here. The monster's
  // clips loop, so a state keeps playing however many frames a test runs, while the collect clip
  // ends by itself.
  BenchDemosTest() {
    area.blocksPointer = true;
    areaAnimation.AddClip(Triger::kCollectTrigger, 0.5f);
    for (const char* state : {"Idle", "Attack", "Hit", "Die", "Walk"}) monsterAnimation.AddClip(state, 0.5f).Loop();
    Frames();
  }

  void Hold(Key key) { Send({.kind = InputEvent::Kind::Key, .key = key}); }
  void Up(Key key) { Send({.kind = InputEvent::Kind::KeyUp, .key = key}); }

  // Gives the first listed state that is playing, or an empty string when none is, so a comparison
  // with a state's name also fails on an animator that stands still.
  std::string Playing() const {
    for (const char* state : {"Idle", "Attack", "Hit", "Die", "Walk"}) {
      if (monsterAnimation.IsPlaying(state)) return state;
    }
    return "";
  }

  ::testing::AssertionResult FlagsAre(const std::string& flags) const {
    if (monster.FlagsOn() == flags) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the flags on are \"" << monster.FlagsOn() << "\"";
  }

  // The order of these members matters: they are initialised from top to bottom, and the later
  // ones are added or attached to a widget declared above them.
  Image& area = canvas.Add<Image>(At::Box(100, 100, 300, 300));
  CoinCollect& coins = area.Add<CoinCollect>(At::Center(1, 1), Vec2(250, 0), kPool);
  AmeCollect& crystals = area.Add<AmeCollect>(At::Center(1, 1), Vec2(350, 0), kPool);
  Animator& areaAnimation = area.Attach<Animator>();
  Triger& trigger = area.Attach<Triger>();

  Widget& body = canvas.Add<Widget>(At::Box(500, 100, 100, 100));
  Animator& monsterAnimation = body.Attach<Animator>();
  TAnimation_Monster& monster = body.Attach<TAnimation_Monster>();
};

TEST_F(BenchDemosTest, EachPressOnTheAreaFliesTwentyCoinsAndTenCrystalsAndPlaysTheCollectAnimation) {
  // The area runs from 100 to 400 on both axes, so this point is 20 units from two of its edges.
  // The press need not hit the middle.
  Tap(Vec2(120, 380));
  EXPECT_EQ(coins.IdleCount(), kPool - Triger::kCoins);
  EXPECT_EQ(crystals.IdleCount(), kPool - Triger::kCrystals);
  EXPECT_TRUE(areaAnimation.IsPlaying(Triger::kCollectTrigger));

  Tap(area);
  EXPECT_EQ(coins.IdleCount(), kPool - 2 * Triger::kCoins);
  EXPECT_EQ(crystals.IdleCount(), kPool - 2 * Triger::kCrystals);
}

TEST_F(BenchDemosTest, APressBesideTheAreaOrOnWhatCoversItCollectsNothing) {
  Tap(Vec2(450, 150));
  // The cover has the area's own box and comes later on the canvas. As it blocks the pointer, the
  // tap aimed at the area ends on it.
  canvas.Add<ColorBox>(At::Box(100, 100, 300, 300), Color::White()).blocksPointer = true;
  Frames();
  Tap(area);
  EXPECT_EQ(coins.IdleCount(), kPool);
  EXPECT_EQ(crystals.IdleCount(), kPool);
  EXPECT_FALSE(areaAnimation.IsPlaying(Triger::kCollectTrigger));
}

TEST_F(BenchDemosTest, TheMonsterIdlesUntilAKeyIsHeldAndThenPlaysThatKeysState) {
  EXPECT_TRUE(FlagsAre("isIdle"));
  EXPECT_EQ(Playing(), "Idle");

  const std::pair<Key, const char*> states[] = {{Key::A, "Attack"}, {Key::S, "Hit"}, {Key::D, "Die"}, {Key::F, "Walk"}};
  for (const auto& [key, state] : states) {
    Hold(key);
    EXPECT_EQ(Playing(), state);
    EXPECT_TRUE(FlagsAre(std::string("is") + state));
    Up(key);
    EXPECT_EQ(Playing(), "Idle");
    EXPECT_TRUE(FlagsAre("isIdle"));
  }
}

TEST_F(BenchDemosTest, TheFirstHeldKeyOfASDFWinsAndAFlagOnceSetStaysUntilTheMonsterIdles) {
  Hold(Key::F);
  Hold(Key::S);
  EXPECT_EQ(Playing(), "Hit");
  // Attack comes before hit, whichever went down first.
  Hold(Key::A);
  EXPECT_EQ(Playing(), "Attack");
  // The flags are listed in the order of the keys A, S, D, F, although they went down as F, S, A.
  EXPECT_TRUE(FlagsAre("isAttack, isHit, isWalk"));
  // Hit is still on, so letting go of A changes nothing.
  Up(Key::A);
  EXPECT_EQ(Playing(), "Attack");
  Up(Key::S);
  Up(Key::F);
  EXPECT_TRUE(FlagsAre("isIdle"));
  EXPECT_EQ(Playing(), "Idle");
}

}  // namespace
