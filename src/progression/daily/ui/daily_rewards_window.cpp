/*
 * Shows the four reward tracks as tabs of day tiles and carries a tap through to the saved claim.
 * The tiles are built once, from the days the manager holds at that moment, and are filled from
 * the manager's tracks whenever their tab is shown. A tap asks the tile's panel to grant the
 * reward; on success the track is advanced and saved, the bonus is checked, and the window redraws
 * itself with its badges. The window keeps no copy of the progress, only the index of the open
 * tab.
 */
#include "progression/daily/ui/daily_rewards_window.h"

#include "engine/ui/image.h"
#include "menus/tutorial/tutorial_controller.h"
#include "services/push_notifications_manager.h"
#include "shell/localization_manager.h"
#include "shell/popup_manager.h"
#include "shell/ui_controller.h"
#include "shell/widgets/panels/number_panel.h"
#include "shell/widgets/tabs/dynamic_horizontal_menu.h"
#include "shop/purchases_manager.h"

namespace DailyRewards::RewardsWindow {
namespace {

using RewardType = DailyRewardData::RewardType;

constexpr float kWindowWidth = 680;
constexpr int kColumns = 3;
constexpr float kTileGap = 14;
// Three tiles and two gaps take 3 * 196 + 2 * 14 = 616 of the window's 680.
constexpr float kTileWidth = 196;
constexpr float kTileHeight = 200;
constexpr float kWideTileHeight = kTileHeight;
constexpr float kTabsHeight = 104;
constexpr float kBottomPanelHeight = 176;
constexpr Color kTakenShade = Color::Hex(0x1f1650);

// Icons and captions follow the tab order of DailyRewardsManager::Track; a change of order has to
// be made in all of them.
constexpr std::array<const char*, DailyRewardsWindow::kTabs> kTabIcons{"icons/gift", "chests/usual", "icons/crystal",
                                                                       "icons/coin"};
constexpr std::array<const char*, DailyRewardsWindow::kTabs> kTabKeys{"Daily_Main_Tab_Key", "Daily_Chests_Tab_Key",
                                                                      "Gems", "Gold"};

bool IsMain(int tab) { return tab == 0; }

}  // namespace

// The six panels share one area below the day's label, and SetReward shows one of them. The array
// of their addresses has to stay declared after the references, since members are initialised in
// the order of declaration.
DailyReward::DailyReward(DailyRewardsWindow& owner, bool isWide)
    : CustomUIButton("ui/tile"),
      window(owner),
      day(Add<Label>(At::Top(kFill, 34).Offset(0, 8).Named("day"), "", Theme::kSmall.Sized(24))),
      collectPanel(Add(At::Fill().Named("collect"))),
      purchasedPanel(Add(At::Fill().Named("taken"))),
      resourcesPanel(Add<ResourcesPanel>(At::Fill({8, 36, 8, 10}))),
      cardPickPanel(Add<CardPickPanel>(At::Fill({8, 36, 8, 10}))),
      runesForPickedCardPanel(Add<RunesForPickedCardPanel>(At::Fill({8, 36, 8, 10}))),
      chestPanel(Add<ChestPanel>(At::Fill({8, 36, 8, 10}))),
      chestAmountPanel(Add<ChestAmountPanel>(At::Fill({8, 36, 8, 10}))),
      mythicalChestPanel(Add<MythicalChestPanel>(At::Fill({8, 36, 8, 10}))),
      panels{&resourcesPanel, &cardPickPanel,    &runesForPickedCardPanel,
             &chestPanel,     &chestAmountPanel, &mythicalChestPanel} {
  SetMinSize({isWide ? kFill : kTileWidth, isWide ? kWideTileHeight : kTileHeight});
  collectPanel.Add<Image>(At::Fill({-14}), "ui/window_glow", Theme::kValueColor.WithAlpha(0.85f));
  auto& pill = collectPanel.Add<Image>(At::Bottom(150, 40).Offset(0, 18), Theme::kBuyButton);
  pill.Add<LocalizedText>(At::Fill({10, 2}), "Collect", Theme::kSmall.Sized(22));
  purchasedPanel.Add<Image>(At::Fill(), "ui/rounded", kTakenShade.WithAlpha(0.62f));
  purchasedPanel.Add<Image>(At::Center(84, 84), "icons/check");
  // The glow lies under whatever the day gives, the taken mark over it.
  collectPanel.SetSiblingIndex(0);
  purchasedPanel.SetSiblingIndex(static_cast<int>(Children().size()) - 1);
  OnClick.Connect(*this, &DailyReward::GetReward);
}

// Puts the tile in one of its states. With CurrentReward at 2 and its reward taken, tiles 0 to 2
// carry the taken mark and tile 3 stays plain until the track moves on. If the reward is not
// taken, tile 2 glows and accepts a tap, provided the track is running.
void DailyReward::SetReward(int index, Track& track, bool isMain) {
  _rewardId = index;
  _rewardsGroup = &track;
  const std::string number = std::to_string(index + 1);
  // Index 4 reads "5" on the main track; on a bonus track the translated word for day stands
  // before the number.
  day.SetText(isMain ? number : fmt::format("{0} {1}", LocalizationManager::GetTranslate("Day"), number));

  const bool isCurrent = index == track.CurrentReward;
  const bool collectable = isCurrent && track.CanTakeReward();
  collectPanel.SetActive(collectable);
  SetInteractable(collectable);
  purchasedPanel.SetActive(index < track.CurrentReward || (isCurrent && track.HasGotReward));

  for (InfoPanel* panel : panels) panel->Hide();
  const DailyRewardData& reward = track.Rewards.at(index);
  switch (reward.Type) {
    case RewardType::Resources: _selectedPanel = &resourcesPanel; break;
    case RewardType::CardPick: _selectedPanel = &cardPickPanel; break;
    case RewardType::RunesForPickedCard: _selectedPanel = &runesForPickedCardPanel; break;
    case RewardType::Chest:
      // The kind is tested before the amount, so a mythical day gets its own panel however many
      // chests it gives.
      if (reward.Chest == ChestsManager::Kind::MYTHICAL) {
        _selectedPanel = &mythicalChestPanel;
      } else {
        _selectedPanel = reward.ChestsAmount > 1 ? static_cast<InfoPanel*>(&chestAmountPanel) : &chestPanel;
      }
      break;
  }
  _selectedPanel->Show(reward, track);
}

// Checks the claim twice, before granting and again in the callback, which for a card pick runs
// only when the player has decided. The callback therefore uses nothing of the tile: the track is
// class-wide and outlives the window, the day's index is copied, and the window is reached through
// a handle that is tested first.
void DailyReward::GetReward() {
  Track* const track = _rewardsGroup;
  if (!track || !_selectedPanel || track->CurrentReward != _rewardId || !track->CanTakeReward()) return;
  const int rewardId = _rewardId;
  const Handle<DailyRewardsWindow> owner(window);
  _selectedPanel->TryGetReward(track->Rewards.at(rewardId), [track, rewardId, owner](bool granted) {
    // The day may have been taken meanwhile, through another way in.
    if (!granted || track->CurrentReward != rewardId || !track->CanTakeReward()) return;
    // The claim is recorded first, so that the check for the end of the bonus counts it, and the
    // window redraws last, from the final state.
    track->GotReward();
    DailyRewardsManager::OnAdditionalRewardGot();
    if (owner) owner->GotItem();
  });
}

DailyRewardsWindow::DailyRewardsWindow()
    : PopupWindow({.captionKey = "Daily_Rewards_Key", .width = kWindowWidth, .lockableClose = true}),
      menu(Body().Add<DynamicHorizontalMenu>(At::Size(kFill, kTabsHeight).Named("tabs"))),
      buyBonusPanel(Body().Add<Image>(At::Size(kFill, kBottomPanelHeight).Named("bonus"), "ui/well")),
      buyPanel(buyBonusPanel.Add<Row>(At::Fill({20, 12}), Theme::kGap)),
      buyCost(buyPanel.Add<TextButton>(At::Size(0, 0), Theme::kBuyButton, "Daily_Bonus_Buy_Key", 30)),
      boughtPanel(buyBonusPanel.Add<Row>(At::Fill({20, 12}), Theme::kGap)) {
  for (int tab = 0; tab < kTabs; ++tab) {
    DynamicMenuTab& button = menu.AddTab(kTabIcons[tab], kTabKeys[tab]);
    buttonNumberPanels[tab] = &button.Add<NumberPanel>(At::TopRight().Offset(6, -6).Named("badge"));
  }
  menu.OnTabClicked.Connect(*this, [this](int tab) { ShowTab(tab, false); });

  for (int tab = 0; tab < kTabs; ++tab) {
    auto& page = Body().Add<Column>(At::Size(kFill, kAuto).Named(fmt::format("page_{}", tab)), kTileGap);
    // Keeps the bonus panel last. With the tabs and the bonus panel in the body, the first page
    // makes three children and moves to index 1, the second makes four and moves to index 2, so
    // the pages also stay in tab order.
    page.SetSiblingIndex(static_cast<int>(Body().Children().size()) - 2);
    screens[tab] = &page;
    const int days = static_cast<int>(DailyRewardsManager::Track(tab).Rewards.size());
    Row* row = nullptr;
    for (int i = 0; i < days; ++i) {
      // The last day is wide when it would stand alone in its row: with 7 days, index 6 starts a
      // row and fills it; with 8, index 7 is the second in its row and keeps the normal width.
      const bool isWide = i == days - 1 && i % kColumns == 0;
      if (i % kColumns == 0) row = &page.Add<Row>(At::Size(kFill, kAuto), kTileGap);
      const Place place = At::Size(isWide ? kFill : kTileWidth, isWide ? kWideTileHeight : kTileHeight)
                              .Named(fmt::format("day_{}", i + 1));
      days_[tab].push_back(&row->Add<DailyReward>(Place(place), *this, isWide));
    }
  }

  auto& offer = buyPanel.Add<Column>(At::Size(kFill, kAuto), 4);
  offer.Add<LocalizedText>(At::Size(kFill, kAuto), "Daily_Bonus_Offer_Key", Theme::kBody.Left());
  buyCost.SetPlace(At::Size(220, 112).Named("buy"));
  // The button was added before the offer text, so it is moved behind it.
  buyCost.SetSiblingIndex(1);
  buyCost.OnClick.Connect(*this, BuyBonus);
  boughtPanel.Add<Image>(At::Size(72, 72), "icons/check");
  boughtPanel.Add<LocalizedText>(At::Size(kFill, kAuto).Named("bought"), "Daily_Bonus_Active_Key",
                                 Theme::kBody.Sized(26).Left());

  // The purchase is reported by this signal. A closed window ignores it, since Show redraws
  // everything anyway.
  DailyRewardsManager::OnBonusActivated.Connect(*this, &DailyRewardsWindow::UpdateScreen);
  if (!days_[0].empty()) TutorialController::Mark(TutorialElement::firstDailyReward, *days_[0].front());
  TutorialController::Mark(TutorialElement::closeDailyRewards, *LockableCloseButton());
}

// The base must open the window first, because ShowTab does nothing while it is closed. The
// tutorial is told last, when the tiles are filled.
void DailyRewardsWindow::Show(Action showCallback, Action hideCallback) {
  PopupWindow::Show(std::move(showCallback), std::move(hideCallback));
  ShowTab(0, true);
  // A walk through the window points at the main track: the other tracks wait until it is over.
  menu.interactable = !TutorialController::IsActive;
  UpdateButtonNumbers();
  PushNotificationsManager::UpdateNotificationsStatus();
  TutorialController::OpenedDailyRewards();
}

void DailyRewardsWindow::Hide() {
  PopupWindow::Hide();
  TutorialController::ClosedDailyRewards();
}

void DailyRewardsWindow::UpdateScreen() {
  if (!IsOpened()) return;
  ShowTab(_currentScreen, true);
  UpdateButtonNumbers();
}

void DailyRewardsWindow::GotItem() {
  UpdateScreen();
  // UpdateScreen returns early if the window was closed before the reward was granted, so the
  // promo buttons are refreshed here as well.
  if (UIController::Instance) UIController::Instance->UpdatePromoButtons(true);
  PushNotificationsManager::UpdateNotificationsStatus();
  TutorialController::GotDailyReward();
}

// Fills the tiles of the chosen tab only; the others catch up when they are opened. The tab's
// index is stored before the bottom panel is updated, which reads it.
void DailyRewardsWindow::ShowTab(int tab, bool instant) {
  if (!IsOpened()) return;
  menu.SelectItem(tab, instant);
  for (int i = 0; i < kTabs; ++i) screens[i]->SetActive(i == tab);
  _currentScreen = tab;
  UpdateBottomPanel();
  Track& track = DailyRewardsManager::Track(tab);
  for (int i = 0; i < std::ssize(days_[tab]); ++i) days_[tab][i]->SetReward(i, track, IsMain(tab));
}

void DailyRewardsWindow::UpdateButtonNumbers() {
  if (UIController::Instance) UIController::Instance->UpdatePromoButtons(true);
  for (int tab = 0; tab < kTabs; ++tab) {
    // Only the current day of a track can be taken, so a badge shows 1 or nothing to collect.
    buttonNumberPanels[tab]->SetNumber(DailyRewardsManager::Track(tab).CanTakeReward() ? 1 : 0);
  }
}

// Hides the offer on the main tab. The price comes from the store if it has one, otherwise from
// the manager, so the button still shows a price while the store is not ready.
void DailyRewardsWindow::UpdateBottomPanel() {
  buyBonusPanel.SetActive(!IsMain(_currentScreen));
  const std::string price =
      PurchasesManager::Instance
          ? PurchasesManager::GetItemPrice(PurchasesManager::Instance->IAPData.AdditionalDailyRewardsId)
          : "";
  buyCost.content.SetPrice({}, price.empty() ? DailyRewardsManager::BonusPrice() : price);
  buyPanel.SetActive(!DailyRewardsManager::BonusActivated);
  boughtPanel.SetActive(DailyRewardsManager::BonusActivated);
}

// Only starts the purchase; the window changes when OnBonusActivated is raised.
void DailyRewardsWindow::BuyBonus() {
  if (PurchasesManager::Instance) PurchasesManager::Instance->BuyDailyRewardsBonus();
}

}  // namespace DailyRewards::RewardsWindow

// Nothing is handed over, as the window reads the tracks itself when shown.
void PopupManager::ShowDailyRewardsWindow() {
  ShowWindow(WindowIn<DailyRewards::RewardsWindow::DailyRewardsWindow>(Slot::daily_rewards));
}
