/*
 * Builds the desk pages' scrolling list and their pop-up window. The list puts a column of rows
 * inside a scroll view, set in from the edge of the well. The window is a dimmer with a panel over
 * it and starts hidden; `Open` shows it in front of its siblings, while `Close`, reached from the
 * close button or the keyboard form, hides it and tells `OnClosed`.
 */
#include "shell/widgets/desk/desk_list.h"

#include "engine/ui/keyboard_focus.h"
#include "engine/ui/scroll_view.h"
#include "shell/theme.h"
#include "shell/widgets/buttons.h"
#include "shell/widgets/desk/desk_style.h"
#include "shell/widgets/localized_text.h"

namespace {

constexpr float kWellInset = 8;
constexpr float kWindowMargin = 24;
constexpr float kCloseSize = 64;

}  // namespace

DeskList::DeskList()
    : Image("ui/well"),
      scroll_(Add<ScrollView>(At::Fill({kWellInset}).Named("scroll"), ScrollView::Direction::Vertical)),
      rows_(scroll_.Content().Add<Column>(At::Size(kFill, kAuto), Desk::kGap)) {
  clipsChildren = true;
}

void DeskList::ScrollToTop() { scroll_.SetOffset(0); }

void DeskList::ScrollToBottom() { scroll_.SetOffset(scroll_.MaxOffset()); }

// `panel_` must stay declared before `actions_` and `body_`, since both are added to it while the
// members are initialized.
DeskWindow::DeskWindow(std::string_view titleKey)
    : panel_(Add<Image>(At::Fill({kWindowMargin, Desk::kTitleHeight, kWindowMargin, kWindowMargin}).Named("panel"),
                        "ui/panel")),
      actions_(panel_.Add<Row>(At::TopRight(kAuto, kCloseSize), Desk::kGap, Align::End)),
      body_(panel_.Add<Column>(At::Fill({0, kCloseSize + Desk::kGap, 0, 0}), Desk::kGap)) {
  SetDefaultPlace(At::Fill());
  Attach<KeyboardForm>(Theme::kFocusRing, [this] { Close(); });
  // The page behind stays in sight, dimmed, and out of reach.
  auto& dim = Add<ColorBox>(At::Fill(), Theme::kDim.WithAlpha(0.8f));
  dim.blocksPointer = true;
  // The dimmer is added after the panel, so it has to go to the back, or it would cover the panel
  // and take its presses.
  dim.SetSiblingIndex(0);
  panel_.blocksPointer = true;
  panel_.SetPadding({Desk::kSectionPadding});
  panel_.Add<LocalizedText>(At::TopLeft(kAuto, kCloseSize).Named("title"), titleKey, Desk::kSectionTitle);
  actions_.Add<IconButton>(At::Size(kCloseSize, kCloseSize).Named("close"), Theme::kCloseButton, "icons/close")
      .OnClick.Connect(*this, &DeskWindow::Close);
  SetActive(false);
}

void DeskWindow::SetPanelHeight(float height) {
  // This replaces the whole place, so the name has to be given again.
  panel_.SetPlace(At::Top(kFill, height).Offset(0, Desk::kTitleHeight).Margin({kWindowMargin, 0}).Named("panel"));
}

void DeskWindow::Open() {
  SetActive(true);
  BringToFront();
}

void DeskWindow::Close() {
  // Closing a window that is already closed raises nothing, so listeners hear of each closing
  // once.
  if (!IsActive()) return;
  SetActive(false);
  OnClosed.Raise();
}
