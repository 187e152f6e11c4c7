#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "shell/theme.h"

// An icon with a short text after it: an amount, a price, a time. The icon is sized to the type.
class IconText : public Row {
 public:
  IconText(Picture picture, std::string_view text, const TextStyle& style = Theme::kHeading);

  // No picture leaves the text alone in the row.
  void Set(Picture picture, std::string_view text);

  Image& icon;
  Label& label;
};

// An `IconText` on a dark capsule, which reads well on any background.
class Tag : public Image {
 public:
  Tag(Picture picture, std::string_view text, const TextStyle& style = Theme::kHeading.Sized(26));

  void Set(Picture picture, std::string_view text) { content.Set(picture, text); }

  IconText& content;
};
