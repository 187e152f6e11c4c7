/*
 * Edits one line of text from keyboard events. Focus and Unfocus connect and disconnect the input
 * signals and keep the window's text input in step with hasFocus_. OnKeyboard sorts events into
 * composition, typed text and keys, which change composition_, text_ and caretByte_, and then has
 * Refresh rebuild what is shown. The caret is a byte offset that must stay inside text_ and on a
 * character boundary, because text is inserted and erased there.
 */
#include "engine/ui/controls/text_input.h"

#include "engine/text/utf8.h"
#include "engine/ui/keyboard_focus.h"
#include "engine/ui/label.h"
#include "engine/window/window.h"

namespace {

constexpr float kSidePadding = 16;
constexpr float kStroke = 3;
constexpr float kCaretPerTypeSize = 1.2f;
constexpr float kBlinkSeconds = 0.5f;
// So wide that the text scrolls in its field rather than shrinks.
constexpr float kLineWidth = 100'000;

bool IsContinuation(char byte) { return (byte & 0xc0) == 0x80; }

// In "aé" the second character takes bytes 1 and 2, so 1 leads to 3, and 3 stays 3.
std::size_t NextCharacter(std::string_view text, std::size_t byte) {
  if (byte < text.size()) ++byte;
  while (byte < text.size() && IsContinuation(text[byte])) ++byte;
  return byte;
}

std::size_t PreviousCharacter(std::string_view text, std::size_t byte) {
  if (byte > 0) --byte;
  while (byte > 0 && IsContinuation(text[byte])) --byte;
  return byte;
}

// Skips control characters and bytes that are not UTF-8.
template <class Visit>
void ForEachPrintable(std::string_view text, Visit visit) {
  for (std::size_t byte = 0; byte < text.size();) {
    const std::size_t start = byte;
    // DecodeUtf8 moves `byte` past what it read, which is all that advances the loop.
    const char32_t code = DecodeUtf8(text, byte);
    const bool isControl = code < U' ' || (code >= 0x7f && code < 0xa0);
    if (!isControl && code != kReplacementCharacter) visit(text.substr(start, byte - start));
  }
}

std::string Printable(std::string_view text) {
  std::string kept;
  ForEachPrintable(text, [&](std::string_view character) { kept += character; });
  return kept;
}

}  // namespace

TextInput::TextInput(const ControlSkin& skin, Filter allowed)
    : Image(skin.field),
      filter(allowed),
      window_(Add(At::Fill({kSidePadding, 0}))),
      placeholder_(window_.Add<Label>(At::Fill(), "", skin.text.Left().WithoutMarkup().Colored(skin.placeholder))),
      line_(window_.Add<Label>(At::Left(kLineWidth, kFill), "", skin.text.Left().WithoutMarkup())),
      caret_(line_.Add<ColorBox>(At::Left(kStroke, skin.text.size * kCaretPerTypeSize), skin.accent)),
      underline_(line_.Add<ColorBox>(At::Left(0, kStroke).Offset(0, caret_.GetPlace().size.y / 2), skin.accent)),
      naturalSize_(skin.size) {
  blocksPointer = true;
  // The line is far wider than the window, so a long text would otherwise run out over the field's
  // edges.
  window_.clipsChildren = true;
  line_.SetPivot({0, 0.5f});
  Refresh();
}

TextInput::~TextInput() {
  // The scene was cleared under the focus, and no notice came.
  if (hasFocus_) Window::EndTextInput();
}

void TextInput::SetText(std::string_view text) {
  // An equal text leaves the caret where it is; a different one sends it to the end.
  if (text == text_) return;
  text_ = Printable(text);
  caretByte_ = text_.size();
  Refresh();
}

void TextInput::SetPlaceholder(std::string_view text) { placeholder_.SetText(text); }

void TextInput::Focus() {
  if (hasFocus_ || !IsActiveInHierarchy()) return;
  // The former field must end its text input before this one begins, or its EndTextInput would end
  // the new one.
  if (focused_) focused_->Unfocus();
  focused_ = this;
  hasFocus_ = true;
  caretByte_ = text_.size();
  Input::Instance->OnKeyboard.Connect(*this, &TextInput::OnKeyboard);
  Input::Instance->OnPress.Connect(*this, [this] {
    if (Input::PressTargetAt(Input::PointerPosition()) != this) Unfocus();
  });
  Window::BeginTextInput(CanvasRect());
  Refresh();
}

void TextInput::Unfocus() {
  // Enter, Escape, a press elsewhere and OnDisable can all lead here, so a second call must do
  // nothing.
  if (!std::exchange(hasFocus_, false)) return;
  composition_.clear();
  Input::Instance->OnKeyboard.Disconnect(*this);
  Input::Instance->OnPress.Disconnect(*this);
  Window::EndTextInput();
  Refresh();
}

void TextInput::OnPointerClick(const PointerEvent& event) {
  Focus();
  // The line now shows the composition too, so a byte in it need not be the same byte in text_.
  if (!composition_.empty()) return;
  caretByte_ = std::min(line_.ByteAtX(line_.CanvasTransform().Inverse().Point(event.position).x), text_.size());
  Refresh();
}

void TextInput::OnKeyboard(const InputEvent& event) {
  if (!HearsInput()) return Unfocus();
  const std::size_t sizeBefore = text_.size();
  if (event.kind == InputEvent::Kind::Composition) {
    composition_ = Printable(event.text);
  } else if (event.kind == InputEvent::Kind::Text) {
    composition_.clear();
    Insert(event.text);
  } else if (!composition_.empty()) {
    return;  // The keys belong to the input method.
  } else if (event.key == Key::Enter) {
    // The focus goes first, so a listener that calls Focus keeps it.
    Unfocus();
    return OnSubmitted.Raise(std::string(text_));
  } else {
    OnEditingKey(event.key);
  }
  Refresh();
  // Listeners get a copy, because they may set the text.
  if (text_.size() != sizeBefore) OnChanged.Raise(std::string(text_));
}

void TextInput::OnEditingKey(Key key) {
  // Both neighbours are found before a key changes anything. At either end the neighbour is the
  // caret itself, so erasing up to it removes nothing.
  const std::size_t previous = PreviousCharacter(text_, caretByte_);
  const std::size_t next = NextCharacter(text_, caretByte_);
  if (key == Key::Backspace) Erase(previous, caretByte_);
  if (key == Key::Delete) Erase(caretByte_, next);
  if (key == Key::Left) caretByte_ = previous;
  if (key == Key::Right) caretByte_ = next;
  if (key == Key::Home || key == Key::Up) caretByte_ = 0;
  if (key == Key::End || key == Key::Down) caretByte_ = text_.size();
  if (key == Key::Tab || key == Key::BackTab) PassFocus(key == Key::Tab ? 1 : -1);
  if (key == Key::Escape) Unfocus();
}

void TextInput::Insert(std::string_view typed) {
  ForEachPrintable(typed, [this](std::string_view character) {
    // A decimal comma is taken as a point before Allows sees it, so "1,5" becomes "1.5".
    if (filter == Filter::Decimal && character == ",") character = ".";
    // Each character is checked against the text as the ones before it left it, so a pasted
    // "1.2.3" ends up as "1.23" in a decimal field.
    if (!Allows(character)) return;
    text_.insert(caretByte_, character);
    caretByte_ += character.size();
  });
}

bool TextInput::Allows(std::string_view character) const {
  // Counts characters, not bytes: "aé" has 3 bytes, one of them a continuation, which makes 2.
  const auto length = std::ssize(text_) - std::ranges::count_if(text_, IsContinuation);
  if (characterLimit > 0 && length >= characterLimit) return false;
  if (filter == Filter::Any) return true;
  // Nothing may go in front of a minus sign, not even a second one.
  if (caretByte_ == 0 && text_.starts_with('-')) return false;
  if (character == "-") return caretByte_ == 0;
  if (character == ".") return filter == Filter::Decimal && text_.find('.') == std::string::npos;
  return character[0] >= '0' && character[0] <= '9';
}

void TextInput::Erase(std::size_t from, std::size_t to) {
  text_.erase(from, to - from);
  caretByte_ = from;
}

void TextInput::PassFocus(int step) { KeyboardFocus::Instance->Pass(step); }

// Only while the field does not have the keyboard: then it hears every key itself.
bool TextInput::OnKey(Key key) {
  if (key != Key::Enter) return false;
  Focus();
  return true;
}

void TextInput::Refresh() {
  // The composition is spliced into the shown line only; text_ gets it once it arrives as typed
  // text.
  line_.SetText(std::string(text_).insert(caretByte_, composition_));
  placeholder_.SetActive(line_.Text().empty());
  caret_.visible = hasFocus_;
  underline_.visible = !composition_.empty();
  if (hasFocus_) return ShowCaret();
  blink_.Stop();
  // Without the focus the field shows the start of its text again.
  line_.SetLocalPosition({0, line_.LocalPosition().y});
}

void TextInput::ShowCaret() {
  const float x = line_.XOfByte(caretByte_ + composition_.size());
  caret_.SetLocalPosition({x, caret_.LocalPosition().y});
  underline_.SetLocalPosition({line_.XOfByte(caretByte_), underline_.LocalPosition().y});
  underline_.SetWidth(std::max(x - underline_.LocalPosition().x, 0.0f));

  // The caret's own width is kept free, so that it is still visible behind the last character.
  // Neither bound drops below 0, because std::clamp needs its lower limit not to exceed its upper
  // one.
  const float room = std::max(window_.Size().x - kStroke, 0.0f);
  const float overflow = std::max(line_.XOfByte(line_.Text().size()) - room, 0.0f);
  // The inner clamp scrolls just enough to show the caret, and the outer one leaves no gap at
  // either end of the text. With a room of 100, a text of 250 and the caret at 180, a scroll of 0
  // becomes 80; moving the caret on to 150 keeps it at 80.
  line_.SetLocalPosition(
      {-std::clamp(std::clamp(-line_.LocalPosition().x, x - room, x), 0.0f, overflow), line_.LocalPosition().y});
  // Starting the blink afresh keeps the caret visible for a full interval after each edit or move.
  Restart(blink_, Blink());
}

Routine TextInput::Blink() {
  for (;;) {
    co_await Seconds(kBlinkSeconds);
    caret_.visible = !caret_.visible;
  }
}
