#pragma once

#include "core/handle.h"
#include "core/owner.h"
#include "core/signal.h"
#include "core/single.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"

struct InputEvent;
class Node;
class Widget;

// Makes the widget that it is attached to a keyboard form, such as an operator's page or a window over it: Tab and
// Shift+Tab reach every control below it, in the order of the hierarchy, and not only its text fields.
class KeyboardForm final : public Component {
 public:
  explicit KeyboardForm(Picture ringPicture, Action dismissAction = {})
      : ring(ringPicture), dismiss(std::move(dismissAction)) {}

  // A nine-slice drawn around the focused control, `KeyboardFocus::kRingOutset` outside its edges.
  Picture ring;
  // What Escape does to the front form; empty for one that stays, such as a whole page.
  Action dismiss;
};

// Which control hears the keys. Tab and Shift+Tab pass the focus round the controls that the pointer could reach;
// Enter or Space presses a focused button or toggle and opens a focused dropdown; Escape leaves a text field and
// otherwise dismisses the front form. Without a form on screen only text fields take part, as they always have.
//
// The ring shows from the first key that moves or uses the focus until the pointer is pressed again, so that nothing
// changes for whoever uses no keyboard. A press on a control of a form gives it the focus, without the ring.
class KeyboardFocus : public Single<KeyboardFocus>, public Owner {
 public:
  // Canvas pixels.
  static constexpr float kRingOutset = 6;

  KeyboardFocus();

  // The control with the focus, or null. Once a window that took the focus has closed, it is the control that had
  // the focus before.
  Widget* Focused() const;
  // Round the end; a negative step goes back.
  void Pass(int step);
  bool ShowsRing() const { return showsRing_; }

  // Scrolls the views around a widget as little as needed to show it whole.
  static void ScrollIntoView(const Widget& widget);

 private:
  void OnKeyboard(const InputEvent& event);
  void OnPress();
  void MoveTo(Widget& control);
  void ShowRing();

  Handle<Widget> focused_;
  // The control under a window that took the focus from it.
  Handle<Widget> behind_;
  Handle<Node> ringLayer_;
  bool showsRing_ = false;
};
