/*
 * Fills a form's row with controls that share one skin and height, and moves values between those
 * controls and the tool. The readers never fail: text that is not a number falls back to 0 or to
 * the lower bound, and long text is cut. The writers leave a field alone while it has the focus.
 */
#include "shell/widgets/desk/field_row.h"

#include <algorithm>
#include <charconv>

#include "engine/text/utf8.h"
#include "shell/widgets/game_skin.h"

namespace {

// Changes its own copy of the game's skin; markup is off so that typed text shows as it is
// written.
ControlSkin DeskSkin() {
  ControlSkin skin = GameSkin();
  skin.size = {kFill, Desk::kControlHeight};
  skin.text = Desk::kText.WithoutMarkup().Sized(24);
  return skin;
}

}  // namespace

FieldRow::FieldRow(std::string_view labelKey, float labelWidth)
    : Row(Desk::kGap, Align::Start),
      label(
          Add<LocalizedText>(At::Size(labelWidth, Desk::kControlHeight).Named("label"), labelKey, Desk::kFieldLabel)) {
  SetDefaultPlace(At::Size(kFill, Desk::kControlHeight));
}

TextInput& FieldRow::AddInput(std::string name, TextInput::Filter filter, float width) {
  return Add<TextInput>(At::Size(width, Desk::kControlHeight).Named(std::move(name)), DeskSkin(), filter);
}

TextInput& FieldRow::AddText(std::string name, int characterLimit) {
  TextInput& input = AddInput(std::move(name));
  // `TextIn` reads this limit again when it cuts the text.
  input.characterLimit = characterLimit;
  AddNote("Desk_Text_Limit_Key").Localize("Desk_Text_Limit_Key", characterLimit);
  return input;
}

// `most` goes only into the note and does not restrict the input, so whoever reads the field has
// to bound the value, as `BoundedIn` does.
TextInput& FieldRow::AddAmount(std::string name, int most, float width) {
  TextInput& input = AddInput(name, TextInput::Filter::Integer, width);
  LocalizedText& note = AddNote("Desk_Amount_Limit_Key");
  // The note is named after its input, so `gold` is joined by `gold_limit`; `name` is therefore
  // copied above and moved only here.
  note.name = std::move(name) + "_limit";
  note.Localize("Desk_Amount_Limit_Key", most);
  return input;
}

Dropdown& FieldRow::AddDropdown(std::string name, std::vector<std::string> options, float width) {
  return Add<Dropdown>(At::Size(width, Desk::kControlHeight).Named(std::move(name)), DeskSkin(), std::move(options));
}

Toggle& FieldRow::AddToggle(std::string name) {
  return Add<Toggle>(At::Size(Desk::kControlHeight, Desk::kControlHeight).Named(std::move(name)), DeskSkin());
}

LocalizedText& FieldRow::AddNote(std::string_view key) {
  return Add<LocalizedText>(At::Size(kAuto, Desk::kControlHeight), key, Desk::kFieldLabel);
}

int IntegerIn(const TextInput& input) {
  const std::string& text = input.Text();
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the whole text: "12" gives 12, while "12a", "+5", an empty text and a
  // number too large for an int give 0.
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// `lowest` must not exceed `highest`, as `std::clamp` requires. With bounds 1 and 100, "250" gives
// 100, "-5" gives 1 and "12a" gives 1.
int BoundedIn(const TextInput& input, int lowest, int highest) {
  const std::string& text = input.Text();
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // `std::from_chars` leaves `value` untouched when the number does not fit, so the sign alone
  // tells which bound was passed.
  if (error == std::errc::result_out_of_range && end == text.data() + text.size()) {
    return text.starts_with('-') ? lowest : highest;
  }
  if (error != std::errc() || end != text.data() + text.size()) return lowest;
  return static_cast<int>(std::clamp<long long>(value, lowest, highest));
}

std::string TextIn(const TextInput& input) {
  const std::string& text = input.Text();
  std::size_t byte = 0;
  // Counts characters rather than bytes, so the cut never splits one: with a limit of 3, "años"
  // keeps "año", which is 4 bytes. A limit of 0 or less keeps the whole text.
  for (int count = 0; byte < text.size() && (input.characterLimit <= 0 || count < input.characterLimit); ++count) {
    DecodeUtf8(text, byte);
  }
  return text.substr(0, byte);
}

void ShowInteger(TextInput& input, long long value) { ShowText(input, std::to_string(value)); }

void ShowText(TextInput& input, std::string_view text) {
  if (!input.HasFocus()) input.SetText(text);
}
