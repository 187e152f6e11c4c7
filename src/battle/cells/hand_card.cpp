/*
 * Shows a card of the hand with its power-up level and, in the player's version, sells the next
 * level for mana. The constructor builds one of two sets of widgets; fields of the other set stay
 * null, and later steps test them to know which version they serve. `SetCard` and `UpdateUI` bring
 * picture, levels and price in line with the card. A click bounces the slot and may go on to
 * `Upgrade`, which has the owner raise the card, updates the slot and then has the field refresh
 * its buffs.
 */
#include "battle/cells/hand_card.h"

#include "battle/battle_layers.h"
#include "battle/field/field.h"
#include "battle/game.h"
#include "battle/player.h"
#include "engine/particles/particles.h"
#include "engine/scene/world_layer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "menus/tutorial/tutorial_controller.h"
#include "shell/sounds_manager.h"
#include "shell/theme.h"
#include "shell/widgets/icon_text.h"
#include "shell/widgets/localized_text.h"

namespace {

// In pixels.
constexpr Vec2 kButtonSize{132, 122};
constexpr float kBadgeSize = 66;
constexpr float kPictureSize = 76;
constexpr Vec2 kPictureOffset{-14, -17};
constexpr Vec2 kPipTrack{24, 72};
constexpr Vec2 kPipTrackOffset{42, -17};
constexpr Vec2 kPipSize{16, 11};
constexpr float kPipPitch = 13;
constexpr Vec2 kPriceSize{116, 30};
constexpr float kPriceOffset = 37;
constexpr Vec2 kLevelTagSize{58, 30};
constexpr float kLevelTagOffset = 33;

constexpr TextStyle kPriceStyle = Theme::kHeading.Sized(26);
constexpr Color kDarkened = Color::Hex(0x3c3478, 0.62f);
constexpr Color kUnlitPip = Color::Hex(0x4a3c8c);
constexpr float kPressedScale = 0.9f;
constexpr float kHalfBounceTime = 0.2f;

Place Centered(Vec2 size, Vec2 offset) { return At::Center(size.x, size.y).Offset(offset.x, offset.y); }

Picture FrameOf(CardRarity rarity) {
  static const std::array<Picture, 4> frames{"ui/frame_common", "ui/frame_rare", "ui/frame_epic", "ui/frame_legendary"};
  // `at` throws for a rarity beyond these four, whose order must match the enum.
  return frames.at(static_cast<int>(rarity));
}

}  // namespace

HandCard::HandCard(bool isPlayers, Vec2 at)
    : CustomButton(WorldLayer::FromCanvas(isPlayers ? kButtonSize : Vec2(kBadgeSize)), at) {
  // The body bounces rather than the button, whose area must not shrink from under a quick second tap.
  body_ = &Add();
  HasPressAnimation = false;
  IsInteractable = isPlayers;
  if (isPlayers) {
    BuildButton();
    OnClick.Connect(*this, &HandCard::Click);
  } else {
    BuildBadge();
  }
}

void HandCard::AddPicture(Widget& parent, float size, Vec2 offset) {
  cardSprite_ = &parent.Add<Image>(Centered(Vec2(size), offset));
  frame_ = &cardSprite_->Add<Image>(At::Fill());
}

void HandCard::BuildButton() {
  affordableFace_ = Theme::kBuyButton;
  idleFace_ = Theme::kIdleButton;
  face_ = &body_->Add<WorldCanvas>(kButtonSize).Add<Image>(At::Fill(), idleFace_);
  AddPicture(*face_, kPictureSize, kPictureOffset);
  darkImage_ = &cardSprite_->Add<Image>(At::Fill(), Picture(), kDarkened);
  // The shade was added after the frame and would otherwise cover it.
  frame_->BringToFront();

  Image& track = face_->Add<Image>(Centered(kPipTrack, kPipTrackOffset), "ui/pill", Theme::kInk);
  // Level 0 has a pip too, so there is one more than the maximum level.
  for (int level = 0; level <= GameCardData::MaxGameLevel; ++level) {
    // Centres the column on the track, with level 0 nearest the price. For a maximum of 4 the
    // offsets would run 26, 13, 0, -13, -26.
    const float y = kPipPitch * (GameCardData::MaxGameLevel / 2.0f - static_cast<float>(level));
    Image& socket = track.Add<Image>(Centered(kPipSize, {0, y}), "cells/pip", kUnlitPip);
    levels_[level] = &socket.Add<Image>(At::Fill(), "cells/pip_lit");
  }

  cost_ = &face_->Add<IconText>(At::Center(kAuto, kPriceSize.y).Offset(0, kPriceOffset), "icons/mana", "", kPriceStyle);
  maxLevelText_ = &face_->Add<LocalizedText>(Centered(kPriceSize, {0, kPriceOffset}), "HandCard_Max",
                                             kPriceStyle.Colored(Theme::kValueColor));
  maxLevelText_->SetActive(false);
  upgradeEffect_ = &Add<Particles>("cells/hand_upgrade");
  upgradeEffect_->sortingOrder = Depth::kFlyingCards;
}

void HandCard::BuildBadge() {
  auto& canvas = body_->Add<WorldCanvas>(Vec2(kBadgeSize));
  AddPicture(canvas, kBadgeSize, {});
  Image& tag = canvas.Add<Image>(Centered(kLevelTagSize, {0, kLevelTagOffset}), "ui/pill", Theme::kInk);
  diamond_ = &tag.Add<IconText>(At::Center(), "field/level_diamond", "", Theme::kCaption);
}

void HandCard::SetCard(GameCardData& card) {
  Card = &card;
  UpdateUI(true);
}

void HandCard::UpdateUI(bool updateLevels) {
  if (!Card) return;
  cardSprite_->SetPicture(Card->Definition().Sprite());
  frame_->SetPicture(FrameOf(Card->Definition().Rarity()));
  if (updateLevels) ShowLevels();
  if (cost_) ShowPrice();
}

void HandCard::ShowLevels() {
  // Levels count from 0 in the data and from 1 on the badge.
  if (diamond_) return diamond_->label.SetNumber(Card->GameLevel + 1);
  for (int level = 0; level <= GameCardData::MaxGameLevel; ++level) levels_[level]->visible = Card->GameLevel >= level;
}

void HandCard::ShowPrice() {
  const bool canUpgrade = Card->CanUpgradeGameLevel();
  const bool isAffordable = canUpgrade && Game::Player->Energy >= Card->GameLevelUpCost();
  maxLevelText_->SetActive(!canUpgrade);
  cost_->SetActive(canUpgrade);
  cost_->label.SetNumber(Card->GameLevelUpCost());
  cost_->label.color = isAffordable ? Color::White() : Theme::kTooDear;
  face_->SetPicture(isAffordable ? affordableFace_ : idleFace_);
  // The shade takes the card's own picture, so that it darkens just the card's shape. It also
  // shows at the top level, where nothing can be bought.
  darkImage_->SetPicture(cardSprite_->GetPicture());
  darkImage_->visible = !isAffordable;
}

void HandCard::Click() {
  // Answers the tap even when nothing is bought.
  Bounce();
  // Power-ups wait until the player has cast a card and the tutorial allows them.
  if (Game::Player->CastedCardsCount > 0 && TutorialController::CanPowerUpCard) Upgrade(*Game::Player);
}

void HandCard::Upgrade(Player& owner) {
  // Mana equal to the price is enough.
  if (!Card || !Card->CanUpgradeGameLevel() || !Game::InputsEnabled || owner.Energy < Card->GameLevelUpCost()) return;
  // Comes before the refresh and the animation, which read the card's new level.
  owner.OnCardGlobalUpgrade(*Card);
  if (owner.IsLocal()) {
    if (TutorialController::IsActive) TutorialController::OnCardPowerUped();
    // The pips are left alone here, because `LevelUpAnimation` fades in the new one.
    UpdateUI(false);
    LevelUpAnimation();
    SoundsManager::PlayPowerUpSound();
  } else {
    UpdateUI(true);
  }
  Game::GameField->UpdateFieldBuffs();
}

void HandCard::LevelUpAnimation() {
  Bounce();
  if (!upgradeEffect_) return;
  upgradeEffect_->Play();
  // The new pip lights up as the slot springs back, even if another press starts the bounce again.
  Image& pip = *levels_.at(Card->GameLevel);
  pip.visible = true;
  // Visible but fully transparent, so the tween below reveals it: the fade starts at 0.2 seconds
  // and is done at 0.4.
  pip.color = Color::Clear();
  Tween::Alpha(pip, 1, kHalfBounceTime).Delayed(kHalfBounceTime);
}

void HandCard::Bounce() {
  // The old sequence must stop before the scale is reset, or it could go on changing the scale.
  // After a purchase this replaces the bounce that `Click` has just begun.
  sequence_.Stop();
  body_->SetLocalScale(Vec2(1));
  sequence_ = Sequence(*this)
                  .Append(Tween::Scale(*body_, kPressedScale, kHalfBounceTime).With(Ease::OutQuart))
                  .Append(Tween::Scale(*body_, 1, kHalfBounceTime).With(Ease::OutBack));
}
