#include "menus/top_menu.h"

#include "engine/ui/layout.h"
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
// The coins and crystals counters stand one above the other, so that the largest amounts fit beside a whole name.
constexpr float kCounterHeight = 36;
constexpr float kCounterGap = 4;
constexpr float kPlusSize = 34;
// Room for six digits: a common amount leaves the capsule as it is, and only a longer one widens it.
constexpr float kCounterMinWidth = 176;

struct CounterLook {
  const char* name;
  const char* icon;
  FlyingReward reward;
  void (*onPlus)();
};

constexpr CounterLook kCoins{"coins", "icons/coin", FlyingReward::Coins, TopMenu::PlusCoinsClick};
constexpr CounterLook kCrystals{"crystals", "icons/crystal", FlyingReward::Crystals, TopMenu::PlusCrystalsClick};

// The whole capsule is the plus button, which makes it easy to hit. It is as wide as the longer of the two amounts.
CurrencyAnimation& AddCounter(Column& column, const CounterLook& look, TutorialElement mark) {
  auto& capsule = column.Add<CustomUIButton>(At::Size(kFill, kCounterHeight).Named(fmt::format("plus_{}", look.name)));
  capsule.OnClick.Connect(capsule, look.onPlus);
  TutorialController::Mark(mark, capsule);
  capsule.Add(At::Left(kCounterMinWidth, 1));
  capsule.Add<Image>(At::Fill({14, 2, 6, 2}), "ui/well").paint.cornerScale = 0.6f;
  UIController::Instance->AddFlyTarget(look.reward,
                                       capsule.Add<Image>(At::Left(kCounterHeight, kCounterHeight), look.icon));

  auto& plus = capsule.Add<Image>(At::Right(kPlusSize, kPlusSize + 2), Theme::kBuyButton);
  plus.paint.cornerScale = 0.45f;
  plus.Add<Image>(At::Center(24, 24).Offset(0, -2), "icons/plus");
  return capsule.Add<CurrencyAnimation>(At::Fill({kCounterHeight + 4, 1, kPlusSize + 6, 1}).Named(look.name),
                                        Theme::kHeading.Sized(26));
}

}  // namespace

TopMenu::TopMenu()
    : Image("ui/top_bar"),
      row_(Add<Row>(At::Fill({10, 0, 10, 8}), 8)),
      profile(row_.Add<ProfileStrip>(At::Size(kFill, kFill).Named("profile_strip"))),
      counters_(row_.Add<Column>(At::Size(kAuto, kFill).Margin({0, 4, 0, 0}), kCounterGap, Align::Center)),
      _coins(AddCounter(counters_, kCoins, TutorialElement::coinsPlusBtn)),
      _crystals(AddCounter(counters_, kCrystals, TutorialElement::crystalsPlusBtn)) {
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
