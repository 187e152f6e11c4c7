/*
 * Lays an icon, a localized caption and a value label in one row on a tile. The value is blank
 * until `SetValue` is first called.
 */
#include "battle/ui/score_plate.h"

#include "engine/ui/layout.h"
#include "shell/theme.h"
#include "shell/widgets/localized_text.h"

namespace Interface {

ScorePlate::ScorePlate(Picture icon, std::string_view captionKey) : Image("ui/tile") {
  auto& row = Add<Row>(At::Fill({24, 0}), Theme::kMargin);
  row.Add<Image>(At::Size(64, 64), icon);
  row.Add<LocalizedText>(At::Size(), captionKey, Theme::kHeading);
  value_ = &row.Add<Label>(At::Size().Named("value"), "", Theme::kValue.Sized(54));
}

void ScorePlate::SetValue(std::string_view text) { value_->SetText(text); }

}  // namespace Interface
