/*
 * Builds a stage with a card tile and a hero tile in the same spot, and a hint and an arrow below
 * it. ShowTile picks which tile is visible and replays the stage's pop-in. Both tiles start their
 * drag on the press itself, and the close button only raises OnCancelled, leaving the response to
 * whoever is connected.
 */
#include "menus/collection/deck/in_use_panel.h"

#include "menus/collection/deck/tile_subjects.h"
#include "menus/collection/tiles/menu_card.h"
#include "menus/collection/tiles/menu_hero.h"
#include "shell/widgets/buttons.h"
#include "shell/widgets/sunburst.h"

namespace {

constexpr float kTileSize = 250;
constexpr float kStageHeight = 440;
constexpr float kRaysSize = 640;
constexpr float kCloseSize = 76;
constexpr float kHintHeight = 76;
constexpr float kArrowSize = 64;
constexpr float kPopTime = 0.3f;

}  // namespace

InUsePanel::InUsePanel() : stage_(Add(At::Size(kFill, kStageHeight))) {
  stage_.Add<Sunburst>(At::Center(kRaysSize, kRaysSize));
  _inUseCard = &stage_.Add<MenuCard>(At::Center(kTileSize).Named("card"), kTileSize);
  _inUseCard->Attach<MenuCardDraggingSubject>(*_inUseCard).InstantDragging = true;
  _inUseCard->ShowInUse = false;
  _inUseHero = &stage_.Add<MenuHero>(At::Center(kTileSize).Named("hero"), kTileSize);
  _inUseHero->Attach<MenuHeroDraggingSubject>(*_inUseHero).InstantDragging = true;
  _inUseHero->showInUse = false;
  stage_
      .Add<IconButton>(At::TopRight(kCloseSize, kCloseSize).Offset(0, Theme::kMargin).Named("cancel"),
                       Theme::kCloseButton, "icons/close")
      .OnClick.Connect(*this, [this] { OnCancelled.Raise(); });

  hint_ = &Add<LocalizedText>(At::Size(kFill, kHintHeight).Margin({40, 0}).Named("hint"), "", Theme::kValue.Wrapped());
  Add<Image>(At::Size(kArrowSize, kArrowSize).Margin({0, 6}), "icons/arrow_down");
}

void InUsePanel::ShowTile(const Widget& tile) {
  // Compared by address: only this panel's own _inUseCard counts as the card, and another widget
  // brings up the hero.
  const bool isCard = &tile == _inUseCard;
  _inUseCard->SetActive(isCard);
  _inUseHero->SetActive(!isCard);
  hint_->Localize(isCard ? "In_Use_Card_Hint_Key" : "In_Use_Hero_Hint_Key");
  // Stops a pop still running from an earlier call, which would otherwise compete for the scale.
  Tween::StopAll(stage_);
  stage_.SetLocalScale({});
  Tween::Scale(stage_, 1, kPopTime).With(Ease::OutBack);
}
