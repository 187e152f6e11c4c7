#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/text_input.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/layout.h"
#include "shell/widgets/desk/desk_style.h"
#include "shell/widgets/localized_text.h"

// One line of a desk form: a label of fixed width, so that the fields of a form line up, and then its controls.
// A row may hold several controls, such as the day, month and year of a date.
class FieldRow : public Row {
 public:
  explicit FieldRow(std::string_view labelKey, float labelWidth = Desk::kLabelWidth);

  // The controls share what the label leaves, unless they are given a width. Names are for scripts.
  TextInput& AddInput(std::string name, TextInput::Filter filter = TextInput::Filter::Any, float width = kFill);
  // A text that players will see, with a note of how many characters it may have, which is as many as one can type.
  TextInput& AddText(std::string name, int characterLimit);
  // A whole number of what players are given, with a note of the most that it may be.
  TextInput& AddAmount(std::string name, int most, float width = kFill);
  Dropdown& AddDropdown(std::string name, std::vector<std::string> options = {}, float width = kFill);
  Toggle& AddToggle(std::string name);
  // A small text between or after controls, such as a unit.
  LocalizedText& AddNote(std::string_view key);

  LocalizedText& label;
};

// Reads a field as a whole number: 0 when it does not hold one.
int IntegerIn(const TextInput& input);
// Reads a field as a whole number within the bounds: one too large for a number is the upper bound, text that is none
// the lower.
int BoundedIn(const TextInput& input, int lowest, int highest);
// Reads a field's text, cut to its limit: a text read from the database may be longer than one could type.
std::string TextIn(const TextInput& input);
// Shows a number or a text in a field without raising its change. A field that is being typed in keeps what was
// typed, so that a form which tidies its values as they change does not fight the typing; Enter shows the tidied one.
void ShowInteger(TextInput& input, long long value);
void ShowText(TextInput& input, std::string_view text);
