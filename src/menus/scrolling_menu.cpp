/*
 * Moves one strip that holds all the pages, and keeps the bottom bar in step with it. OnUpdate
 * turns the pointer into a swipe that begins, is followed and ends; tabs and finished swipes both
 * go through ScrollToMenu, which picks the page and starts the slide. Slide then brings the strip
 * to that page over the next frames. The strip's position is set through MoveStripTo, which also
 * enables the pages in view and disables the rest. The tabs, buttons and pages share one index,
 * the value of Page.
 */
#include "menus/scrolling_menu.h"

#include "core/reset_each_run.h"
#include "core/time.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "menus/tutorial/tutorial_controller.h"
#include "shell/pages/endless_background.h"
#include "shell/popup_manager.h"
#include "shell/ui_controller.h"

namespace {

constexpr int kStartPage = ScrollingMenu::kFight;
constexpr float kPageWidth = Canvas::kSize.x;
// In pixels.
constexpr float kDeadZone = 75;
// A swipe has to travel more than 150 to turn the page. One of 100 drags the strip by 25 and then
// lets it slide back.
constexpr float kFlipDistance = 2 * kDeadZone;
// Each slide step covers only a share of the remaining way, so the strip would creep on for long
// without a distance at which it counts as arrived.
constexpr float kCloseEnough = 0.2f;
// The share of the way that is left which a slide covers in a second.
constexpr float kSlideRate = 7;
constexpr float kHighlighterTime = 0.6f;

struct Tab {
  const char* name;
  const char* icon;
  const char* captionKey;
  void (ScrollingMenu::*open)();
};

// The order must match Page: the buttons are built from this table and then looked up as
// buttons_[kFight] and the like, and pages take their names from it.
constexpr Tab kTabs[] = {
    {"shop", "icons/tab_shop", "Tab_Shop_Key", &ScrollingMenu::OpenShopMenu},
    {"cards", "icons/tab_cards", "Tab_Cards_Key", &ScrollingMenu::OpenCardsMenu},
    {"fight", "icons/tab_fight", "Tab_Fight_Key", &ScrollingMenu::OpenFightMenu},
    {"runes", "icons/tab_runes", "Tab_Runes_Key", &ScrollingMenu::OpenRunesMenu},
    {"events", "icons/tab_events", "Tab_Events_Key", &ScrollingMenu::OpenEventsMenu},
};

const ResetEachRun reset(ScrollingMenu::CanScroll, ScrollingMenu::IsScrolling);

// Where the strip stands when it shows that page.
float StripXOf(int page) { return -kPageWidth * static_cast<float>(page); }

}  // namespace

ScrollingMenu::ScrollingMenu() : _content(Add(At::Fill())) {
  blocksPointer = true;
  Add<EndlessBackground>(At::Fill()).SetSiblingIndex(0);
  BuildBottomBar();
}

void ScrollingMenu::BuildBottomBar() {
  auto& bar = Add<Image>(At::Bottom(kFill, Theme::kTabBarHeight), "ui/bottom_bar");
  bar.blocksPointer = true;
  // Each divider is 3 wide, so taking 3 off the gap sets them exactly one tab's width apart.
  auto& dividers = bar.Add<Row>(At::Fill(), kPageWidth / std::size(kTabs) - 3);
  for (std::size_t i = 1; i < std::size(kTabs); ++i) {
    dividers.Add<ColorBox>(At::Size(3, 78).Offset(0, 4), Theme::kInk.WithAlpha(0.5f));
  }
  _highlighter = &bar.Add<Image>(At::Top(164, 170).Offset(0, -16), Theme::kSelectButton);
  _highlighter->Add<Image>(At::Top(150, 150).Offset(0, -20), "fx/glow", Color::White().WithAlpha(0.4f));

  auto& row = bar.Add<Row>(At::Fill());
  for (const Tab& tab : kTabs) {
    const Place place = At::Size(kFill, kFill).Named(fmt::format("tab_{}", tab.name));
    buttons_.push_back(&row.Add<ScrollingMenuButton>(place, tab.icon, tab.captionKey));
    buttons_.back()->OnClick.Connect(*this, tab.open);
  }
  // This comes on top of the tab's own handler connected in the loop above, which does the page
  // change.
  buttons_[kFight]->OnClick.Connect(*this, TutorialController::PressedTheFight);
  // Matched to the buttons by position, so this list too keeps the order of Page.
  constexpr std::array tabMarks = {TutorialElement::shopTab, TutorialElement::cardsTab, TutorialElement::theFightBtn,
                                   TutorialElement::_runesMenuBtn, TutorialElement::eventsBtn};
  for (std::size_t i = 0; i < std::min(tabMarks.size(), buttons_.size()); ++i) {
    TutorialController::Mark(tabMarks[i], *buttons_[i]);
  }
  buttons_[kRunes]->OnClick.Connect(*this, TutorialController::OpenedRunesMenu);

  // Until a page shows a counter of its own, these rewards fly to the button that leads to it.
  UIController& hub = *UIController::Instance;
  hub.AddFlyTarget(FlyingReward::Runes, *buttons_[kRunes]->FindInChildren<Image>());
  hub.AddFlyTarget(FlyingReward::Blanks, *buttons_[kRunes]->FindInChildren<Image>());
  hub.AddFlyTarget(FlyingReward::SkillPoints, *buttons_[kCards]->FindInChildren<Image>());
  hub.AddFlyTarget(FlyingReward::VipPassSkillPoints, *buttons_[kCards]->FindInChildren<Image>());
}

// AddPage calls this before the new page joins _pages, so LastPage() + 1 is the new page's index.
// The offset is the reverse of the strip's: page 2 stands two widths to the right, and the strip
// moves two widths to the left to show it.
Place ScrollingMenu::PlaceOfNextPage() const {
  const int page = LastPage() + 1;
  return At::Fill().Offset(-StripXOf(page), 0).Named(fmt::format("{}_page", kTabs[page].name));
}

// Placing the strip first means the menu opens on its start page instead of sliding there from
// page 0.
void ScrollingMenu::OnStart() {
  MoveStripTo(StripXOf(kStartPage));
  ScrollToMenu(kStartPage, false);
}

// Out-of-range pages are clamped, which is what lets a swipe past either end settle back. Asking
// for the current page opens and closes nothing but still starts the slide, and so returns a strip
// that was dragged aside.
void ScrollingMenu::ScrollToMenu(int page, bool updateHighlighter) {
  if (_pages.empty()) return;
  page = std::clamp(page, 0, LastPage());
  if (page != currentPage) {
    if (!_smoothScrolling) MoveStripTo(StripXOf(page));
    // The new page is enabled before it is told that it opened, even if the strip has not brought
    // it into view yet. The old one is not disabled here, as it stays visible until the strip has
    // left it.
    _pages[page]->Enable();
    // At the first call currentPage is -1, so there is no page to close.
    if (currentPage >= 0) _pages[currentPage]->OnPageClosed();
    _pages[page]->OnPageOpened();
  }
  DeadzonePassed = checkedDirection = IsScrolling = false;
  isSliding = true;
  currentPage = page;

  if (updateHighlighter) MoveHighlighter();
  for (ScrollingMenuButton* button : buttons_) button->SetSelection(button == buttons_[currentPage]);
}

void ScrollingMenu::OpenFightMenu() {
  ScrollToMenu(kFight, true);
  if (TutorialController::IsInEvents) TutorialController::ClosedEvents();
}

void ScrollingMenu::OpenEventsMenu() {
  ScrollToMenu(kEvents, true);
  TutorialController::OpenedEvents();
}

void ScrollingMenu::MoveHighlighter() {
  // A tap during an earlier move would otherwise leave two tweens pulling the highlighter to
  // different tabs.
  Tween::StopAll(*_highlighter);
  const Vec2 target{buttons_[currentPage]->WorldPosition().x, _highlighter->WorldPosition().y};
  Tween::MoveInWorld(*_highlighter, target, kHighlighterTime);
}

bool ScrollingMenu::IsBetweenBars(Vec2 point) const {
  return ScrollingMenuPage::kBars.Inside(CanvasRect()).Contains(point);
}

// The place of the press decides, not where the pointer is now. Travel that is mostly vertical, or
// exactly diagonal, is not taken.
bool ScrollingMenu::TakesDrag(const PointerEvent& event) const {
  const Vec2 travel = glm::abs(event.position - event.pressPosition);
  return CanScroll && IsBetweenBars(event.pressPosition) && travel.x > travel.y;
}

// The order of the cases matters: a press starts a swipe, and a release is handled before the
// check for a covering window, so a swipe under a popup still ends. Sliding comes last, so a swipe
// released in this frame starts to settle at once.
void ScrollingMenu::OnUpdate() {
  const bool isCovered = PopupManager::AnyWindowIsActive;
  if (!CanScroll) {
    DropSwipe();
  } else if (Input::WasPointerPressed() && Input::IsPointerDown()) {
    if (isMouseOver && !isCovered && IsBetweenBars(Input::PointerPosition())) BeginSwipe();
  } else if (IsScrolling && !Input::IsPointerDown()) {
    EndSwipe();
  } else if (IsScrolling && !isCovered) {
    FollowSwipe();
  }
  if (isSliding) Slide();
}

// Stops a slide in progress and remembers where the strip really is, so a finger can catch it
// between two pages.
void ScrollingMenu::BeginSwipe() {
  DeadzonePassed = isSliding = checkedDirection = false;
  IsScrolling = true;
  touchPosition = Input::PointerPosition();
  initContentX_ = _content.LocalPosition().x;
}

void ScrollingMenu::FollowSwipe() {
  const Vec2 travel = Input::PointerPosition() - touchPosition;
  if (std::abs(travel.x) <= kDeadZone) return;
  DeadzonePassed = true;
  const bool isFirstMove = !std::exchange(checkedDirection, true);
  // The direction is judged once, on the first move beyond the dead zone. A mostly vertical one
  // ends the swipe through ScrollToMenu, and the rest of that press is ignored.
  if (isFirstMove && std::abs(travel.y) > std::abs(travel.x)) return ScrollToMenu(currentPage, true);
  if (!_smoothScrolling) return;
  // The dead zone is taken off the travel so that the strip does not jump when it starts to
  // follow: at -80 it has moved by -5.
  const float x = initContentX_ + travel.x - std::copysign(kDeadZone, travel.x);
  MoveStripTo(std::clamp(x, StripXOf(LastPage()), StripXOf(0)));
}

void ScrollingMenu::EndSwipe() {
  const float travel = Input::PointerPosition().x - touchPosition.x;
  // Dragging to the left brings in the next page: from page 2, a travel of -160 goes to page 3,
  // and one of -140 stays.
  const int step = travel < 0 ? 1 : -1;
  ScrollToMenu(std::abs(travel) > kFlipDistance ? currentPage + step : currentPage, true);
}

// A swipe cut short (the tutorial takes the pager away under the finger) slides back to its page, and a tap that only
// interrupted a slide lets it finish: the strip is never left between two pages, and the pages' lists are not left
// deaf.
void ScrollingMenu::DropSwipe() {
  if (IsScrolling) isSliding = true;
  IsScrolling = DeadzonePassed = false;
}

void ScrollingMenu::Slide() {
  const float target = StripXOf(currentPage);
  // At 60 frames a second a step covers about 0.12 of the remaining way. The clamp keeps a frame
  // longer than 1/7 of a second from overshooting.
  const float x = Lerp(_content.LocalPosition().x, target, Clamp01(Time::Delta() * kSlideRate));
  isSliding = std::abs(target - x) >= kCloseEnough;
  // The last step lands exactly on the target. Stopping just short would leave a neighbour less
  // than one width away, and so enabled.
  MoveStripTo(isSliding ? x : target);
}

void ScrollingMenu::MoveStripTo(float x) {
  _content.SetLocalPosition({x, _content.LocalPosition().y});
  for (int page = 0; page <= LastPage(); ++page) {
    // At rest only the page shown passes, since its neighbours are exactly one width away; between
    // two pages both do.
    if (std::abs(x - StripXOf(page)) < kPageWidth) {
      _pages[page]->Enable();
    } else {
      _pages[page]->Disable();
    }
  }
}
