#pragma once

#include <vector>

#include "engine/scene/component.h"

class Label;

namespace Utils {

// Shows the frames a second on a label: the mean of the last few samples, taken at an interval.
class FPSCounter : public Component {
 public:
  explicit FPSCounter(Label& text, float delta = 0.2f);

  float AverageFPS = 0;

 private:
  void OnUpdate() override;

  float _delta;  // Seconds between samples.
  Handle<Label> _text;
  std::vector<float> fps;
  float tick = 0;
};

}  // namespace Utils
