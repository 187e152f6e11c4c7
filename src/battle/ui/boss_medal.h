#pragma once

#include "engine/ui/image.h"

namespace Interface {

// The round portrait of the boss that comes next. Until one is known it shows a question mark.
class BossMedal final : public Image {
 public:
  BossMedal();

  void ShowNextBoss();
  void Clear();

 private:
  Image& logo_;
  Widget& unknown_;
};

}  // namespace Interface
