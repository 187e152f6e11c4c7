#include "menus/top_menu.h"

#include "gamedata/player_data.h"
#include "menus/profile/profile_strip.h"
#include "menus/tutorial/tutorial_controller.h"
#include "shell/currency/currency_animation.h"
#include "shell/popup_manager.h"
#include "shell/screen_manager.h"
#include "shell/ui_controller.h"
#include "shell/widgets/buttons.h"
#include "shop/ui/shop_menu.h"

namespace {

constexpr float kIconSize = 56;
constexpr float kPlusSize = 50;

struct CounterLook {
  const char* name;
  const char* icon;
  float width;
  FlyingReward reward;
  void (*onPlus)();
};

constexpr CounterLook kCoins{"coins", "icons/coin", 208, FlyingReward::Coins, TopMenu::PlusCoinsClick};
constexpr CounterLook kCrystals{"crystals", "icons/crystal", 186, FlyingReward::Crystals, TopMenu::PlusCrystalsClick};

// The whole capsule is the plus button, which makes it easy to hit.
CurrencyAnimation& AddCounter(Row& row, const CounterLook& look, TutorialElement mark) {
  auto& capsule = row.Add<CustomUIButton>(At::Size(look.width, kIconSize).Named(fmt::format("plus_{}", look.name)));
  capsule.OnClick.Connect(capsule, look.onPlus);
  TutorialController::Mark(mark, capsule);
  capsule.Add<Image>(At::Fill({20, 4, 10, 4}), "ui/well").paint.cornerScale = 0.75f;
  UIController::Instance->AddFlyTarget(look.reward, capsule.Add<Image>(At::Left(kIconSize, kIconSize), look.icon));

  auto& plus = capsule.Add<Image>(At::Right(kPlusSize, kPlusSize + 2), Theme::kBuyButton);
  plus.paint.cornerScale = 0.55f;
  plus.Add<Image>(At::Center(34, 34).Offset(0, -3), "icons/plus");
  return capsule.Add<CurrencyAnimation>(At::Fill({kIconSize + 2, 4, kPlusSize + 4, 4}).Named(look.name),
                                        Theme::kHeading.Sized(27));
}

}  // namespace

TopMenu::TopMenu()
    : Image("ui/top_bar"),
      row_(Add<Row>(At::Fill({10, 0, 10, 8}), 8)),
      profile(row_.Add<ProfileStrip>(At::Size(kFill, kFill).Named("profile_strip"))),
      _coins(AddCounter(row_, kCoins, TutorialElement::coinsPlusBtn)),
      _crystals(AddCounter(row_, kCrystals, TutorialElement::crystalsPlusBtn)) {
  SetDefaultPlace(At::Top(kFill, Theme::kTopBarHeight + 4));
  blocksPointer = true;
  auto& settings = row_.Add<IconButton>(At::Size(kIconSize, kIconSize).Named("open_settings"), Picture(), "icons/gear");
  settings.OnClick.Connect(*this, [] { PopupManager::Instance->ShowSettingsWindow(); });
  TutorialController::Mark(TutorialElement::settingsBtn, settings);
  TutorialController::Mark(TutorialElement::profileStrip, profile);
}

void TopMenu::OnStart() {
  PlayerData::OnDataLoaded.Connect(*this, &TopMenu::UpdateUI);
  UpdateUI();
}

void TopMenu::UpdateUI() {
  _coins.SetValue(PlayerData::Coins);
  _crystals.SetValue(PlayerData::Crystals);
}

void TopMenu::PlusCoinsClick() {
  ScreenManager::Instance->OpenShop();
  ShopMenu::Instance->ScrollToCoins();
}

void TopMenu::PlusCrystalsClick() {
  ScreenManager::Instance->OpenShop();
  ShopMenu::Instance->ScrollToCrystals();
}

void TopMenu::PlusRunesClick() {
  ScreenManager::Instance->OpenShop();
  ShopMenu::Instance->ScrollToRunes();
}
