/*
 * Builds a row of an icon and a text, and a padded capsule that wraps such a row.
 */
#include "shell/widgets/icon_text.h"

namespace {

// Type of size 26 gets an icon with a side of 32.5.
constexpr float kIconPerTypeSize = 1.25f;
constexpr float kIconGap = 6;
constexpr float kCapsuleAlpha = 0.45f;

}  // namespace

IconText::IconText(Picture picture, std::string_view text, const TextStyle& style)
    : Row(kIconGap),
      icon(Add<Image>(At::Size(style.size * kIconPerTypeSize, style.size * kIconPerTypeSize))),
      label(Add<Label>(At::Size(), text, style)) {
  // The label has its text already, but this also hides the icon if there is no picture.
  Set(picture, text);
}

void IconText::Set(Picture picture, std::string_view text) {
  icon.SetPicture(picture);
  icon.SetActive(static_cast<bool>(picture));
  label.SetText(text);
}

Tag::Tag(Picture picture, std::string_view text, const TextStyle& style)
    : Image("ui/pill", Theme::kInk.WithAlpha(kCapsuleAlpha)),
      content(Add<IconText>(At::Center(), picture, text, style)) {
  SetPadding({14, 2});
}
