#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/controls/control_skin.h"

class Label;
class ScrollView;

// Shows one of several options. A click opens their list in front of everything else; scripts know its rows as
// "option_0", "option_1" and so on. With the keyboard focus, Enter or Space opens the list, Up and Down mark an
// option, Enter or Space takes it and Escape closes the list.
class Dropdown : public Button {
 public:
  explicit Dropdown(const ControlSkin& skin, std::vector<std::string> options = {});

  const std::vector<std::string>& Options() const { return options_; }
  // Selects the first.
  void SetOptions(std::vector<std::string> options);

  int Selected() const { return selected_; }
  // Empty when there are no options.
  const std::string& SelectedText() const;
  // An index or a text that names no option selects the first.
  void Select(int index);
  void Select(std::string_view text);

  void OnPointerClick(const PointerEvent& event) override;
  bool OnKey(Key key) override;
  const Widget& FocusShown() const override;
  bool IsOpen() const { return static_cast<bool>(overlay_); }

  // Raised when the player chooses another option, not for `Select`.
  Signal<int> OnChanged;

 protected:
  void OnDisable() override;

 private:
  void Open();
  void Close();
  void Choose(int index);
  void Mark(int index);
  Place ListPlace() const;
  Widget& AddOption(ScrollView& list, int index);

  ControlSkin skin_;
  Label& caption_;
  std::vector<std::string> options_;
  int selected_ = 0;
  Handle<Node> overlay_;
  Handle<ScrollView> list_;
  // The option that Enter would take while the list is open.
  int marked_ = 0;
};
