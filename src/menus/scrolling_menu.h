#pragma once

#include <vector>

#include "core/single.h"
#include "shell/pages/scrolling_menu_page.h"
#include "shell/widgets/advanced_scroll_rect.h"

// The main menu's pager: five pages side by side on a strip, and the bottom bar with their buttons. A button or a
// sideways swipe chooses the current page, and the strip slides to it.
class ScrollingMenu final : public Widget, public Single<ScrollingMenu> {
 public:
  enum Page { kShop, kCards, kFight, kRunes, kEvents };

  // Swiping is allowed; a press is being followed; that press has left the dead zone.
  static inline bool CanScroll = false;
  static inline bool IsScrolling = false;
  static inline bool& DeadzonePassed = AdvancedScrollRect::DeadzonePassed;

  static void SetScrollingState(bool isEnabled) { CanScroll = isEnabled; }

  ScrollingMenu();

  // The pages are added in the order of `Page`.
  template <std::derived_from<ScrollingMenuPage> T>
  void AddPage() {
    _pages.push_back(&_content.Add<T>(PlaceOfNextPage(), *buttons_.at(_pages.size())));
  }

  int CurrentPage() const { return currentPage; }
  void ScrollToMenu(int page, bool updateHighlighter);
  void OpenShopMenu() { ScrollToMenu(kShop, true); }
  void OpenCardsMenu() { ScrollToMenu(kCards, true); }
  void OpenFightMenu();
  void OpenRunesMenu() { ScrollToMenu(kRunes, true); }
  void OpenEventsMenu();

  // Taking the drag is what keeps a swipe from clicking the button on which it began.
  bool TakesDrag(const PointerEvent& event) const override;
  void OnPointerEnter(const PointerEvent&) override { isMouseOver = true; }
  void OnPointerExit(const PointerEvent&) override { isMouseOver = false; }

  // Without it the strip neither follows the finger nor slides, but jumps.
  bool _smoothScrolling = true;

 private:
  void OnStart() override;
  void OnUpdate() override;

  void BuildBottomBar();
  Place PlaceOfNextPage() const;
  int LastPage() const { return static_cast<int>(_pages.size()) - 1; }
  bool IsBetweenBars(Vec2 point) const;

  void BeginSwipe();
  void FollowSwipe();
  void EndSwipe();
  void DropSwipe();
  void Slide();
  void MoveStripTo(float x);
  void MoveHighlighter();

  Widget& _content;
  Widget* _highlighter = nullptr;
  std::vector<ScrollingMenuButton*> buttons_;
  std::vector<ScrollingMenuPage*> _pages;
  int currentPage = -1;
  bool isMouseOver = false;
  bool isSliding = false;
  bool checkedDirection = false;
  // Where the pointer and the strip were at the press.
  Vec2 touchPosition{0, 0};
  float initContentX_ = 0;
};
