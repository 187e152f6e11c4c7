/*
 * Shows the controller's seasons as a page of rows on the overlay canvas. OnUpdate compares the
 * list shown last with the controller's current one, and Fill rebuilds all the rows when they
 * differ, so nobody has to notify the page of a reload.
 */
#include "progression/passes/creator/season_list.h"

#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "progression/passes/creator/season_in_list.h"
#include "progression/passes/season_pass_controller.h"
#include "shell/canvases_controller.h"
#include "shell/theme.h"
#include "shell/widgets/localized_text.h"

namespace SeasonPass::Creator {

namespace {

// The page, with the title above the list.
Column& AddPage(Widget& group) {
  auto& page = group.Add<Image>(At::Fill(), "ui/page").Add<Column>(At::Fill(Theme::kMargin), Theme::kGap);
  page.Add<LocalizedText>(At::Size(kFill, 72), "Season_Creator_Title_Key", Theme::kTitle);
  return page;
}

}  // namespace

SeasonList::SeasonList()
    : list_(AddPage(*this).Add<ScrollView>(At::Size(kFill, kFill).Named("list"), ScrollView::Direction::Vertical,
                                           Theme::kGap)) {
  blocksPointer = true;
}

void SeasonList::OnUpdate() {
  // The lists hold shared pointers and compare by address, so a reload that made new objects
  // counts as a change even if the contents are equal. isFilled_ lets the first fill through when
  // both lists are empty.
  if (!Controller::SeasonsDataLoaded || (isFilled_ && shown_ == Controller::Seasons)) return;
  Fill();
}

void SeasonList::Fill() {
  Stack& content = list_.Content();
  content.DestroyChildren();
  shown_ = Controller::Seasons;
  isFilled_ = true;
  // The row gets a copy of the season, so editing it leaves the controller's shared one untouched.
  for (const auto& season : shown_)
    content.Add<SeasonInList>(At::Size(kFill, SeasonInList::kHeight)).SetData(*season, false);
  if (shown_.empty())
    content.Add<LocalizedText>(At::Size(kFill, 60).Named("none"), "Season_Creator_None_Key", Theme::kMessage);
}

}  // namespace SeasonPass::Creator

void AddSeasonCreator(Node&) {
  CanvasesController::Instance->overlayCanvas.Add<SeasonPass::Creator::SeasonList>(At::Fill().Named("seasons"));
}
