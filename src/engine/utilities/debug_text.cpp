/*
 * Writes to one label through a static pointer that each new instance takes over.
 */
#include "engine/utilities/debug_text.h"

#include <fmt/format.h>

#include "engine/ui/label.h"

DebugText::DebugText(Label& label) : txt(label) { Instance = this; }

DebugText::~DebugText() {
  // An older instance that dies later must not clear the pointer to a newer one.
  if (Instance == this) Instance = nullptr;
}

void DebugText::Log(std::string_view text) {
  if (Instance && Instance->txt) OverrideLog(fmt::format("{}{}", Instance->txt->Text(), text));
}

void DebugText::OverrideLog(std::string_view text) {
  if (Instance && Instance->txt) Instance->txt->SetText(fmt::format("{}\n", text));
}
