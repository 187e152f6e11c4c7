/*
 * Shows the selected option on a button and opens the list on a separate canvas under the scene's
 * root. The list exists only while it is open: Open builds it, Close destroys it, and the handles
 * tell the other methods whether it is there. Clicks on a row and the keys both end in Choose.
 * Keys come to the dropdown itself, which moves a mark and names the marked row as the widget to
 * show as focused.
 */
#include "engine/ui/controls/dropdown.h"

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/keyboard_focus.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"

namespace {

constexpr float kArrowSize = 32;
constexpr float kSidePadding = 16;
constexpr float kListPadding = 8;
// The half row shows that there is more.
constexpr float kMostRows = 7.5f;

}  // namespace

Dropdown::Dropdown(const ControlSkin& skin, std::vector<std::string> options)
    : Button(skin.field),
      skin_(skin),
      caption_(Add<Label>(At::Fill({0, 0, kArrowSize, 0}), "", skin.text.Left().WithoutMarkup())) {
  Add<Image>(At::Right(kArrowSize, kArrowSize), skin.arrow);
  SetPadding({kSidePadding, 0});
  SetMinSize(skin.size);
  dipsWhileHeld = false;
  SetOptions(std::move(options));
}

void Dropdown::SetOptions(std::vector<std::string> options) {
  // Open rows hold indices into the old options, so they have to go first.
  Close();
  options_ = std::move(options);
  Select(0);
}

const std::string& Dropdown::SelectedText() const { return caption_.Text(); }

void Dropdown::Select(int index) {
  selected_ = index >= 0 && index < std::ssize(options_) ? index : 0;
  caption_.SetText(options_.empty() ? std::string_view() : options_[selected_]);
}

void Dropdown::Select(std::string_view text) {
  // A text that is not found gives the number of options as its index, which the other Select
  // turns into 0.
  Select(static_cast<int>(std::ranges::find(options_, text) - options_.begin()));
}

void Dropdown::OnPointerClick(const PointerEvent& event) {
  if (!options_.empty()) Open();
  Button::OnPointerClick(event);
}

bool Dropdown::OnKey(Key key) {
  // While closed, Enter and Space pass through the button's steps of a tap to OnPointerClick,
  // which opens the list.
  if (!IsOpen()) return Button::OnKey(key);
  switch (key) {
    case Key::Up:
    case Key::Down: Mark(marked_ + (key == Key::Down ? 1 : -1)); return true;
    case Key::Enter:
    case Key::Space: Choose(marked_); return true;
    case Key::Escape: Close(); return true;
    // Tab leaves the list closed behind it.
    case Key::Tab:
    case Key::BackTab: Close(); return false;
    // An open list swallows the remaining keys.
    default: return true;
  }
}

const Widget& Dropdown::FocusShown() const {
  const auto rows = list_ ? list_->Content().Children() : std::span<Node* const>();
  if (marked_ < 0 || marked_ >= std::ssize(rows) || !rows[static_cast<std::size_t>(marked_)]->IsWidget()) return *this;
  return static_cast<const Widget&>(*rows[static_cast<std::size_t>(marked_)]);
}

void Dropdown::OnDisable() {
  Button::OnDisable();
  // The list does not hang below the dropdown, so it would otherwise stay open without it.
  Close();
}

void Dropdown::Open() {
  Close();
  Canvas& overlay = Scene::Instance->Root().Add<Canvas>();
  overlay_ = overlay;
  // Covers the whole canvas, so that a click beside the list closes it.
  overlay.Add<Button>(At::Fill()).OnClick.Connect(*this, &Dropdown::Close);

  Image& frame = overlay.Add<Image>(ListPlace(), skin_.field);
  // Keeps a click on the frame's padding from reaching the closing button.
  frame.blocksPointer = true;
  ScrollView& list = frame.Add<ScrollView>(At::Fill(kListPadding).Named("options"));
  list_ = list;
  marked_ = selected_;
  Widget* chosen = nullptr;
  for (int index = 0; index < std::ssize(options_); ++index) {
    Widget& row = AddOption(list, index);
    if (index == selected_) chosen = &row;
  }
  if (chosen) list.SetOffset(list.OffsetOf(*chosen, Align::Center));
}

void Dropdown::Close() {
  if (overlay_) overlay_->Destroy();
}

void Dropdown::Mark(int index) {
  // The mark stops at both ends. Without options the upper bound stays at 0, since clamp needs its
  // bounds in order.
  marked_ = std::clamp(index, 0, std::max(static_cast<int>(options_.size()) - 1, 0));
  if (const Widget& row = FocusShown(); &row != this) KeyboardFocus::ScrollIntoView(row);
}

void Dropdown::Choose(int index) {
  Close();
  if (index == selected_ || !HearsInput()) return;
  // Selected before the signal, so that listeners already read the new option.
  Select(index);
  OnChanged.Raise(index);
}

// Below the field where there is room, and otherwise above it.
Place Dropdown::ListPlace() const {
  const Rect field = CanvasRect();
  // Ten options in rows of 64 take 7.5 * 64 + 16 = 496. Under a field from 836 to 900 they would
  // end at 1396, beyond 1280, so the list starts at 836 - 496 = 340.
  const float height = std::min(static_cast<float>(options_.size()), kMostRows) * skin_.size.y + 2 * kListPadding;
  const float top = field.max.y + height <= Canvas::kSize.y ? field.max.y : std::max(field.min.y - height, 0.0f);
  return At::Box(field.min.x, top, field.Size().x, height);
}

Widget& Dropdown::AddOption(ScrollView& list, int index) {
  Button& row = list.Content().Add<Button>(At::Size(kFill, skin_.size.y).Named("option_" + std::to_string(index)));
  // The list's padding already insets the row, so the remainder lines the text up with the
  // caption.
  Label& text = row.Add<Label>(At::Fill({kSidePadding - kListPadding, 0}), options_[index], caption_.Style());
  if (index == selected_) text.color = skin_.accent;
  row.OnClick.Connect(*this, [this, index] { Choose(index); });
  return row;
}
