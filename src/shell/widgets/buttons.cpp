/*
 * Lays out a button's face as a line of icon and caption, with a price tag under it that is made
 * only when a price is first set.
 */
#include "shell/widgets/buttons.h"

ButtonFace::ButtonFace(std::string_view captionKey, float typeSize)
    : Column(0, Align::Center),
      line_(Add<Row>(At::Size(), 8)),
      icon_(line_.Add<Image>(At::Size(typeSize * 1.4f, typeSize * 1.4f))),
      caption(line_.Add<LocalizedText>(At::Size(), captionKey, Theme::kOutlined.Sized(typeSize))) {
  // The bottom of a button's picture is its lip, so the face's middle is a little higher.
  SetPadding({14, 4, 14, 14});
  icon_.SetActive(false);
}

void ButtonFace::SetIcon(Picture picture) {
  icon_.SetPicture(picture);
  icon_.SetActive(static_cast<bool>(picture));
}

void ButtonFace::SetPrice(Picture currency, std::string_view text, bool isAffordable) {
  if (!price_) price_ = Add<Tag>(At::Size().Named("price"), currency, text);
  // An empty text hides the tag but keeps it for the next price.
  price_->SetActive(!text.empty());
  price_->Set(currency, text);
  price_->content.label.color = isAffordable ? Color::White() : Theme::kTooDear;
  // Worked out only here, from the caption and icon as they are now, so set those before the
  // price.
  line_.SetActive(!caption.Text().empty() || icon_.IsActive());
}
