#pragma once

#include "shell/theme.h"
#include "shell/widgets/custom_ui_button.h"
#include "shell/widgets/icon_text.h"
#include "shell/widgets/localized_text.h"

// What a button says: a caption, with an icon before it and a price under it if they are given.
class ButtonFace : public Column {
 public:
  ButtonFace(std::string_view captionKey, float typeSize);

  void SetIcon(Picture picture);
  // No currency picture shows the text alone, as for a price in real money; an empty text removes the price.
  void SetPrice(Picture currency, std::string_view text, bool isAffordable = true);

 private:
  Row& line_;
  Image& icon_;
  Handle<Tag> price_;

 public:
  LocalizedText& caption;
};

// A button of the given kind with a `ButtonFace`.
template <class Kind>
class Captioned : public Kind {
 public:
  static constexpr float kTypeSize = 34;

  Captioned(Picture face, std::string_view captionKey, float typeSize = kTypeSize)
      : Kind(face), content(this->template Add<ButtonFace>(At::Fill(), captionKey, typeSize)) {
    this->SetMinSize({2 * Theme::kTouchSize, Theme::kTouchSize});
  }

  ButtonFace& content;
};

// A button of the given kind that shows only an icon.
template <class Kind>
class Iconed : public Kind {
 public:
  Iconed(Picture face, Picture picture)
      : Kind(face), icon(this->template Add<Image>(At::Fill(face ? Insets(14, 11, 14, 19) : Insets()), picture)) {
    this->paint.cornerScale = 0.75f;
  }

  Image& icon;
};

using TextButton = Captioned<CustomUIButton>;
using IconButton = Iconed<CustomUIButton>;

// These keep working during a match.
using PlainTextButton = Captioned<Button>;
using PlainIconButton = Iconed<Button>;
