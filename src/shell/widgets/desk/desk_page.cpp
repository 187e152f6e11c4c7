/*
 * Stacks a desk page from fixed heights: a title bar, a status line coloured by its tone, and a
 * body that takes the rest. A section follows the same plan on a smaller panel, with its title at
 * the left and a row for buttons at the right of one header line.
 */
#include "shell/widgets/desk/desk_page.h"

#include "engine/ui/keyboard_focus.h"
#include "shell/theme.h"
#include "shell/widgets/desk/desk_style.h"

// The body starts 84 + 36 + 8 = 128 from the top, so a change to the title or status height moves
// it too.
DeskPage::DeskPage(std::string_view titleKey)
    : Image("ui/page"),
      status_(Add<LocalizedText>(
          At::Top(kFill, Desk::kStatusHeight).Offset(0, Desk::kTitleHeight).Margin({Theme::kMargin, 0}).Named("status"),
          "", Desk::kStatus)),
      body_(Add<Column>(At::Fill({Theme::kMargin, Desk::kTitleHeight + Desk::kStatusHeight + Desk::kGap, Theme::kMargin,
                                  Theme::kMargin}),
                        Desk::kGap)) {
  // Presses that miss the controls stop here instead of reaching what lies behind the page.
  blocksPointer = true;
  Attach<KeyboardForm>(Theme::kFocusRing);
  auto& bar = Add<Image>(At::Top(kFill, Desk::kTitleHeight), "ui/top_bar");
  bar.Add<LocalizedText>(At::Fill({Theme::kMargin * 2, 0}).Named("title"), titleKey, Desk::kPageTitle);
}

void DeskPage::SetTone(Tone tone) {
  switch (tone) {
    case Tone::Good: status_.color = Theme::kGain; break;
    case Tone::Bad: status_.color = Theme::kTooDear; break;
    default: status_.color = Theme::kLabelColor;
  }
}

// The header line takes 52 and the gap 8, so the body starts 60 down.
DeskSection::DeskSection(std::string_view titleKey)
    : Image("ui/panel"),
      actions_(Add<Row>(At::TopRight(kAuto, Desk::kControlHeight), Desk::kGap, Align::End)),
      body_(Add<Column>(At::Fill({0, Desk::kControlHeight + Desk::kGap, 0, 0}), Desk::kGap)) {
  SetPadding({Desk::kSectionPadding});
  Add<LocalizedText>(At::TopLeft(kAuto, Desk::kControlHeight), titleKey, Desk::kSectionTitle);
}
