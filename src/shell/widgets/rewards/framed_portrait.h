#pragma once

#include <string_view>

#include "engine/ui/image.h"
#include "gamedata/rarity.h"

class Card;
class Hero;
class Label;
class LocalizedText;

// A card's or a hero's picture in the frame of its rarity, with a level tag or an amount on its lower edge if one is
// set. `size` is the side of the square that it is placed in; the tag overhangs that by a tenth.
//
//   Add<FramedPortrait>(At::Size(120, 120), 120).Show(card.CardInfo).SetLevel(card.PublicLevel());
class FramedPortrait : public Widget {
 public:
  explicit FramedPortrait(float size);

  FramedPortrait& Show(const Card& card);
  FramedPortrait& Show(const Hero& hero);
  // Any figure without a backdrop of its own.
  FramedPortrait& ShowFigure(Picture figure, CardRarity rarity);
  // Some card of that rarity, face down.
  FramedPortrait& ShowUnknown(CardRarity rarity);

  // 0 removes the tag.
  FramedPortrait& SetLevel(int publicLevel);
  // The tag in other words; an empty text removes it.
  FramedPortrait& SetLevelText(std::string_view text);
  // Such as "x12"; an empty text removes it.
  FramedPortrait& SetAmount(std::string_view text);
  // For what the player has not found yet.
  FramedPortrait& SetGrey(bool isGrey);
  // From 0 to 1, how far it is washed towards white.
  void SetFlash(float flash);

 private:
  void SetPictures(Picture ground, Picture figure, CardRarity rarity);
  void AddLevelTag();

  float size_;
  Color tagColor_;
  Image& ground_;
  Image& figure_;
  Image& frame_;
  // Made when first needed, since most portraits have neither.
  Image* levelTag_ = nullptr;
  Image* levelFace_ = nullptr;
  LocalizedText* level_ = nullptr;
  Label* amount_ = nullptr;
};
