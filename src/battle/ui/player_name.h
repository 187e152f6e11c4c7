#pragma once

#include <array>

#include "engine/ui/label.h"
#include "shell/widgets/highlights/highlight.h"

namespace Interface {

// A participant's nickname, which shimmers and sparkles for an owner of the season pass.
class PlayerName final : public Label {
 public:
  explicit PlayerName(const TextStyle& style);

  // Set the text first: the sparkles are spread along it.
  void SetHighlight(bool on);

 private:
  std::array<Highlight*, 2> seasonPassHighlighters_;
};

}  // namespace Interface
