/*
 * Draws the picture that trails the pointer during a drag, with one subclass for cards and one for
 * heroes. SetData has to come first, since it stores the record that ReportDrop later hands to
 * CardsMenu. OnDraggingEnabled then shows the image, OnDrag moves it, and OnEndDrag hides it and
 * reports the drop. The active flag is the only drag state they share.
 */
#include "menus/collection/deck/dragging_image.h"

#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "gamedata/card_data.h"
#include "gamedata/hero_data.h"
#include "menus/collection/cards_menu.h"
#include "menus/collection/collection_texts.h"
#include "menus/collection/tiles/copies_bar.h"
#include "shell/localization_manager.h"
#include "shell/theme.h"
#include "shell/widgets/rewards/framed_portrait.h"

namespace {

constexpr float kSize = 150;
constexpr float kBarHeight = 30;
constexpr float kRoomForTag = 14;
constexpr float kTilt = -5;
constexpr float kPickUpScale = 0.7f;
constexpr float kPickUpTime = 0.22f;

}  // namespace

DraggingImage::DraggingImage()
    : caption_(Add<Label>(At::Size(kFill, kAuto), "", Theme::kHeading.Sized(24))),
      portrait(Add<FramedPortrait>(At::Size(kSize, kSize).Margin({0, 0, 0, kRoomForTag}), kSize)),
      upgradeFill(Add<CopiesBar>(At::Size(kSize, kBarHeight), kBarHeight)) {
  SetDefaultPlace(At::Center(kSize).Named("dragged"));
  SetLocalRotation(kTilt);
  catchesInput = false;
  // IsDragging is the same as IsActive, so an image that began active would count as a drag before
  // one starts.
  SetActive(false);
}

void DraggingImage::OnDraggingEnabled() {
  if (IsDragging()) return;
  SetActive(true);
  // Has to follow SetActive, because OnDrag ignores an inactive image.
  OnDrag();
  SetLocalScale(Vec2(kPickUpScale));
  Tween::Scale(*this, 1, kPickUpTime).With(Ease::OutBack);
}

void DraggingImage::OnDrag() {
  if (IsDragging()) SetWorldPosition(Input::PointerPosition());
}

void DraggingImage::OnEndDrag() {
  if (!IsDragging()) return;
  Tween::StopAll(*this);
  // Hidden before the report, so IsDragging is already false when CardsMenu hears of the drop, and
  // a repeated OnEndDrag returns early.
  SetActive(false);
  ReportDrop();
}

void MenuDraggingCard::SetData(std::shared_ptr<CardData> card) {
  cardData = std::move(card);
  portrait.Show(cardData->CardInfo);
  caption_.SetText(fmt::format("{}\n{}", LocalizationManager::GetTranslate("Level_Key"), cardData->PublicLevel()));
  upgradeFill.ShowCopies(*cardData);
}

void MenuDraggingCard::ReportDrop() { CardsMenu::Instance->OnCardDraggingEnded(cardData); }

void MenuDraggingHero::SetData(std::shared_ptr<HeroData> hero) {
  heroData = std::move(hero);
  portrait.Show(heroData->Hero).SetLevelText(CollectionTexts::HeroLevel(heroData->PublicLevel()));
  caption_.SetText(heroData->Hero.Name());
  upgradeFill.ShowCopies(*heroData);
}

void MenuDraggingHero::ReportDrop() { CardsMenu::Instance->OnHeroDraggingEnded(heroData); }
