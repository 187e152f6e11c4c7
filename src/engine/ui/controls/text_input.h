#pragma once

#include <string>
#include <string_view>

#include "core/signal.h"
#include "engine/input/input.h"
#include "engine/ui/controls/control_skin.h"
#include "engine/ui/image.h"

class Label;

// One line that the player types. A click gives it the keyboard; Enter, Escape or a press elsewhere takes it away, and
// Tab passes it to the next field on the screen, or in a form to the next control. Enter gives the keyboard back to a
// field that has the focus of a form. Its text is always valid UTF-8 and is never read as markup.
class TextInput : public Image {
 public:
  enum class Filter { Any, Integer, Decimal };

  explicit TextInput(const ControlSkin& skin, Filter allowed = Filter::Any);
  ~TextInput() override;

  const std::string& Text() const { return text_; }
  // The filter and the limit hold only for what the player types.
  void SetText(std::string_view text);
  void SetPlaceholder(std::string_view text);

  void Focus();
  void Unfocus();
  bool HasFocus() const { return hasFocus_; }
  // The field that has the keyboard, or null.
  static TextInput* Typing() { return focused_ && focused_->hasFocus_ ? focused_.Get() : nullptr; }

  Vec2 PreferredSize(float) const override { return naturalSize_; }
  bool TakesPresses() const override { return true; }
  void OnPointerClick(const PointerEvent& event) override;
  bool TakesFocus() const override { return true; }
  bool OnKey(Key key) override;

  // Raised for what the player does, not for `SetText`.
  Signal<const std::string&> OnChanged;
  Signal<const std::string&> OnSubmitted;

  Filter filter;
  // In characters; 0 is no limit.
  int characterLimit = 0;

 protected:
  void OnDisable() override { Unfocus(); }

 private:
  void OnKeyboard(const InputEvent& event);
  void OnEditingKey(Key key);
  void Insert(std::string_view typed);
  bool Allows(std::string_view character) const;
  void Erase(std::size_t from, std::size_t to);
  void PassFocus(int step);
  void Refresh();
  void ShowCaret();
  Routine Blink();

  // The field that had the keyboard last.
  static inline Handle<TextInput> focused_;

  Widget& window_;
  Label& placeholder_;
  Label& line_;
  ColorBox& caret_;
  ColorBox& underline_;
  Vec2 naturalSize_;
  bool hasFocus_ = false;
  std::string text_;
  // What the input method shows at the caret and has not handed over yet.
  std::string composition_;
  std::size_t caretByte_ = 0;
  RoutineHandle blink_;
};
