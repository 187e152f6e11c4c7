#include "engine/ui/keyboard_focus.h"

#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/text_input.h"
#include "engine/ui/controls/toggle.h"
#include "support/widget_test.h"

namespace {

using testing::ElementsAre;

// A small form: a field, a dropdown, a toggle, a disabled and a live button, and a window over it all that Escape
// closes.
class KeyboardFocusTest : public WidgetTest {
 protected:
  KeyboardFocusTest() {
    canvas.Attach<KeyboardForm>("ui/focus_ring");
    disabled.interactable = false;
    dim.blocksPointer = true;
    window.Attach<KeyboardForm>("ui/focus_ring", [this] { window.SetActive(false); });
    window.SetActive(false);
    button.OnClick.Connect(root, [this] { heard.push_back("button"); });
    windowButton.OnClick.Connect(root, [this] { heard.push_back("window button"); });
    toggle.OnChanged.Connect(root, [this](bool isOn) { heard.push_back(isOn ? "on" : "off"); });
    dropdown.OnChanged.Connect(root, [this](int index) { heard.push_back("option " + std::to_string(index)); });
  }

  void Keys(std::initializer_list<Key> keys) {
    for (const Key key : keys) Send({.kind = InputEvent::Kind::Key, .key = key});
  }
  // Where each Tab (or Shift+Tab) leads.
  std::vector<const Widget*> Round(Key key, int steps) {
    std::vector<const Widget*> visited;
    for (int i = 0; i < steps; ++i) {
      Keys({key});
      visited.push_back(KeyboardFocus::Instance->Focused());
    }
    return visited;
  }
  // A widget of the scene's second level, such as the focus ring.
  const Widget* Find(std::string_view name) {
    for (Node* layer : root.Children()) {
      for (Node* child : layer->Children()) {
        if (child->name == name && child->IsActiveInHierarchy()) return static_cast<const Widget*>(child);
      }
    }
    return nullptr;
  }

  ControlSkin skin;
  TextInput& field = canvas.Add<TextInput>(At::Box(20, 20, 300, 60), skin);
  Dropdown& dropdown = canvas.Add<Dropdown>(At::Box(20, 100, 300, 60), skin, std::vector<std::string>{"a", "b", "c"});
  Toggle& toggle = canvas.Add<Toggle>(At::Box(20, 180, 60, 60), skin);
  Button& disabled = canvas.Add<Button>(At::Box(20, 260, 200, 60));
  Button& button = canvas.Add<Button>(At::Box(20, 340, 200, 60));
  Widget& window = canvas.Add<Widget>(At::Fill());
  ColorBox& dim = window.Add<ColorBox>(At::Fill(), Color::Hex(0x000000));
  Button& windowButton = window.Add<Button>(At::Box(20, 900, 200, 60));
  std::vector<std::string> heard;
};

TEST_F(KeyboardFocusTest, TabGoesRoundTheControlsThatCanBeReachedInTheOrderOfTheScreen) {
  EXPECT_THAT(Round(Key::Tab, 5), ElementsAre(&field, &dropdown, &toggle, &button, &field));
  EXPECT_TRUE(field.HasFocus());
  EXPECT_THAT(Round(Key::BackTab, 2), ElementsAre(&button, &toggle));
  EXPECT_FALSE(field.HasFocus());

  // A window over the form takes the round for itself, and gives the focus back when it closes.
  window.SetActive(true);
  EXPECT_THAT(Round(Key::Tab, 2), ElementsAre(&windowButton, &windowButton));
  Keys({Key::Escape});
  EXPECT_FALSE(window.IsActive());
  EXPECT_EQ(KeyboardFocus::Instance->Focused(), &toggle);
}

TEST_F(KeyboardFocusTest, EnterAndSpaceUseTheFocusedControlAsAClickWould) {
  Tap(toggle);
  Keys({Key::Space, Key::Tab, Key::Enter, Key::Space});
  // The dropdown opens on the chosen option; its choices move without wrapping round.
  Tap(dropdown);
  Keys({Key::Escape, Key::Enter, Key::Down, Key::Down, Key::Down, Key::Enter});
  Keys({Key::Enter, Key::Up, Key::Up, Key::Up, Key::Space});
  Keys({Key::Enter, Key::Down, Key::Escape});
  EXPECT_FALSE(dropdown.IsOpen());
  EXPECT_EQ(dropdown.SelectedText(), "a");
  EXPECT_THAT(heard, ElementsAre("on", "off", "button", "button", "option 2", "option 0"));

  // Enter gives a focused field the keyboard again, and there Space is typed.
  Tap(field);
  Keys({Key::Escape, Key::Enter});
  Send({.kind = InputEvent::Kind::Text, .text = "a b"});
  EXPECT_EQ(field.Text(), "a b");
}

TEST_F(KeyboardFocusTest, EscapeLeavesAFieldFirstAndThenClosesOnlyTheFrontWindow) {
  TextInput& windowField = window.Add<TextInput>(At::Box(20, 1000, 300, 60), skin);
  window.SetActive(true);
  Tap(windowField);
  Keys({Key::Escape});
  EXPECT_FALSE(windowField.HasFocus());
  EXPECT_TRUE(window.IsActive());
  Keys({Key::Escape, Key::Escape});
  EXPECT_FALSE(window.IsActive());
  EXPECT_TRUE(canvas.IsActive());
  // The covered button was out of reach while the window stood over it.
  EXPECT_THAT(heard, ElementsAre());
}

TEST_F(KeyboardFocusTest, TheRingShowsOnlyFromTheFirstKeyUntilThePointerIsPressed) {
  Tap(button);
  EXPECT_EQ(Find("focus_ring"), nullptr);
  Keys({Key::BackTab});
  const Widget* ring = Find("focus_ring");
  ASSERT_NE(ring, nullptr);
  EXPECT_EQ(ring->CanvasRect(), toggle.CanvasRect().Expanded(Vec2(KeyboardFocus::kRingOutset)));

  // Around the marked option while a list is open.
  Keys({Key::BackTab, Key::Enter, Key::Down});
  ring = Find("focus_ring");
  ASSERT_NE(ring, nullptr);
  EXPECT_EQ(ring->CanvasRect().Center(), dropdown.FocusShown().CanvasRect().Center());
  EXPECT_NE(&dropdown.FocusShown(), &dropdown);

  Tap({600, 1200});
  EXPECT_EQ(Find("focus_ring"), nullptr);
}

TEST_F(KeyboardFocusTest, OutsideFormsOnlyTextFieldsHearTheKeys) {
  Canvas& game = root.Add<Canvas>();
  game.Add<ColorBox>(At::Fill(), Color::Hex(0x000000)).blocksPointer = true;
  Button& play = game.Add<Button>(At::Box(20, 20, 200, 60));
  TextInput& name = game.Add<TextInput>(At::Box(20, 100, 300, 60), skin);
  play.OnClick.Connect(root, [this] { heard.push_back("play"); });
  Tap(play);
  Keys({Key::Enter, Key::Space, Key::Tab});
  EXPECT_THAT(heard, ElementsAre("play"));
  EXPECT_FALSE(name.HasFocus());
  EXPECT_EQ(Find("focus_ring"), nullptr);
}

}  // namespace
