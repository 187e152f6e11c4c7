/*
 * Tests the list row that shows one season, by filling a real entry on the overlay canvas and
 * reading its widgets back. SetData is the way in: it stores the season that the labels, the state
 * marks, the selection and the click events then refer to, so a test calls it before it looks at
 * any of them. The seasons come from SeasonOf, which varies just the start and the duration.
 */
#include "progression/passes/creator/season_in_list.h"

#include "engine/ui/label.h"
#include "shell/canvases_controller.h"
#include "support/game_test.h"

namespace {

using SeasonPass::Content;
using SeasonPass::Creator::SeasonInList;

Content SeasonOf(int durationInHours, DateTime start) {
  Content season;
  season.Key = "7";
  season.Id = "season_spring";
  season.NameKey = "Season_Spring_Name";
  season.DurationInHours = durationInHours;
  season.Start = start;
  return season;
}

DateTime At(int year, int month, int day, int hour, int minute) {
  // From yields something that must be dereferenced, so the arguments have to form a real date.
  return *DateTime::From({.year = year, .month = month, .day = day, .hour = hour, .minute = minute});
}

class SeasonInListTest : public GameTest {
 protected:
  SeasonInList& entry = CanvasesController::Instance->overlayCanvas.Add<SeasonInList>(At::Top(700, kAuto));
};

TEST_F(SeasonInListTest, ShowsTheKeysAndWholeDaysAndEndsAtTheStartPlusTheDuration) {
  struct Case {
    int hours;
    const char* duration;
    const char* end;
  };
  // Days are cut, not rounded: 180 hours are 7.5 days and show as 7. The end still uses the full
  // hours, so 7 days and 12 hours after 09:05 is 21:05 on the 14th.
  for (const Case& c : {Case{180, "Duration: 7 days (180 hours)", "End (UTC): 14/03/2027 21:05"},
                        Case{23, "Duration: 0 days (23 hours)", "End (UTC): 08/03/2027 08:05"}}) {
    entry.SetData(SeasonOf(c.hours, At(2027, 3, 7, 9, 5)), false);
    EXPECT_EQ(entry._number.Text(), "7");
    EXPECT_EQ(entry._name.Text(), "Season_Spring_Name");
    EXPECT_EQ(entry._id.Text(), "season_spring");
    EXPECT_EQ(entry._duration.Text(), c.duration);
    EXPECT_EQ(entry._start.Text(), "Start (UTC): 07/03/2027 09:05");
    EXPECT_EQ(entry._end.Text(), c.end);
  }
}

TEST_F(SeasonInListTest, MarksWhetherTheSeasonRunsHasEndedOrIsNew) {
  const DateTime now = DateTime::UtcNow();
  struct Case {
    DateTime start;
    bool isNew, ongoing, ended;
  };
  // With 48 hours to run, a start 10 hours ago is ongoing, one 50 hours ago ended 2 hours ago, and
  // one 5 hours ahead is neither. The new mark follows the argument alone, so an ended season can
  // carry it too.
  for (const Case& c : {Case{now.AddHours(-10), false, true, false}, Case{now.AddHours(-50), true, false, true},
                        Case{now.AddHours(5), true, false, false}}) {
    entry.SetData(SeasonOf(48, c.start), c.isNew);
    EXPECT_EQ(entry._ongoing.IsActive(), c.ongoing);
    EXPECT_EQ(entry._ended.IsActive(), c.ended);
    EXPECT_EQ(entry._new.IsActive(), c.isNew);
  }
}

TEST_F(SeasonInListTest, OnlyItsOwnSeasonSelectsIt) {
  entry.SetData(SeasonOf(48, At(2027, 1, 1, 0, 0)), false);
  EXPECT_EQ(entry._panel.color, entry._defaultColor);
  entry.UpdateSelection(&entry.Season);
  EXPECT_EQ(entry._panel.color, entry._selectedColor);
  // A copy with another Key and Id stands for a different season, although its remaining fields
  // are equal.
  Content other = entry.Season;
  other.Key = "8";
  other.Id = "season_summer";
  entry.UpdateSelection(&other);
  EXPECT_EQ(entry._panel.color, entry._defaultColor);
  // Selected again first, so that the null selection has a mark to clear.
  entry.UpdateSelection(&entry.Season);
  entry.UpdateSelection(nullptr);
  EXPECT_EQ(entry._panel.color, entry._defaultColor);
}

TEST_F(SeasonInListTest, ItsButtonsTellWhoeverListensWhichEntryItIs) {
  Owner listener;
  std::vector<std::string> heard;
  entry.OnSelectClicked.Connect(
      listener, [&](const SeasonInList::ClickEvent& e) { heard.push_back("select " + e.entry.Season.Id); });
  entry.OnDeleteClicked.Connect(
      listener, [&](const SeasonInList::ClickEvent& e) { heard.push_back("delete " + e.entry.Season.Id); });
  entry.OnDuplicateClicked.Connect(
      listener, [&](const SeasonInList::ClickEvent& e) { heard.push_back("duplicate " + e.entry.Season.Id); });
  // The handlers were connected before the entry had this season; they read it through the event
  // at the click, so they report the data of that moment.
  entry.SetData(SeasonOf(48, At(2027, 1, 1, 0, 0)), false);
  Frames(2);
  // The taps run in another order than the connections above, so a button wired to the wrong event
  // would show in the list.
  for (const char* button : {"select", "duplicate", "delete"}) Tap(button);
  EXPECT_THAT(heard, testing::ElementsAre("select season_spring", "duplicate season_spring", "delete season_spring"));
}

}  // namespace
