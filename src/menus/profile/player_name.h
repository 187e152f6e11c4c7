#pragma once

#include <array>

#include "engine/ui/label.h"
#include "shell/widgets/highlights/highlight.h"

// The player's own name, never read as markup. It shimmers and sparkles while the season pass is active.
class PlayerName : public Label {
 public:
  explicit PlayerName(const TextStyle& style);

  void Refresh();
  void SetHighlight(bool on);

 private:
  std::array<Highlight*, 2> seasonPassHighlighters;
};
