#include "shell/popups/popup_window.h"

#include <algorithm>
#include <vector>

#include "core/handle.h"
#include "core/reset_each_run.h"
#include "engine/ui/scroll_view.h"
#include "shell/widgets/buttons.h"
#include "shell/widgets/ribbon.h"

namespace {

constexpr float kAnimationTime = 0.5f;
constexpr float kBlockerAlpha = 0.8f;
constexpr float kBodyGap = 20;
constexpr float kRibbonRoom = 76;
constexpr float kCloseSize = 76;
constexpr float kCoverTime = 0.2f;
// What a window leaves free of the screen at most: above, room for the ribbon and the close button that stand out of
// its top edge.
constexpr Insets kScreenRoom{Theme::kMargin, std::max(Ribbon::kHeight, kCloseSize) / 2 + Theme::kMargin, Theme::kMargin,
                             Theme::kMargin};

// The open windows, the last shown on top.
std::vector<Handle<PopupWindow>> openWindows;
const ResetEachRun reset(openWindows);

// Panel and body fill the window, which is as high as they ask, or as the screen allows: the body then gives way.
Column& AddBody(Widget& transform, const PopupWindow::Frame& frame) {
  if (!frame.hasPanel) return transform.Add<Column>(At::Fill(), kBodyGap);
  auto& panel = transform.Add<Image>(At::Fill(), "ui/panel");
  panel.SetPadding({Theme::kPanelPadding, kRibbonRoom, Theme::kPanelPadding, Theme::kPanelPadding + 8});
  return panel.Add<Column>(At::Fill(), kBodyGap);
}

}  // namespace

PopupWindow::PopupWindow(const Frame& frame)
    : blocker_(Add<ColorBox>(At::Fill().Named("dim"), Theme::kDim.WithAlpha(0))),
      transform_(Add(At::Center(frame.width, kAuto))),
      body_(AddBody(transform_, frame)),
      coversOthers_(frame.coversOthers) {
  blocker_.blocksPointer = true;
  if (frame.hasPanel) {
    const Place place = At::Top(frame.width - 2 * kCloseSize, Ribbon::kHeight).Offset(0, -Ribbon::kHeight / 2);
    caption = &transform_.Add<Ribbon>(place, frame.captionKey).Title();
  }
  if (frame.hasCloseButton) {
    const Place place = At::TopRight(kCloseSize, kCloseSize).Offset(12, -kCloseSize / 2).Named("close");
    if (frame.lockableClose) {
      lockableClose_ = &transform_.Add<IconButton>(place, Theme::kCloseButton, "icons/close");
      lockableClose_->OnClick.Connect(*this, &PopupWindow::CloseClick);
    } else {
      // A plain button, because a window may have to be closed during a match.
      transform_.Add<PlainIconButton>(place, Theme::kCloseButton, "icons/close")
          .OnClick.Connect(*this, &PopupWindow::CloseClick);
    }
  }
  transform_.SetLocalScale({});
  SetShown(false);
  SetActive(false);
}

// Both by value, as every window's override takes them: most hand them on by moving.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void PopupWindow::Show(Action showCallback, Action hideCallback) {
  BringToFront();
  // Over another window the screen is dark already: this one takes the dimming over where that one leaves it.
  if (coversOthers_) blocker_.color.a = std::max(blocker_.color.a, CoverTheOthers());
  coverAnimation_.Stop();
  transform_.opacity = 1;
  SetActive(true);
  isOpened_ = true;
  interactable = true;
  SetBlockerState(true);
  hideCallback_ = std::move(hideCallback);
  if (showCallback) showCallback();
  Tween::StopAll(transform_, Tween::Property::Scale);
  Tween::Scale(transform_, 1, kAnimationTime).With(Ease::OutBack);
}

void PopupWindow::Hide() {
  if (!isOpened_) return;
  isOpened_ = false;
  const bool wasOnTop = !openWindows.empty() && openWindows.back() == this;
  std::erase_if(openWindows, [this](const Handle<PopupWindow>& window) { return !window || window == this; });
  if (wasOnTop && !openWindows.empty()) {
    openWindows.back()->SetCovered(false, blocker_.color.a);
    blocker_.color.a = 0;
  }
  // A panel that is covered, or only coming back from under another, fades away rather than back: closing every
  // window uncovers each in turn just before it closes too.
  if (transform_.opacity < 1) {
    coverAnimation_.Stop();
    coverAnimation_ = Tween::Fade(transform_, 0, kCoverTime);
  }
  // It still swallows the pointer, but a second tap must not pay or grant again.
  interactable = false;
  SetBlockerState(false);
  Tween::StopAll(transform_, Tween::Property::Scale);
  Tween::Scale(transform_, 0, kAnimationTime).With(Ease::InBack).OnComplete([this] {
    SetActive(false);
    OnHideAnimationEnded();
  });
}

void PopupWindow::OnHideAnimationEnded() {
  // A copy, because the callback may show this window again.
  if (const Action callback = hideCallback_) callback();
}

void PopupWindow::ComeToFront() {
  BringToFront();
  if (!isOpened_ || openWindows.back() == this) return;
  SetCovered(false, CoverTheOthers());
}

void PopupWindow::Click() {
  if (!isOpened_) return;
  if (const Action callback = clickCallback_) callback();
  Hide();
}

void PopupWindow::SetText(std::string_view textKey, std::optional<std::string_view> captionKey) {
  if (message) message->Localize(textKey);
  if (caption && captionKey) caption->Localize(*captionKey);
}

void PopupWindow::LayOutChildren(const Rect& content) {
  // However long its texts, a window stays on the screen with its own buttons: where it would be taller, it takes
  // what there is, and the body's parts of automatic height give way, a message by scrolling.
  const Rect room = kScreenRoom.Inside(content);
  ForEachActiveChild([&](Widget& child) {
    Rect rect = RectIn(child, content);
    if (&child == &transform_ && rect.Size().y > room.Size().y) {
      rect = Anchored(child, {rect.Size().x, room.Size().y}, room);
    }
    PutChild(child, rect);
  });
}

LocalizedText& PopupWindow::AddMessageTo(Widget& parent, const Place& place, std::string_view textKey) {
  auto& view = parent.Add<ScrollView>(Place(place));
  message = &view.Content().Add<LocalizedText>(At::Size(kFill, kAuto).Margin({8, 4}).Named("message"), textKey,
                                               Theme::kMessage);
  return *message;
}

LocalizedText& PopupWindow::AddMessage(std::string_view textKey) {
  return AddMessageTo(body_, At::Size(kFill, kAuto), textKey);
}

LocalizedText& PopupWindow::AddMessageInWell(std::string_view textKey) {
  auto& well = body_.Add<Image>(At::Size(kFill, kAuto), "ui/well");
  well.SetPadding(20);
  return AddMessageTo(well, At::Fill(), textKey);
}

float PopupWindow::CoverTheOthers() {
  std::erase_if(openWindows, [this](const Handle<PopupWindow>& window) { return !window || window == this; });
  float dimming = 0;
  if (!openWindows.empty()) {
    PopupWindow& below = *openWindows.back();
    dimming = below.blocker_.color.a;
    below.SetCovered(true);
  }
  openWindows.emplace_back(*this);
  return dimming;
}

void PopupWindow::SetCovered(bool isCovered, float dimming) {
  // Covering and uncovering may follow each other within one frame.
  coverAnimation_.Stop();
  coverAnimation_ = Tween::Fade(transform_, isCovered ? 0 : 1, kCoverTime);
  // One window at a time dims the screen, the one on top, and the dimming passes between them within a frame: two
  // fading at once would let the screen below light up for a moment.
  blockerAnimation_.Stop();
  blocker_.color.a = isCovered ? 0 : dimming;
  if (!isCovered) blockerAnimation_ = Tween::Alpha(blocker_, kBlockerAlpha, kCoverTime);
}

void PopupWindow::SetBlockerState(bool isVisible) {
  blockerAnimation_.Stop();
  blockerAnimation_ = Tween::Alpha(blocker_, isVisible ? kBlockerAlpha : 0, kAnimationTime);
  if (isVisible) {
    SetShown(true);
  } else {
    blockerAnimation_.OnComplete([this] { SetShown(false); });
  }
}
