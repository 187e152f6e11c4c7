#pragma once

#include <string>
#include <string_view>

#include "engine/ui/layout.h"

class PanelGroup;

// The frame of a small bench panel over the others: a dimmed backdrop, a panel with a title and a close button.
// Returns the column to fill.
Column& AddBenchPanel(PanelGroup& group, std::string_view titleKey, float width);
// A labelled row of a bench panel.
Row& AddBenchRow(Widget& parent, std::string_view labelKey);
