/*
 * Builds the frame and the labelled rows that the bench's small panels share, so that each panel
 * only adds its own content to the returned column or row.
 */
#include "battle/test_bench/bench_panel.h"

#include "engine/ui/image.h"
#include "engine/ui/keyboard_focus.h"
#include "engine/ui/panel_group.h"
#include "shell/theme.h"
#include "shell/widgets/buttons.h"
#include "shell/widgets/localized_text.h"

Column& AddBenchPanel(PanelGroup& group, std::string_view titleKey, float width) {
  // The form's callback and the close button both just hide the group, so a panel must not count
  // on its own `Hide` being called. The callbacks hold a reference to the group.
  group.Attach<KeyboardForm>(Theme::kFocusRing, [&group] { group.SetShown(false); });
  // The backdrop fills the group and blocks the pointer, so presses beside the panel do not reach
  // what lies below.
  group.Add<ColorBox>(At::Fill(), Theme::kDim.WithAlpha(0.8f)).blocksPointer = true;
  auto& panel = group.Add<Image>(At::Center(width, kAuto), "ui/panel");
  panel.SetPadding(Theme::kPanelPadding);
  auto& column = panel.Add<Column>(At::Top(kFill, kAuto), Theme::kGap);
  auto& top = column.Add<Row>(At::Size(kFill, Theme::kTouchSize), Theme::kGap);
  top.Add<LocalizedText>(At::Size(kFill, kFill), titleKey, Theme::kTitle.Sized(38));
  top.Add<PlainIconButton>(At::Size(Theme::kTouchSize, Theme::kTouchSize).Named("close"), Theme::kCloseButton,
                           "icons/close")
      .OnClick.Connect(group, [&group] { group.SetShown(false); });
  return column;
}

Row& AddBenchRow(Widget& parent, std::string_view labelKey) {
  auto& row = parent.Add<Row>(At::Size(kFill, Theme::kTouchSize), Theme::kGap, Align::Start);
  // The fixed label width lines up the controls of successive rows.
  row.Add<LocalizedText>(At::Size(200, kFill), labelKey, Theme::kLabel);
  return row;
}
