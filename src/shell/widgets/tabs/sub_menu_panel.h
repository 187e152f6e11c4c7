#pragma once

#include <vector>

#include "shell/widgets/buttons.h"

namespace UI::CustomElements {

// A strip of equal tabs, of which the current state's is lit. A tap on a tab sets its state.
class SubMenuPanel : public Row {
 public:
  explicit SubMenuPanel(int initState = 0);

  // Adds the next state, with the face that its tab has while it is current. The tab is named after its key.
  TextButton& AddTab(Picture icon, std::string_view captionKey, Picture face = Theme::kMainButton);

  // -1 until it starts or is given one.
  int State() const { return state_; }
  void SetState(int state);

  Signal<int> OnStateChanged;

 private:
  void OnStart() override;
  void ShowState();

  std::vector<TextButton*> tabs_;
  std::vector<Picture> _states;
  int _initState;
  int state_ = -1;
};

}  // namespace UI::CustomElements

using UI::CustomElements::SubMenuPanel;
