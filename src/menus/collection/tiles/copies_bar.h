#pragma once

#include "shell/widgets/progress/sliced_filler.h"

class CollectibleData;
class Label;

// How many copies of a card or a hero there are towards its next level. It turns green when they are enough.
class CopiesBar final : public SlicedFiller {
 public:
  explicit CopiesBar(float height);

  void ShowCopies(const CollectibleData& record);
  // An empty bar with a word on it.
  void ShowCaption(std::string_view text);

  Image& upgradeArrow;

 private:
  Label& upgradeProgress;
};
