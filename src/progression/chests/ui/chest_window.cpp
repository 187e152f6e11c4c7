/*
 * Shows what a chest holds and lets the player open it, by paying, through an ad, or at no price.
 * ShowChestWindow hands the chest and its terms to SetData, which stores them and redraws the
 * parts that differ from chest to chest. A tap on the open button reaches OpenChest, which asks
 * for an ad, points out the missing currency, or goes on to PayAndOpen. The giving itself is left
 * to OpenChestManager or, for the final pass reward, to the player's VIPPass.
 */
#include "progression/chests/ui/chest_window.h"

#include "engine/animation/animator.h"
#include "engine/particles/particles.h"
#include "gamedata/player_data.h"
#include "gamedata/utils/currency_extensions.h"
#include "menus/tutorial/tutorial_controller.h"
#include "progression/chests/chests_manager.h"
#include "progression/chests/open_chest_manager.h"
#include "progression/passes/player_vip_pass.h"
#include "progression/passes/vip_pass_rewards_manager.h"
#include "shell/popup_manager.h"
#include "shell/widgets/rewards/framed_portrait.h"
#include "shell/widgets/rewards/rarity_look.h"
#include "shell/widgets/rewards/reward_tile.h"
#include "shop/ads_manager.h"

namespace {

using CurrencyExtensions::ToGroupedFormat;
using Currency = ChestPriceData::CurrencyType;

constexpr float kLogoSize = 244;
constexpr float kEntrySize = 112;
constexpr float kEntryWidth = 139;

void AddTotal(Widget& column, std::string name, Picture icon, std::string_view captionKey, std::string_view amount) {
  auto& plate =
      column.Add<Image>(At::Size(kFill, 92).Named(std::move(name)), "ui/rounded", Theme::kInk.WithAlpha(0.55f));
  auto& row = plate.Add<Row>(At::Fill({12, 8}), 10);
  row.Add<Image>(At::Size(64, 64), icon);
  auto& texts = row.Add<Column>(At::Size(kFill, kAuto));
  texts.Add<LocalizedText>(At::Size(kFill, 28).Named("caption"), captionKey, Theme::kLabel.Left());
  texts.Add<Label>(At::Size(kFill, 44).Named("amount"), amount, Theme::kValue.Sized(36).Left());
}

// Returns the row inside the well, not the well, so that ShowEntries can destroy the row's
// children and leave the background standing.
Row& AddEntriesWell(Widget& body) {
  auto& well = body.Add<Image>(At::Size(kFill, 190), "ui/well");
  return well.Add<Row>(At::Fill({4, 16}), 2);
}

// The icon and the text added later share this row, so switching the row off hides the whole hint.
Row& AddHintPanel(Widget& body) {
  auto& row = body.Add<Row>(At::Size(kFill, kAuto).Margin({8, 0}).Named("hint"), Theme::kGap);
  row.Add<Image>(At::Size(48, 48), "icons/info");
  return row;
}

}  // namespace

void PopupManager::ShowChestWindow(const Chest& chest, std::optional<ChestPriceData> price, int chestsAmount,
                                   Action openCallback, bool openForAd, bool openInfo) {
  auto& window = WindowIn<ChestWindow>(Slot::chest);
  window.SetData(chest, price, chestsAmount, openForAd, openInfo, std::move(openCallback));
  ShowWindow(window);
}

ChestWindow::ChestWindow()
    : PopupWindow({.lockableClose = true}),
      background_(Body().Add<Image>(At::Size(576, 280))),
      logoParent_(background_.Add(At::Box(38, 17, kLogoSize, kLogoSize))),
      logo_(logoParent_.Add<Image>(At::Fill())),
      totals_(background_.Add<Column>(At::Right(240, kAuto).Offset(-22, -2), Theme::kGap)),
      entries_(AddEntriesWell(Body())),
      hintPanel_(AddHintPanel(Body())),
      hint_(hintPanel_.Add<LocalizedText>(At::Size(kFill, kAuto), "", Theme::kBody.Left())),
      unavailable_(Body().Add<LocalizedText>(At::Size(kFill, kAuto).Named("unavailable"), "First_Place_Reward_Key",
                                             Theme::kValue.Wrapped())),
      open_(Body().Add<TextButton>(At::Size(360, 120).Named("open"), Theme::kBuyButton, "Chest_Open_Key")),
      ok_(Body().Add<PlainTextButton>(At::Size(320, Theme::kButtonHeight).Named("ok"), Theme::kMainButton, "Ok_Key")) {
  // The glitter hangs on the parent and the hovering clip moves logo_ alone, so the logo floats
  // while the glitter keeps its place. LogoScale is set on the parent and sizes both.
  logoParent_.Add<Particles>("common/glitter", Particles::Playback::ByItself).SetLocalScale(Vec2(1.8f));
  auto& animator = logo_.Attach<Animator>();
  animator.AddClip("Hover", 2.4f).Position(logo_, {{0, {0, 0}}, {1.2f, {0, -10}}, {2.4f, {0, 0}}}).Loop();
  animator.SetDefaultState("Hover");

  open_.OnClick.Connect(*this, &ChestWindow::OpenChest);
  ok_.OnClick.Connect(*this, &PopupWindow::Hide);
  TutorialController::Mark(TutorialElement::openFriendlyChestBtn, open_);
  TutorialController::Mark(TutorialElement::closeChestWindowBtn, *LockableCloseButton());
}

void ChestWindow::SetData(const Chest& chest, std::optional<ChestPriceData> price, int chestsAmount, bool isFreeChest,
                          bool isInfoWindow, Action openCallback) {
  // Only the address is kept, so the chest has to outlive its use here. The other methods read it
  // without a test for null, which makes SetData the first call that the window needs.
  _chestData = &chest;
  _priceData = price;
  _chestsAmount = chestsAmount;
  _isFreeChest = isFreeChest;
  _isInfoWindow = isInfoWindow;
  _openCallback = std::move(openCallback);
  UpdateUI();
}

void ChestWindow::UpdateUI() {
  const Chest& chest = *_chestData;
  caption->Localize(chest.NameKey());
  background_.SetPicture(chest.BackgroundPanel());
  logo_.SetPicture(chest.Logo());
  logoParent_.SetLocalScale(Vec2(chest.LogoScale));
  hintPanel_.SetActive(chest.HasHint());
  // HintKey() is asked for only when the chest has a hint; otherwise the old text stays in the
  // hidden row.
  if (chest.HasHint()) hint_.Localize(chest.HintKey());
  ShowTotals();
  ShowEntries();
  ShowButtons();
}

void ChestWindow::ShowTotals() {
  const Chest& chest = *_chestData;
  totals_.DestroyChildren();
  // One currency is shown, and crystals come first: a chest with both lists just its crystals. A
  // chest with neither shows 0 coins.
  if (chest.Crystals() > 0) {
    AddTotal(totals_, "currency", "icons/crystal", "Gems", ToGroupedFormat(chest.Crystals()));
  } else {
    AddTotal(totals_, "currency", "icons/coin", "Gold", ToGroupedFormat(chest.Coins()));
  }
  AddTotal(totals_, "total_cards", "icons/cards", "Chest_Cards_Key", fmt::format("x{}", chest.TotalCards()));
}

void ChestWindow::ShowEntries() {
  entries_.DestroyChildren();
  for (const Chest::CardsAmount& entry : _chestData->Cards()) {
    auto& column = entries_.Add<Column>(At::Size(kEntryWidth, kAuto).Named("entry"), 14);
    // An entry that may fail to drop is written as a range, such as 0~5, and a certain one as X5.
    column.Add<FramedPortrait>(At::Size(kEntrySize, kEntrySize), kEntrySize)
        .ShowUnknown(entry.Rarity())
        .SetAmount(fmt::format("{}{}", entry.HasChance() ? "0~" : "X", entry.Amount()));
    column.Add<LocalizedText>(At::Size(kFill, 28), RarityKeyOf(entry.Rarity()),
                              Theme::kCaption.Colored(RarityLook::Of(entry.Rarity()).light));
  }
}

void ChestWindow::ShowButtons() {
  // One of three things is shown: the notice for an event prize, the OK button for information, or
  // the open button. The event prize outranks the information mode.
  const bool isEventPrize = IsPricedIn(Currency::EVENT_REWARD);
  unavailable_.SetActive(isEventPrize);
  open_.SetActive(!isEventPrize && !_isInfoWindow);
  ok_.SetActive(!isEventPrize && _isInfoWindow);

  // Only a price in rating points can block the button. A player who is short of any other
  // currency may still tap it, and OpenChest then shows what is missing.
  const bool isAvailable = !IsPricedIn(Currency::RATING_POINTS) || VIPPassRewardsManager::CanGetFinalReward();
  open_.SetInteractable(isAvailable);
  open_.SetPicture(isAvailable ? Theme::kBuyButton : Theme::kIdleButton);
  open_.content.SetIcon(_isFreeChest ? "icons/video" : "");
  if (_priceData && !_isFreeChest) {
    open_.content.SetPrice(RewardTile::IconOf(_priceData->Currency), ToGroupedFormat(_priceData->Amount),
                           PlayerData::CanPayThePrice(*_priceData));
  } else {
    // The window can be filled again for another chest, so an earlier price has to be wiped.
    open_.content.SetPrice({}, "");
  }
}

// False without a price, so a chest that has none counts as neither an event prize nor a pass
// reward.
bool ChestWindow::IsPricedIn(Currency currency) const { return _priceData && _priceData->Currency == currency; }

// An information window opens nothing, even if this is called. The ad branch and the branch for
// missing currency leave _openCallback uncalled; it runs from PayAndOpen alone.
void ChestWindow::OpenChest() {
  if (!IsOpened() || _isInfoWindow) return;
  if (_isFreeChest) {
    if (_chestData == &ChestsManager::HelpChest()) AdsManager::GetFreePostMatchChest();
  } else if (_priceData && !PlayerData::CanPayThePrice(*_priceData)) {
    ShowNotEnough();
  } else {
    PayAndOpen();
  }
  Hide();
}

// A price in a currency other than these three brings up no window.
void ChestWindow::ShowNotEnough() const {
  if (!_priceData) return;
  const ChestPriceData& price = *_priceData;
  if (price.IsCoins()) PopupManager::Instance->ShowNotEnoughCoinsWindow();
  if (price.IsCrystals()) PopupManager::Instance->ShowNotEnoughCrystalsWindow();
  if (price.IsFriendship()) PopupManager::Instance->ShowNotEnoughFriendshipPointsWindow();
}

// The price is taken first, because OpenChestManager grants a chest without charging for it.
// Without a price the chest opens at no cost.
void ChestWindow::PayAndOpen() {
  if (_priceData) PlayerData::PayThePrice(*_priceData);
  if (IsPricedIn(Currency::RATING_POINTS)) {
    // The pass gives its own FinalRewardChest here, so neither _chestData nor _chestsAmount has a
    // say in what the player gets.
    PlayerData::VIPPass->TakeFinalReward(*VIPPassRewardsManager::FinalRewardChest, logo_.CanvasPosition());
  } else {
    // The tutorial is told before OpenChest, which grants the items and brings up the opening
    // screen within the same call.
    if (_chestData == &ChestsManager::FriendlyChest()) TutorialController::OpenedFriendlyChest();
    OpenChestManager::Instance->OpenChest(*_chestData, _chestsAmount);
  }
  // A copy, because the callback may fill this window anew.
  if (const Action callback = _openCallback) callback();
}
