/*
 * Builds and animates one item of an opened chest, from its flight out of the chest to its turned
 * face. The constructor leaves it invisible; SetItem fills both sides and the caption, then plays
 * the appearing clip, whose end sets shown_ and starts the waiting loop. From then on Unhide can
 * play the opening clip, which calls OnTurnedOver at the moment the card is edge-on. Granting is
 * already done by then, so the bar of copies replays a change that the record holds.
 */
#include "progression/chests/ui/chest_item.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/particles/particles.h"
#include "engine/ui/layout.h"
#include "gamedata/card_data.h"
#include "gamedata/hero_data.h"
#include "shell/localization_manager.h"
#include "shell/sounds_manager.h"
#include "shell/theme.h"
#include "shell/widgets/localized_text.h"
#include "shell/widgets/rewards/framed_portrait.h"
#include "shell/widgets/rewards/rarity_look.h"
#include "shell/widgets/sunburst.h"

namespace {

constexpr const char* kHiddenState = "Спрятана";
constexpr const char* kAppearState = "Появление карты";
constexpr const char* kWaitState = "Waiting";
constexpr const char* kOpenState = "Открытие";

constexpr float kAppearTime = 0.4f;
// The moment in the opening clip when the card's width is 0. The back is swapped for the face and
// the caption starts to fade in at this same time, so the three must stay together.
constexpr float kEdgeOnTime = 0.12f;
constexpr int kFewestToCount = 10;
// The picture's side for which the particle effects are made.
constexpr float kEffectSize = 150;

// Shares of the picture's side.
constexpr float kHaloSize = 1.9f;
// The NEW! tag: its type as a share of the card's size, and its height as a multiple of its type.
constexpr float kNewTypeShare = 0.125f;
constexpr float kNewTypeLeast = 22;
constexpr float kNewHeightPerType = 1.6f;
constexpr float kCaptionTop = 1.09f;
constexpr float kNameHeight = 0.18f;
constexpr float kBarHeight = 0.16f;
// In pixels: room for the name at the body text's size, on the smallest pictures too.
constexpr float kNameLeast = 28;

}  // namespace

ChestItem::ChestItem(float size)
    : size_(size),
      halo_(Add(At::Top(size, size))),
      card_(Add(At::Top(size, size))),
      back_(card_.Add<FramedPortrait>(At::Fill(), size)),
      face_(card_.Add<FramedPortrait>(At::Fill().Named("face"), size)),
      caption_(Add<Column>(At::Top(kFill, kAuto).Offset(0, size * kCaptionTop), 4)),
      animator_(Attach<Animator>()) {
  dipsWhileHeld = false;
  OnClick.Connect(*this, [this] { Unhide(true); });
  // A clip of no length that holds the opacity at 0 until the appearing clip takes over.
  animator_.AddClip(kHiddenState, 0).Opacity(*this, {{0, 0}});
  animator_.Play(kHiddenState);
}

// AddClips comes last because the opening clip uses newPanel_, which AddFace sets. A second call
// would add another set of widgets over the first.
void ChestItem::SetItem(const ChestContent& item, Vec2 source) {
  content_ = item;
  AddBack();
  AddFace();
  AddCaption();
  AddClips();

  SetLocalPosition(PositionFor(source));
  Tween::Move(*this, {}, kAppearTime).With(Ease::OutQuart);
  animator_.Play(kAppearState);
  IsLegendary() ? SoundsManager::PlayLegendaryCardAppearSound() : SoundsManager::PlayDefaultCardAppearSound();
}

// hidden_ is cleared at once, so a second tap during the turn neither restarts the clip nor raises
// OnUnhidden again. The signal comes as the turn begins, before the face can be seen.
void ChestItem::Unhide(bool playSound) {
  if (!shown_ || !hidden_) return;
  if (playSound) {
    IsLegendary() ? SoundsManager::PlayLegendaryCardOpenSound() : SoundsManager::PlayDefaultCardOpenSound();
  }
  hidden_ = false;
  caption_.SetActive(true);
  animator_.Play(kOpenState);
  OnUnhidden.Raise();
}

void ChestItem::AddBack() {
  back_.ShowUnknown(content_.Rarity);
  // Legendary items shine while still face down. Others get their sunburst, if they earn one, in
  // OnTurnedOver, so the back does not give them away.
  if (IsLegendary()) {
    halo_.Add<Sunburst>(At::Center(size_ * kHaloSize, size_ * kHaloSize), Theme::kValueColor);
    card_.Add<Particles>("common/glitter", Particles::Playback::ByItself)
        .SetLocalScale(Vec2(size_ / kEffectSize * 1.3f));
  }
}

void ChestItem::AddFace() {
  switch (content_.RewardType) {
    case ChestContent::Type::COINS: face_.ShowFigure("rewards/coins", CardRarity::COMMON); break;
    case ChestContent::Type::CRYSTALS: face_.ShowFigure("rewards/crystals", CardRarity::COMMON); break;
    case ChestContent::Type::CARD: face_.Show(content_.Card()->CardInfo); break;
    case ChestContent::Type::HERO: face_.Show(content_.Hero()->Hero); break;
  }
  face_.SetAmount(fmt::format("x{}", content_.Amount));
  face_.SetActive(false);

  // Across the middle of the top edge, clear of the frame's corners, at least as large as the body text.
  const float typeSize = std::max(std::round(size_ * kNewTypeShare), kNewTypeLeast);
  // On a card of 240 the type is 30 and the tag 48 high, with 24 of it above the edge. On a card
  // of 120 the share gives 15, which is raised to 22.
  const float height = typeSize * kNewHeightPerType;
  // Its width is its word's, which runs long in some languages.
  auto& tag = face_.Add<Image>(At::Top(kAuto, height).Offset(0, -height / 2).Named("new"), Theme::kCloseButton);
  tag.paint.cornerScale = 0.75f;
  tag.SetPadding({10, 0, 10, 5});
  newPanel_ = &tag;
  newPanel_->Add<LocalizedText>(At::Center(), "Chest_New_Key", Theme::kOutlined.Sized(typeSize));
  // The tag is built for items that are not new too, since the opening clip scales it in any case;
  // it just stays inactive.
  newPanel_->SetActive(content_.IsNew);
}

void ChestItem::AddCaption() {
  std::string_view nameKey = content_.RewardType == ChestContent::Type::COINS ? "Gold" : "Gems";
  if (content_.IsCard()) nameKey = content_.Card()->CardInfo.NameKey();
  if (content_.IsHero()) nameKey = content_.Hero()->Hero.NameKey();
  const TextStyle style = Theme::kOutlined.Sized(Theme::ReadableSize(std::round(size_ * 0.135f)));
  caption_.Add<LocalizedText>(At::Size(kFill, std::max(size_ * kNameHeight, kNameLeast)).Named("name"), nameKey,
                              style.Colored(RarityLook::Of(content_.Rarity).light));

  // Currency has no record to count towards, so copies_ stays null for it. With 12 held of which 5
  // came now, the bar starts at 7 and moves to 12 when the card turns.
  if (!content_.IsCurrency()) {
    copies_ = &caption_.Add<SmoothProgressFill>(At::Size(size_ * 0.92f, size_ * kBarHeight).Named("copies"));
    ShowCopies(content_.PointsHeld - content_.Amount, true);
  }
  caption_.SetActive(false);
}

void ChestItem::AddClips() {
  // Taps are refused until the event at the end sets shown_, so a card cannot be turned in flight.
  animator_.AddClip(kAppearState, kAppearTime)
      .Opacity(*this, {{0, 0}, {0.1f, 1}})
      .Scale(*this, {{0, 0.2f}, {kAppearTime, 1, Ease::OutBack}})
      .Rotation(card_, {{0, -200}, {kAppearTime, 0, Ease::OutQuart}})
      .Event(kAppearTime, [this] { OnCardShown(); })
      .Then(kWaitState);
  animator_.AddClip(kWaitState, 1.6f)
      .Position(card_, {{0, {0, 0}}, {0.8f, {0, -9}}, {1.6f, {0, 0}}})
      .Rotation(card_, {{0, 0}, {0.4f, 2, Ease::OutQuad}, {1.2f, -2}, {1.6f, 0, Ease::InQuad}})
      .Loop();
  // The width shrinks to 0, then overshoots to 1.22 and settles at 1, which reads as a turn. The
  // flash is full for the first 0.1 seconds, still about 0.94 at the swap, and gone after some
  // 0.43.
  animator_.AddClip(kOpenState, 0.6f)
      .Position(card_, {{0, {0, 0}}, {0.25f, {0, -22}, Ease::OutQuad}, {0.5f, {0, 0}}})
      .Rotation(card_, {{0, 0}})
      .Stretch(card_, {{0, {1, 1}}, {kEdgeOnTime, {0, 1.15f}}, {0.28f, {1.22f, 1.22f}}, {0.5f, {1, 1}}})
      .Scale(*newPanel_, {{0.3f, 0}, {0.6f, 1, Ease::OutBack}})
      .Opacity(caption_, {{kEdgeOnTime, 0}, {0.35f, 1}})
      .Track([this](float seconds) { face_.SetFlash(std::clamp(1.3f - 3 * seconds, 0.0f, 1.0f)); })
      .Event(kEdgeOnTime, [this] { OnTurnedOver(); });
}

void ChestItem::OnTurnedOver() {
  back_.SetActive(false);
  face_.SetActive(true);
  if (copies_) ShowCopies(content_.PointsHeld, false);

  const Color light = RarityLook::Of(content_.Rarity).light;
  // Legendary items already have their sunburst from AddBack. A common card that the player owned
  // gets the burst of particles alone.
  if (!IsLegendary() && (content_.IsNew || content_.Rarity == CardRarity::EPIC)) {
    halo_.Add<Sunburst>(At::Center(size_ * kHaloSize, size_ * kHaloSize), light.WithAlpha(0.8f));
  }
  auto& burst = halo_.Add<Particles>("rewards/reveal", Particles::Playback::ByItself);
  burst.color = light;
  burst.SetLocalScale(Vec2(size_ / kEffectSize));
  if (IsLegendary() || content_.IsNew) Add<Particles>("common/confetti", Particles::Playback::ByItself);
}

void ChestItem::ShowCopies(int copies, bool instant) {
  const CollectibleData& record = *content_.Record();
  // At the top level there is no next upgrade to measure against, so the bar is drawn full, as 1
  // of 1, whatever the number of copies.
  if (record.IsMaxLevel()) {
    copies_->SetFillPicture("ui/bar_fill_gold");
    copies_->SetProgress(1, 1, false, true);
    copies_->SetPlainText(LocalizationManager::GetTranslate("Upgrade_Max_Key"));
    return;
  }
  // Reaching the price is enough for green: 10 of 10 is green and 9 of 10 is blue.
  copies_->SetFillPicture(copies >= record.PointsToUpgrade() ? "ui/bar_fill_green" : "ui/bar_fill_blue");
  copies_->SetProgress(copies, record.PointsToUpgrade(), false, instant);
  // The counter rolls in whole tenths, so a few copies would stand still and arrive late.
  if (content_.Amount < kFewestToCount) copies_->_progress.SetProgress(copies, record.PointsToUpgrade(), false, true);
}
