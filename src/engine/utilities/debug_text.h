#pragma once

#include <string_view>

#include "engine/scene/component.h"

class Label;

// Lines of a log on the screen. They go to the one created last, and are dropped when there is none.
class DebugText : public Component {
 public:
  static inline DebugText* Instance = nullptr;

  explicit DebugText(Label& label);
  ~DebugText() override;

  static void Log(std::string_view text);
  // Replaces all the lines.
  static void OverrideLog(std::string_view text);

 private:
  Handle<Label> txt;
};
