/*
 * Draws a portrait as three stacked layers, ground, figure and frame, and adds a level tag or an
 * amount over them on demand. Each way of showing something goes through `SetPictures`, which
 * resets the layers' pictures and the ground's colour and passes the rarity's colour on to the
 * tag. Most setters return the portrait, so that calls can be chained.
 */
#include "shell/widgets/rewards/framed_portrait.h"

#include <algorithm>
#include <cmath>

#include "gamedata/card.h"
#include "gamedata/hero.h"
#include "shell/theme.h"
#include "shell/widgets/localized_text.h"
#include "shell/widgets/rewards/rarity_look.h"

namespace {

// Shares of the portrait's size.
constexpr float kFigureInset = 0.09f;
constexpr float kTagWidth = 0.62f;
constexpr float kTagHeight = 0.23f;
constexpr float kTagOverhang = 0.08f;
constexpr float kTagOutline = 0.022f;
constexpr float kLevelTypeSize = 0.16f;
// The level is never set smaller than the body text, and its tag grows round it on a small portrait.
constexpr float kLevelTypeLeast = 22;
constexpr float kTagHeightPerType = 1.4f;
constexpr float kTagWidthPerType = 3.4f;
constexpr float kAmountTypeSize = 0.25f;

}  // namespace

FramedPortrait::FramedPortrait(float size)
    : size_(size),
      ground_(Add<Image>(At::Fill())),
      figure_(Add<Image>(At::Fill(size * kFigureInset))),
      frame_(Add<Image>(At::Fill())) {
  SetDefaultPlace(At::Size(size, size));
}

FramedPortrait& FramedPortrait::Show(const Card& card) {
  // A card's picture takes the ground layer, and the empty figure clears one left from an earlier
  // hero.
  SetPictures(card.Sprite(), {}, card.Rarity());
  return *this;
}

FramedPortrait& FramedPortrait::Show(const Hero& hero) { return ShowFigure(hero.Sprite(), hero.CardRarity()); }

FramedPortrait& FramedPortrait::ShowFigure(Picture figure, CardRarity rarity) {
  SetPictures("ui/portrait_ground", figure, rarity);
  // This must follow `SetPictures`, which turns the ground white again.
  ground_.color = RarityLook::Of(rarity).deep;
  return *this;
}

FramedPortrait& FramedPortrait::ShowUnknown(CardRarity rarity) {
  SetPictures(RarityLook::Of(rarity).back, {}, rarity);
  return *this;
}

FramedPortrait& FramedPortrait::SetLevel(int publicLevel) {
  if (!levelTag_) AddLevelTag();
  // The tag is only hidden at 0, so a later level finds it ready.
  levelTag_->SetActive(publicLevel > 0);
  level_->Localize("Portrait_Level_Key", publicLevel);
  return *this;
}

FramedPortrait& FramedPortrait::SetLevelText(std::string_view text) {
  if (!levelTag_) AddLevelTag();
  levelTag_->SetActive(!text.empty());
  level_->SetPlainText(text);
  return *this;
}

FramedPortrait& FramedPortrait::SetAmount(std::string_view text) {
  if (!amount_) {
    amount_ = &Add<Label>(At::Bottom(size_).Offset(0, size_ * kTagOverhang).Named("amount"), "",
                          Theme::kOutlined.Sized(Theme::ReadableSize(std::round(size_ * kAmountTypeSize))));
  }
  amount_->SetActive(!text.empty());
  amount_->SetText(text);
  return *this;
}

FramedPortrait& FramedPortrait::SetGrey(bool isGrey) {
  // The tag and the amount are not among these layers and keep their colours.
  for (Image* layer : {&ground_, &figure_, &frame_}) layer->paint.grey = isGrey;
  return *this;
}

void FramedPortrait::SetFlash(float flash) {
  for (Image* layer : {&ground_, &figure_, &frame_}) layer->paint.flash = flash;
}

void FramedPortrait::SetPictures(Picture ground, Picture figure, CardRarity rarity) {
  const RarityLook look = RarityLook::Of(rarity);
  ground_.SetPicture(ground);
  // Without this, a card shown after a hero would keep the tint of the hero's ground.
  ground_.color = Color::White();
  figure_.SetPicture(figure);
  frame_.SetPicture(look.frame);
  // Kept even while there is no tag, since `AddLevelTag` reads it. A portrait may thus get its
  // pictures and its level in either order.
  tagColor_ = look.deep;
  if (levelFace_) levelFace_->color = tagColor_;
}

// Call it only while `levelTag_` is null, or a second tag would be added over the first.
void FramedPortrait::AddLevelTag() {
  const float typeSize = std::max(std::round(size_ * kLevelTypeSize), kLevelTypeLeast);
  // The width grows with the type but never beyond the portrait. At size 100 the type is 22, the
  // width 74.8 and the height 30.8; at 200 they are 32, 124 and 46.
  const float width = std::min(std::max(size_ * kTagWidth, typeSize * kTagWidthPerType), size_);
  const float height = std::max(size_ * kTagHeight, typeSize * kTagHeightPerType);
  levelTag_ = &Add<Image>(At::Bottom(width, height).Offset(0, size_ * kTagOverhang), "ui/pill", Theme::kInk);
  // The inset leaves a rim of the dark pill below showing as an outline.
  levelFace_ = &levelTag_->Add<Image>(At::Fill(size_ * kTagOutline), "ui/pill", tagColor_);
  level_ = &levelTag_->Add<LocalizedText>(At::Fill({3 * size_ * kTagOutline, 0}).Named("level"), "",
                                          Theme::kOutlined.Sized(typeSize));
}
