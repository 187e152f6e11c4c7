#pragma once

#include <optional>

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/panel_group.h"
#include "shell/widgets/localized_text.h"

class CustomUIButton;

// The base of every modal window: a panel that scales in over a dimmed screen. A subclass fills `Body()` in its
// constructor, which runs when the window is first asked for, and refreshes it in `Show`. A closed window is inactive.
class PopupWindow : public PanelGroup {
 public:
  // The standard panel is as high as its body needs.
  struct Frame {
    std::string_view captionKey;
    float width = 640;
    bool hasCloseButton = true;
    // False leaves panel, ribbon and padding away, for a window that draws its own.
    bool hasPanel = true;
    // A menu's button in place of the plain one, so that the tutorial can lock it; such a window never opens in a
    // match, where menu buttons are silenced.
    bool lockableClose = false;
    // False for a sheet that stands in for one the device draws over the game, which leaves the windows below it
    // in sight.
    bool coversOthers = true;
  };

  explicit PopupWindow(const Frame& frame);

  // An override calls these.
  virtual void Show(Action showCallback, Action hideCallback);
  virtual void Hide();
  virtual void OnHideAnimationEnded();

  // The window's confirmation: runs the click callback and hides it.
  void Click();
  // The callback stays with the window until it is replaced.
  void SetClickCallback(Action callback) { clickCallback_ = std::move(callback); }
  // Takes localisation keys. Without a caption key the caption stays as it is.
  void SetText(std::string_view textKey, std::optional<std::string_view> captionKey = std::nullopt);

  // False from the moment it begins to hide.
  bool IsOpened() const { return isOpened_; }
  // Puts an open window back over any shown after it, which it then covers.
  void ComeToFront();

 protected:
  // The frame's close button.
  virtual void CloseClick() { Hide(); }
  // Null unless the frame asked for a lockable close button.
  CustomUIButton* LockableCloseButton() const { return lockableClose_; }

  // What scales in and out; ornaments that overhang the panel go here.
  Widget& Transform() const { return transform_; }
  Column& Body() const { return body_; }
  // Adds the label that `SetText` writes to, at the end of the body. It scrolls when the window has too little room.
  LocalizedText& AddMessage(std::string_view textKey = {});
  LocalizedText& AddMessageInWell(std::string_view textKey = {});

  void LayOutChildren(const Rect& content) override;

  LocalizedText* caption = nullptr;
  LocalizedText* message = nullptr;

 private:
  void SetBlockerState(bool isVisible);
  // A window that another one is shown over fades away, ribbon and dimming too, and comes back when that one hides,
  // so that two panels never show on top of each other. Uncovered, it dims the screen on from `dimming` (0 to 1),
  // where the window that was over it left it.
  void SetCovered(bool isCovered, float dimming = 0);
  // Goes on top of the open windows, covering the one that was. Returns how far that one had dimmed the screen.
  float CoverTheOthers();
  LocalizedText& AddMessageTo(Widget& parent, const Place& place, std::string_view textKey);

  ColorBox& blocker_;
  Widget& transform_;
  Column& body_;
  Action hideCallback_;
  Action clickCallback_;
  Tween blockerAnimation_;
  Tween coverAnimation_;
  bool isOpened_ = false;
  bool coversOthers_ = true;
  CustomUIButton* lockableClose_ = nullptr;
};
