/*
 * Drives toggles, sliders, dropdowns and text fields with simulated taps, drags, text and keys,
 * and checks what they report and keep. Callbacks append to a local list, so one comparison covers
 * the values, their order and the absence of extra reports. Text and keys carry no target, so a
 * test first taps the field that should receive them.
 */
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_input.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/scroll_view.h"
#include "support/widget_test.h"

namespace {

using testing::ElementsAre;

class ControlsTest : public WidgetTest {
 protected:
  void Type(std::string text) { Send({.kind = InputEvent::Kind::Text, .text = std::move(text)}); }
  void Compose(std::string text) { Send({.kind = InputEvent::Kind::Composition, .text = std::move(text)}); }
  void Keys(std::initializer_list<Key> keys) {
    for (const Key key : keys) Send({.kind = InputEvent::Kind::Key, .key = key});
  }

  ControlSkin skin;
};

// The two setters come after the callbacks are connected, yet add nothing to the list. The tap
// turns the toggle off again (0), the press at x = 70 gives 0.25, and dragging far past the 240
// wide slider stops at 1.
TEST_F(ControlsTest, ToggleAndSliderReportOnlyWhatThePlayerDoes) {
  Toggle& toggle = canvas.Add<Toggle>(At::Center(), skin);
  Slider& slider = canvas.Add<Slider>(At::Box(0, 0, 240, 40), skin);
  std::vector<float> heard;
  toggle.OnChanged.Connect(root, [&](bool isOn) { heard.push_back(isOn); });
  slider.OnChanged.Connect(root, [&](float value) { heard.push_back(value); });
  toggle.SetOn(true);
  slider.SetValue(0.9f);
  Tap(toggle);
  Drag({70, 20}, {700, 300});
  EXPECT_THAT(heard, ElementsAre(0, 0.25f, 1));
}

TEST_F(ControlsTest, ADropdownOpensInFrontOfEverythingAndClosesWithItsOwner) {
  Dropdown& dropdown = canvas.Add<Dropdown>(At::Box(0, 0, 200, 60), skin, std::vector<std::string>{"a", "b", "c"});
  // This button's canvas joins the root later and so lies in front of the dropdown's canvas. The
  // open list has to rise above it for the tap on the second row to count.
  Button& cover = root.Add<Canvas>().Add<Button>(At::Box(0, 60, 720, 900));
  std::vector<int> heard;
  dropdown.OnChanged.Connect(root, [&](int index) { heard.push_back(index); });
  const Vec2 secondRow(100, 165);

  Tap(dropdown);
  Tap(secondRow);
  Tap(dropdown);
  // A tap beside the open list closes it without a choice, so index 1 stays the only report.
  Tap({600, 600});
  EXPECT_THAT(heard, ElementsAre(1));
  EXPECT_EQ(dropdown.SelectedText(), "b");

  Tap(dropdown);
  EXPECT_NE(Input::PressTargetAt(secondRow), &cover);
  // Destroyed while open, the dropdown must take its list along, or the list would go on covering
  // the button.
  dropdown.Destroy();
  EXPECT_EQ(Input::PressTargetAt(secondRow), &cover);
}

TEST_F(ControlsTest, AFieldKeepsOnlyWhatItsFilterAndLimitAllow) {
  using enum TextInput::Filter;
  // The limit counts characters, not bytes, and 0 means no limit. Line breaks, tabs and broken
  // UTF-8 are dropped, a minus counts only in front, and a comma becomes the one decimal point.
  const std::tuple<TextInput::Filter, int, const char*, const char*> cases[] = {
      {Any, 3, "я日本語", "я日本"},
      {Any, 0, "<b>\n\t\xff\xc3z", "<b>z"},
      {Integer, 0, "-1a-2.5", "-125"},
      {Decimal, 0, "1,5.0e", "1.50"},
  };
  for (const auto& [filter, limit, typed, kept] : cases) {
    TextInput& field = canvas.Add<TextInput>(At::Center(), skin, filter);
    field.characterLimit = limit;
    Tap(field);
    Type(typed);
    EXPECT_EQ(field.Text(), kept);
  }
}

TEST_F(ControlsTest, AFieldEditsByCharactersAndLeavesKeysToTheInputMethod) {
  TextInput& field = canvas.Add<TextInput>(At::Center(), skin);
  std::vector<std::string> heard;
  field.OnChanged.Connect(root, [&](const std::string& text) { heard.push_back(text); });
  field.OnSubmitted.Connect(root, [&](const std::string& text) { heard.push_back("submit " + text); });
  field.SetText("aя語");
  Tap(field);
  // Left steps over 語, so Backspace removes the whole two-byte я.
  Keys({Key::Left, Key::Backspace});
  Compose("に");
  // During a composition these keys belong to the input method: nothing is deleted or submitted.
  Keys({Key::Backspace, Key::Enter});
  Type("日");
  // The second Delete finds nothing behind the caret and reports nothing. Enter ends the editing,
  // so the last Backspace is not heard.
  Keys({Key::Delete, Key::Delete, Key::Enter, Key::Backspace});
  EXPECT_THAT(heard, ElementsAre("a語", "a日語", "a日", "submit a日"));
}

TEST_F(ControlsTest, TabVisitsTheFieldsThatThePlayerCanReach) {
  TextInput& covered = canvas.Add<TextInput>(At::Center(), skin);
  ScrollView& form = canvas.Add<ScrollView>(At::Center(400, 200), ScrollView::Direction::Vertical, 100);
  std::vector<TextInput*> fields;
  for (int i = 0; i < 3; ++i) fields.push_back(&form.Content().Add<TextInput>(At::Size(), skin));
  fields[1]->interactable = false;

  Tap(*fields[0]);
  Keys({Key::Tab});
  // Tab skips the disabled field and must leave the next one where a pointer can hit it.
  EXPECT_EQ(Input::WidgetAt(fields[2]->CanvasRect().Center()), fields[2]);
  Type("2");
  Keys({Key::Tab});
  Type("0");
  // A tap outside the fields takes the focus away, so the text that follows reaches none of them.
  Tap({5, 5});
  Type("lost");
  EXPECT_EQ(fields[0]->Text() + "|" + fields[1]->Text() + "|" + fields[2]->Text() + "|" + covered.Text(), "0||2|");
}

}  // namespace
