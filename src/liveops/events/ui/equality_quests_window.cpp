/*
 * Lists the quests of the event selected on the equality screen, reading them from the player's
 * entry and drawing them in a pool of reusable rows. UpdateUI rebuilds the whole list: it stops
 * any closing animation, sorts a copy of the quests, hands them to the rows and scrolls to the
 * top. While rewards are collected the rows call back through the owner methods, and a counter of
 * rows still closing decides when the spare room at the end of the list is released.
 */
#include "liveops/events/ui/equality_quests_window.h"

#include <algorithm>

#include "engine/ui/scroll_view.h"
#include "gamedata/player_data.h"
#include "liveops/events/event_current.h"
#include "liveops/events/player_equality_events.h"
#include "liveops/events/ui/equality_event_screen.h"
#include "progression/quests/quests_database.h"
#include "shell/popup_manager.h"

namespace {

constexpr float kWindowWidth = 680;
constexpr float kListGap = 12;
// Exactly four rows and the three gaps between them, so no row is cut off when the list is at the
// top.
constexpr float kListHeight = 4 * QuestPanel::kHeight + 3 * kListGap;

PlayerEqualityEvents::EventData* SelectedEntry() {
  const auto& event = EqualityEventScreen::SelectedEvent;
  return event != nullptr ? PlayerData::Equality->GetEventData(*event) : nullptr;
}

}  // namespace

void PopupManager::ShowEqualityQuests() { ShowWindow(WindowIn<EqualityQuestsWindow>(Slot::equality_quests)); }

EqualityQuestsWindow::EqualityQuestsWindow()
    : PopupWindow({.captionKey = "Equality_Quests_Caption_Key", .width = kWindowWidth}) {
  Body().Add<LocalizedText>(At::Size(kFill, 40).Named("hint"), "Equality_Quests_Hint_Key", Theme::kLabel.Sized(22));
  questsScroll =
      &Body().Add<ScrollView>(At::Size(kFill, kListHeight).Named("list"), ScrollView::Direction::Vertical, kListGap);
  emptyHint_ = &questsScroll->Content().Add<LocalizedText>(
      At::Size(kFill, 120).Named("all_done"), "Quests_All_Done_Key", Theme::kMessage.Colored(Theme::kLabelColor));
  collectedSpace_ = &questsScroll->Content().Add(At::Size(kFill, 0));
  QuestPanel::ReleaseCollectedSpace(*collectedSpace_);
}

// A cloud load has replaced the quests, so the rows on show belong to nobody.
void EqualityQuestsWindow::OnStart() {
  PlayerData::OnDataLoaded.Connect(*this, [this] {
    if (IsOpened()) UpdateUI();
  });
}

void EqualityQuestsWindow::Show(Action showCallback, Action hideCallback) {
  PopupWindow::Show(std::move(showCallback), std::move(hideCallback));
  UpdateUI();
  questsBeignCollected = 0;
}

// One row per quest of the equality list; an entry never has more.
void EqualityQuestsWindow::MakeRows() {
  Widget& list = questsScroll->Content();
  const int rowsNeeded = static_cast<int>(Quests::Database::EqualityQuests.size());
  // The pool grows and never shrinks. Rows made earlier are reused by UpdateUI, and new ones stay
  // hidden until it gives them a quest.
  while (std::ssize(questPanelsPrefs) < rowsNeeded) {
    const std::string name = fmt::format("quest_{}", questPanelsPrefs.size());
    questPanelsPrefs.push_back(&list.Add<QuestPanel>(At::Size(kFill, QuestPanel::kHeight).Named(name)));
    questPanelsPrefs.back()->SetActive(false);
  }
}

void EqualityQuestsWindow::UpdateUI() {
  if (EqualityEventScreen::SelectedEvent == nullptr) return;
  MakeRows();
  // The closing routine works on questPanels, so it must be stopped before that list is cleared
  // and its rows are handed out again.
  gridUpdating.Stop();
  questsBeignCollected = 0;
  questPanels.clear();
  const PlayerEqualityEvents::EventData* entry = SelectedEntry();
  Quests::ProgressList sorted = entry != nullptr ? entry->CurrentQuests : Quests::ProgressList();
  // Rewards that wait come first, the last of them on top.
  std::ranges::stable_sort(sorted, std::greater(), &Quests::Progress::CanTakeReward);
  // Each quest needs a row of its own, so a longer list is cut to the size of the pool.
  if (std::ssize(sorted) > std::ssize(questPanelsPrefs)) sorted.resize(questPanelsPrefs.size());

  for (int i = 0; i < std::ssize(questPanelsPrefs); ++i) {
    QuestPanel& row = *questPanelsPrefs[i];
    row.IsActiveRow = false;
    // A reused row may still be sliding out. Its animation is stopped before the position is
    // reset, or it would carry the row away again.
    Tween::StopAll(row);
    row.SetLocalPosition({});
    // A taken quest keeps its place in the sorted list but hides its row: with the second of three
    // taken, rows 0 and 2 show and row 1 does not.
    const bool shows = i < std::ssize(sorted) && !sorted[i]->IsRewardTaken();
    row.SetActive(shows);
    if (!shows) continue;
    row.SetData(sorted[i], *this);
    QuestPanel::PlaceRow(questPanels, row);
  }
  int place = 0;
  for (QuestPanel* row : questPanels) row->SetSiblingIndex(place++);
  CalculateLayoutHeight();
  Start(ScrollToTop());
}

// The list is as tall as its rows that are still active: the room kept for collected rows goes, and with no row left
// the hint shows.
void EqualityQuestsWindow::CalculateLayoutHeight() {
  QuestPanel::ReleaseCollectedSpace(*collectedSpace_);
  // With no rows at all none_of is true as well, so an empty list shows the hint.
  const bool none = std::ranges::none_of(questPanels, &QuestPanel::IsActiveRow);
  emptyHint_->SetActive(none);
  emptyHint_->BringToFront();
  collectedSpace_->BringToFront();
}

Routine EqualityQuestsWindow::ScrollToTop() {
  co_await NextFrame();
  questsScroll->SetOffset(0);
}

void EqualityQuestsWindow::OnRowCollecting() { ++questsBeignCollected; }

// Other rows may have moved on: a collected quest counts for the event's all-quests quest.
void EqualityQuestsWindow::OnQuestRewardCollected() {
  for (QuestPanel* row : questPanels) {
    if (row->IsActiveRow) row->UpdateUI();
  }
}

void EqualityQuestsWindow::StartGridUpdating() {
  // A stopped routine never reaches its own decrement in UpdateGrid, so it is made up for here.
  // Two rows collected in quick succession raise the count to 2, the restart lowers it to 1, and
  // the end of the second run brings it to 0.
  if (gridUpdating.IsRunning()) {
    gridUpdating.Stop();
    --questsBeignCollected;
  }
  gridUpdating = Start(UpdateGrid());
}

Routine EqualityQuestsWindow::UpdateGrid() {
  co_await QuestPanel::CloseCollectedRows(&questPanels, collectedSpace_, kListGap);
  // The spare room is released when the last collecting row is done; doing it sooner would shorten
  // the list under rows that are still moving.
  if (--questsBeignCollected <= 0) {
    questsBeignCollected = 0;
    CalculateLayoutHeight();
  }
}
