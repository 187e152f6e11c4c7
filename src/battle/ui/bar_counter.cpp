/*
 * Lays out a captioned figure and rewrites its time text only when the whole second changes.
 */
#include "battle/ui/bar_counter.h"

#include "gamedata/utils/number_extensions.h"
#include "shell/theme.h"
#include "shell/widgets/localized_text.h"

namespace Interface {

BarCounter::BarCounter(std::string_view captionKey, Picture icon)
    : Image("ui/pill", Theme::kWell.WithAlpha(0.85f)),
      icon_(Add<Image>(At::Left(kHeight, kHeight).Offset(-4, 0), icon)) {
  auto& texts = Add(At::Fill({kHeight, 4, 18, 2}));
  texts.Add<LocalizedText>(At::Top(kFill, 26), captionKey, Theme::kLabel);
  value_ = &texts.Add<Label>(At::Bottom(kFill, 34).Named("value"), "", Theme::kHeading);
}

void BarCounter::SetValue(std::string_view text) { value_->SetText(text); }

void BarCounter::SetTime(float seconds) {
  // The optional starts empty, so the first call writes even for 0. After that 59.2 and 59.9 both
  // truncate to 59 and leave the text alone, while 60.0 rewrites it.
  if (shownSeconds_ == Truncate(seconds)) return;
  shownSeconds_ = Truncate(seconds);
  SetValue(NumberExtensions::ToTimeString(*shownSeconds_));
}

}  // namespace Interface
