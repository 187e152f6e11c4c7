/*
 * Tests that the list of seasons marks the one selected and keeps that mark when the seasons are
 * replaced. Show puts seasons into the static state of the controller and lets frames pass for the
 * list to rebuild from it. Entries and Marks then walk the node tree afresh, since rows found
 * before a rebuild may be gone.
 */
#include "progression/passes/creator/season_list.h"

#include "progression/passes/creator/season_in_list.h"
#include "progression/passes/season_pass_controller.h"
#include "shell/canvases_controller.h"
#include "support/game_test.h"

namespace {

using SeasonPass::Content;
using SeasonPass::Controller;
using SeasonPass::Creator::SeasonInList;
using SeasonPass::Creator::SeasonList;

std::shared_ptr<const Content> SeasonNamed(const std::string& key) {
  Content season;
  season.Key = key;
  season.Id = "season_" + key;
  season.NameKey = "Season_Bloom_Name";
  season.DurationInHours = 48;
  season.Start = DateTime::UtcNow();
  return std::make_shared<const Content>(std::move(season));
}

// Walks depth first in child order, so an index into the result is the row's place among its
// siblings. It does not look inside an entry once it has found one.
void Collect(Node& node, std::vector<SeasonInList*>& entries) {
  if (auto* const entry = dynamic_cast<SeasonInList*>(&node)) return entries.push_back(entry);
  for (Node* child : node.Children()) Collect(*child, entries);
}

class SeasonListTest : public GameTest {
 protected:
  void Show(std::vector<std::shared_ptr<const Content>> seasons) {
    Wait(1);  // The game's own reading of the seasons is over by then.
    Controller::Seasons = std::move(seasons);
    // Set after the seasons are in place, so that the flag announces the new list and not the old
    // one.
    Controller::SeasonsDataLoaded = true;
    Frames(2);
  }

  std::vector<SeasonInList*> Entries() {
    std::vector<SeasonInList*> entries;
    Collect(list, entries);
    return entries;
  }

  std::vector<bool> Marks() {
    std::vector<bool> marks;
    // The mark is judged by what the panel shows, its colour, and not by a stored selection.
    for (const SeasonInList* entry : Entries()) marks.push_back(entry->_panel.color == entry->_selectedColor);
    return marks;
  }

  SeasonList& list = CanvasesController::Instance->overlayCanvas.Add<SeasonList>(At::Fill());
};

TEST_F(SeasonListTest, TheSelectButtonMarksThatSeasonAloneAlsoAfterTheListIsReadAgain) {
  Show({SeasonNamed("1"), SeasonNamed("2"), SeasonNamed("3")});
  ASSERT_EQ(Marks(), (std::vector{false, false, false}));
  Entries()[1]->Select();
  EXPECT_EQ(Marks(), (std::vector{false, true, false}));
  Entries()[2]->Select();
  EXPECT_EQ(Marks(), (std::vector{false, false, true}));

  // Read anew, with a season fewer in front: the mark follows the season, not the row.
  Show({SeasonNamed("2"), SeasonNamed("3")});
  EXPECT_EQ(Marks(), (std::vector{false, true}));
  // Season 3 was selected and is no longer in the list, so the mark must not pass to the row that
  // remains.
  Show({SeasonNamed("1")});
  EXPECT_EQ(Marks(), (std::vector{false}));
}

}  // namespace
