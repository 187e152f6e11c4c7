/*
 * Builds the bottom strip and shows on it what the player has and what a cast costs. The
 * constructor lays the background, then the mana counter, then the cast button, and keeps pointers
 * to the parts that change. ShowMana later writes both numbers and colours the button by whether
 * the cost can be met. A click goes straight to Game::PlayerCastsCard.
 */
#include "battle/field/cards_bar.h"

#include "battle/battle_layers.h"
#include "battle/game.h"
#include "engine/render/sprite.h"
#include "engine/scene/world_layer.h"
#include "engine/ui/canvas.h"
#include "menus/tutorial/tutorial_controller.h"
#include "shell/widgets/buttons.h"

namespace {

// In canvas pixels.
constexpr Vec2 kBarSize{720, 230};
constexpr Vec2 kBarCenter{360, 1165};
constexpr Vec2 kManaSize{132, 52};
constexpr Vec2 kManaCenter{166, 1104};
constexpr Vec2 kCastSize{240, 108};
// The button spans y 1036 to 1144 while the strip begins at 1050, so it stands 14 pixels above the
// strip's edge.
constexpr Vec2 kCastCenter{360, 1090};

constexpr float kWellAlpha = 0.85f;
constexpr Color kTooDearShade = Color::Hex(0xb49cb4);

}  // namespace

CardsBar::CardsBar() {
  sortingOrder = Depth::kControls;
  Add<Sprite>("field/cards_bar", WorldLayer::FromCanvas(kBarSize), WorldLayer::FromCanvas(kBarCenter));
  AddManaCounter();
  AddCastButton();
}

void CardsBar::AddManaCounter() {
  auto& counter = Add<WorldCanvas>(kManaSize, WorldLayer::FromCanvas(kManaCenter));
  counter.Add<Image>(At::Fill({18, 0, 0, 0}), "ui/pill", Theme::kWell.WithAlpha(kWellAlpha));
  manaIcon_ = &counter.Add<Image>(At::Left(58, 58).Offset(-6, 0), "icons/mana");
  totalEnergy_ = &counter.Add<Label>(At::Fill({50, 0, 10, 0}).Named("mana"), "", Theme::kHeading.Sized(34));
}

void CardsBar::AddCastButton() {
  castButton_ = &Add<CustomButton>(WorldLayer::FromCanvas(kCastSize), WorldLayer::FromCanvas(kCastCenter));
  castButton_->name = "cast";
  TutorialController::Mark(TutorialElement::castCardBtn, *castButton_);
  castButton_->OnClick.Connect(*this, Game::PlayerCastsCard);

  castFace_ = &castButton_->Add<WorldCanvas>(kCastSize).Add<Image>(At::Fill(), Theme::kMainButton);
  castFace_->Add<LocalizedText>(At::Top(kFill, 48).Offset(0, 7).Margin({16, 0}), "Cast_Key", Theme::kAction);
  // The caption ends at 7 + 48 = 55, where the price begins.
  auto& price = castFace_->Add<Tag>(At::Top(kAuto, 34).Offset(0, 55).Named("price"), "icons/mana", "");
  cardCastCost_ = &price.content.label;
}

void CardsBar::ShowMana(int energy, int castCost) {
  totalEnergy_->SetNumber(energy);
  cardCastCost_->SetNumber(castCost);
  // Mana equal to the cost is enough: 30 against 30 counts as affordable.
  const bool isAffordable = energy >= castCost;
  cardCastCost_->color = isAffordable ? Color::White() : Theme::kTooDear;
  // This only tints the face. The button stays clickable, so the shade is no guard against a cast
  // that costs too much.
  castFace_->color = isAffordable ? Color::White() : kTooDearShade;
}
