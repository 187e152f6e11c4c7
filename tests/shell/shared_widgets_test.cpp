/*
 * Tests the reusable widgets one by one on a bare canvas, with time moved on by waits and frames
 * instead of a real clock. Many of the cases give a second order while the first is still running,
 * or change a widget while it is inactive, and check that the last order wins. Others pin down the
 * limits: empty maxima, unknown states, text limits and locked input.
 */
#include "core/log.h"
#include "shell/widgets/advanced_scroll_rect.h"
#include "shell/widgets/desk/field_row.h"
#include "shell/widgets/highlights/text_animation_highlight.h"
#include "shell/widgets/highlights/text_particle_highlight.h"
#include "shell/widgets/panels/number_panel.h"
#include "shell/widgets/panels/slide_panel.h"
#include "shell/widgets/panels/timer_panel.h"
#include "shell/widgets/progress/positionary_progress.h"
#include "shell/widgets/progress/smooth_progress_fill.h"
#include "shell/widgets/scroll_rect_without_dragging.h"
#include "shell/widgets/tabs/dynamic_horizontal_menu.h"
#include "shell/widgets/tabs/sub_menu_panel.h"
#include "support/widget_test.h"

namespace {

using SharedWidgetsTest = WidgetTest;
using testing::ElementsAre;

TEST_F(SharedWidgetsTest, ABarFillsFromItsEdgeAndNothingOfNothingIsEmpty) {
  auto& bar = canvas.Add<SlicedFiller>(At::Box(0, 0, 200, 32), "ui/bar_fill_red", SlicedFiller::Direction::LEFT);
  // The bar is 200 wide and fills from its right edge, so 1 of 4 gives a width of 50 starting at
  // 150. Values outside the range are clamped, something of nothing is full, and nothing of
  // nothing is empty instead of a division by zero.
  const std::tuple<float, float, float> cases[] = {{1, 4, 50}, {9, 4, 200}, {-1, 4, 0}, {5, 0, 200}, {0, 0, 0}};
  for (const auto& [current, max, width] : cases) {
    bar.SetFillAmount(current, max);
    EXPECT_EQ(bar.filledRect.CanvasRect(), Box(200 - width, 0, width, 32)) << current << " of " << max;
  }
}

TEST_F(SharedWidgetsTest, AProgressRollsInTenStepsUnlessInstantOrInactive) {
  auto& bar = canvas.Add<SmoothProgressFill>(At::Size(260, 32));
  bar.SetProgress(100, 100, false, true);
  bar.SetProgress(75, 100);
  // Just before a second has passed the number is still on its way; 0.1 s later it has reached the
  // target.
  Wait(0.95f);
  EXPECT_EQ(bar._progress.Text(), "80/100");
  Wait(0.1f);
  EXPECT_EQ(bar._progress.Text(), "75/100");
  EXPECT_NEAR(bar._filler.FillValue(), 0.75f, 1e-5f);

  bar.SetProgress(10, 100);
  // The instant order comes while the bar is rolling towards 10. The wait is longer than a whole
  // roll, so a roll that had not been stopped would have overwritten 1.500 by then.
  bar.SetProgress(1500, 3000, true, true);
  Wait(1.1f);
  EXPECT_EQ(bar._progress.Text(), "1.500/3.000");
  EXPECT_EQ(bar._filler.FillValue(), 0.5f);

  // An inactive bar gets no time to roll in, so the value must be there right after the call, with
  // no wait in between.
  bar.SetActive(false);
  bar.SetProgress(0, 0);
  EXPECT_EQ(bar._progress.Text(), "0/0");
  EXPECT_EQ(bar._filler.FillValue(), 0);
}

TEST_F(SharedWidgetsTest, AMarkerAndAPanelEndWhereTheirLastOrderSendsThem) {
  Widget& marker = canvas.Add(At::Center());
  auto& progress = marker.Attach<PositionaryProgress>(Vec2(0, 10), Vec2(0, 110));
  auto& panel = canvas.Add<SlidePanel>(At::Bottom(100, 100), Vec2(0, 200));
  progress.SetProgress(0.5f, 2);
  // The second order replaces a slower one that would still be moving after 0.6 s. Its 7 is
  // clamped to 1, which puts the marker on its end point of 110.
  progress.SetProgress(7, 0.25f);
  Wait(0.6f);
  EXPECT_EQ(marker.LocalPosition(), Vec2(0, 110));
  EXPECT_EQ(panel.LocalPosition(), Vec2(0, 200));

  panel.SetShownScale({2, 2});
  // The scale is set before the block and takes effect; the position is set after it and is
  // ignored, so the panel ends at the origin and not at (50, 50).
  panel.SetChangesBlock(true);
  panel.SetShownPosition({50, 50});
  panel.Show(0);
  Wait(0.5f);
  EXPECT_GT(panel.LocalPosition().y, 0);
  Wait(0.1f);
  EXPECT_EQ(panel.LocalPosition(), Vec2());
  EXPECT_EQ(panel.LocalScale(), Vec2(2));
}

// A text read from the database may be longer than one could type; the form hands on no more than its limit.
TEST_F(SharedWidgetsTest, AFormReadsATextWithinItsLimitInWholeCharacters) {
  // The limit counts characters and not bytes: "Grö" is three characters but four bytes in UTF-8.
  // The input itself keeps the full text and only reading it through the form cuts it, while a
  // limit of 0 means none.
  TextInput& input = canvas.Add<FieldRow>(At::Size(600, 64), "Gifts_Caption_Key").AddText("caption", 3);
  input.SetText("Größe");
  EXPECT_EQ(input.Text(), "Größe");
  EXPECT_EQ(TextIn(input), "Grö");
  input.characterLimit = 0;
  EXPECT_EQ(TextIn(input), "Größe");
}

TEST_F(SharedWidgetsTest, ABadgeShowsOnlyAboveZero) {
  // This badge never gets a number, and must go inactive by itself once frames have run.
  auto& unset = canvas.Add<NumberPanel>(At::TopRight());
  auto& badge = canvas.Add<NumberPanel>(At::TopRight());
  badge.SetNumber(12);
  Frames();
  EXPECT_TRUE(badge.IsActive() && !unset.IsActive());
  badge.SetNumber(0);
  EXPECT_FALSE(badge.IsActive());
}

TEST_F(SharedWidgetsTest, ATimerEndsOnceUnlessItIsReset) {
  auto& timer = canvas.Add<TimerPanel>(At::Center(), TimerPanelSetup{.deactivateOnHide = true});
  int ends = 0;
  timer.OnTimerEnd.Connect(root, [&] { ++ends; });
  EXPECT_FALSE(timer.IsActive());
  timer.SetTimer(1);
  // The remaining time is rounded up, so 0.05 s before the end it still shows one second and
  // reaches zero only when the timer ends.
  Wait(0.95f);
  EXPECT_EQ(timer.txt.Text(), "00:00:01");
  Wait(0.1f);
  EXPECT_EQ(timer.txt.Text(), "00:00:00");
  EXPECT_FALSE(timer.IsActive());

  timer.SetTimer(1);
  // The reset cancels the countdown. Showing the panel afterwards must not start it again, so the
  // count of ends stays at 1 from the first run.
  timer.ResetTimer();
  timer.Show();
  Wait(3);
  EXPECT_EQ(ends, 1);
}

// A craft of hours must not end minutes late because each second lost a piece of a frame.
TEST_F(SharedWidgetsTest, ALongTimerKeepsPaceWithTheClock) {
  auto& timer = canvas.Add<TimerPanel>(At::Center());
  int ends = 0;
  timer.OnTimerEnd.Connect(root, [&] { ++ends; });
  timer.SetTimer(600);
  // Half a second is left here, and the next wait goes only 0.1 s past the end, so a timer that
  // lost a little on each second would fail.
  Wait(599.5f);
  EXPECT_EQ(timer.txt.Text(), "00:00:01");
  Wait(0.6f);
  EXPECT_EQ(ends, 1);
}

TEST_F(SharedWidgetsTest, ATabStripRaisesEachChangeAndRefusesAnUnknownState) {
  auto& strip = canvas.Add<SubMenuPanel>(At::Top(kFill));
  strip.AddTab("icons/cards", "First");
  Widget& second = strip.AddTab("icons/star", "Second");
  std::vector<int> heard;
  strip.OnStateChanged.Connect(root, [&](int state) { heard.push_back(state); });
  Tap(second);
  // A tap on the tab that is already selected raises nothing, so 1 is heard once. The 0 before it
  // is the strip announcing its first state, which happens after the handler was connected.
  Tap(second);

  // The capture has to exist before the call whose error it should hold. The refused state changes
  // nothing and is not raised.
  const LogCapture log;
  strip.SetState(2);
  EXPECT_THAT(log.errors, ElementsAre(testing::HasSubstr("No such state sprite for State: 2. ")));
  EXPECT_THAT(heard, ElementsAre(0, 1));
  EXPECT_EQ(strip.State(), 1);
}

// A lock that holds the whole strip greys the other tabs, but the selected one still shows where the player is.
TEST_F(SharedWidgetsTest, ALockedTabStripKeepsItsSelectedTabInColour) {
  auto& strip = canvas.Add<SubMenuPanel>(At::Top(kFill));
  TextButton& first = strip.AddTab("icons/cards", "First");
  TextButton& second = strip.AddTab("icons/star", "Second");
  // Lets the strip settle on its first tab before the lock is put on.
  Frames();
  for (TextButton* tab : {&first, &second}) tab->SetInteractable(false);
  EXPECT_FALSE(first.LooksIdle());
  EXPECT_TRUE(second.LooksIdle());
  // The lock stops taps but not a change made in code, and the grey moves to the tab that was
  // left.
  strip.SetState(1);
  EXPECT_TRUE(first.LooksIdle());
  EXPECT_FALSE(second.LooksIdle());
}

TEST_F(SharedWidgetsTest, AMenuTabTurnsBackFromWhereItIs) {
  auto& menu = canvas.Add<DynamicHorizontalMenu>(At::Top(608));
  DynamicMenuTab& first = menu.AddTab("icons/cards", "First");
  DynamicMenuTab& second = menu.AddTab("icons/star", "Second");
  menu.SelectItem(0, true);
  Tap(second);
  // Two frames are enough to start the first tab shrinking but not to finish it.
  Frames(2);
  const float midway = first.Size().x;
  EXPECT_LT(midway, 400);
  menu.SelectItem(0);
  // Turning back must not make the width jump; it goes on from where it was and then grows to 400
  // again.
  EXPECT_EQ(first.Size().x, midway);
  Wait(0.5f);
  EXPECT_EQ(std::pair(first.Size().x, first.caption.color.a), std::pair(400.0f, 1.0f));

  // There are only two tabs, so index 2 selects neither, and the first takes its unselected width
  // with its caption faded out.
  menu.SelectItem(2, true);
  EXPECT_EQ(std::pair(first.Size().x, first.caption.color.a), std::pair(300.0f, 0.0f));
}

TEST_F(SharedWidgetsTest, HighlightsFollowTheirSwitchAcrossDeactivation) {
  Label& text = canvas.Add<Label>(At::Center(), "Rowan", Theme::kHeading);
  auto& shimmer = text.Attach<TextAnimationHighlight>(text);
  auto& sparkles = text.Attach<TextParticleHighlight>(text);
  // The text was just created, so the particles among its children come from the highlight
  // attached above.
  const Particles& particles = *text.FindInChildren<Particles>();
  text.SetActive(false);
  shimmer.SetHighlight(true);
  sparkles.SetHighlight(true);
  // Activation alone does not start the particles; the switch that was set while the text was
  // inactive takes effect with the next frame.
  text.SetActive(true);
  EXPECT_FALSE(particles.IsPlaying());
  Frames();
  EXPECT_TRUE(particles.IsPlaying());
  EXPECT_NE(text.color, Color::White());

  sparkles.SetHighlight(true);
  sparkles.SetHighlight(false);
  Wait(2);
  EXPECT_FALSE(particles.IsPlaying());
  text.SetActive(false);
  // No frame runs for an inactive text, so switching the shimmer off has to restore the colour at
  // once.
  shimmer.SetHighlight(false);
  EXPECT_EQ(text.color, Color::White());
}

TEST_F(SharedWidgetsTest, GatedListsIgnoreTheDrag) {
  auto& page = canvas.Add<AdvancedScrollRect>(At::Box(0, 0, 300, 500));
  auto& fixed = canvas.Add<ScrollRectWithoutDragging>(At::Box(300, 0, 300, 500));
  page.Content().Add(At::Size(kFill, 2000));
  fixed.Content().Add(At::Size(kFill, 2000));
  Press({100, 400});
  Move({100, 350});
  // Once this static flag is set the page stops following the pointer: the first move scrolled it
  // by 400 - 350 = 50, and the next 250 add nothing.
  AdvancedScrollRect::DeadzonePassed = true;
  Move({100, 100});
  EXPECT_EQ(page.Offset(), 50);
  // The content is 2000 high in a view of 500, so there is room to scroll and only the widget's
  // refusal keeps the offset at 0.
  Drag({400, 400}, {400, 100});
  EXPECT_EQ(fixed.Offset(), 0);
}

}  // namespace
