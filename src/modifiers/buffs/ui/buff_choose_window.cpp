/*
 * Shows the controller's offer and the player's owned buffs as two pages of one popup. The
 * controller leads: its OnOfferShown fills and opens the window, its OnOfferClosed hides it, and
 * clicks only report back to it. The pages are built on the first opening, so Open has to run
 * before anything that touches their widgets.
 */
#include "modifiers/buffs/ui/buff_choose_window.h"

#include "battle/game.h"
#include "modifiers/buffs/buffs_controller.h"
#include "modifiers/buffs/ui/buff_pick.h"
#include "shell/sounds_manager.h"
#include "shell/widgets/buttons.h"
#include "shop/ads_manager.h"

namespace BuffSystem {

// Without a close button an offer ends only through the controller, which also resumes the match.
// The controller must exist before this window, as the signals are connected here.
BuffChooseWindow::BuffChooseWindow() : PopupWindow({.width = 672, .hasCloseButton = false}) {
  name = "buffs";
  BuffsController::Instance->OnOfferShown.Connect(*this, &BuffChooseWindow::ShowOffer);
  BuffsController::Instance->OnOfferClosed.Connect(*this, &BuffChooseWindow::Hide);
}

void BuffChooseWindow::ShowOnlyPickedBuffs() {
  onlyInfoWindow_ = true;
  Open();
  ShowChoosedBuffs();
}

void BuffChooseWindow::Hide() {
  // OnOfferClosed is also raised when a match ends with no window open.
  if (!IsOpened()) return;
  PopupWindow::Hide();
  // Cuts short whatever animation runs on the window, so the closing step that would follow it is
  // called by hand below.
  Tween::StopAll(Transform());
  Transform().SetLocalScale({});
  SetActive(false);
  OnHideAnimationEnded();
}

void BuffChooseWindow::Open() {
  if (!offerPage_) {
    BuildOfferPage();
    BuildOwnedPage();
  }
  Show({}, {});

  const BuffsController& buffs = *BuffsController::Instance;
  const auto owned = buffs.CurrentBuffs(*Game::Player);
  // Filled anew at each opening, because buffs may have been gained or dropped since the last one.
  pickedBuffsGrid_->DestroyChildren();
  for (const auto& buff : owned) pickedBuffsGrid_->Add<PickedBuff>(buffs.buffsData.InfoOf(buff->Type()));
  noneOwned_->SetActive(owned.empty());
}

void BuffChooseWindow::BuildOfferPage() {
  offerPage_ = &Body().Add<Column>(At::Size(kFill, kAuto), Theme::kMargin);
  for (int place = 0; place < BuffsController::buffsChooseCount; ++place) {
    // The place is both the card's index in the offer and its turn in the opening animation.
    auto& card = offerPage_->Add<BuffPick>(At::Size(kFill, 184).Named(fmt::format("buff_{}", place)), place);
    card.OnClick.Connect(*this, [this, &card] { PickBuff(card); });
    buffPicks_.push_back(&card);
  }

  auto& row = offerPage_->Add<Row>(At::Size(kFill, Theme::kButtonHeight).Margin({0, 8, 0, 0}), Theme::kMargin);
  row.Add<TextButton>(At::Fill().Named("owned"), Theme::kSelectButton, "Buffs_Owned_Key", 30)
      .OnClick.Connect(*this, &BuffChooseWindow::ShowChoosedBuffs);
  auto& refresh = row.Add<TextButton>(At::Fill().Named("reroll"), Theme::kBuyButton, "Buffs_Reroll_Key", 30);
  refresh.content.SetIcon("icons/video");
  refresh.OnClick.Connect(*this, &BuffChooseWindow::WatchAdForBuffsRefresh);
  refreshBuffsBtn_ = &refresh;
}

void BuffChooseWindow::BuildOwnedPage() {
  ownedPage_ = &Body().Add<Column>(At::Size(kFill, kAuto), 24);
  auto& well = ownedPage_->Add<Image>(At::Size(kFill, kAuto), "ui/well");
  well.SetPadding(Theme::kMargin);
  pickedBuffsGrid_ = &well.Add<Grid>(At::Top(kFill, kAuto), 3, Vec2(188, 156), Vec2(8), Align::Center);
  noneOwned_ = &well.Add<LocalizedText>(At::Center(kFill, 146), "Buffs_None_Key", Theme::kMessage);
  ownedPage_->Add<TextButton>(At::Size(320, Theme::kButtonHeight).Named("back"), Theme::kMainButton, "Ok_Key")
      .OnClick.Connect(*this, &BuffChooseWindow::CloseChoosedBuffs);
}

void BuffChooseWindow::ShowOffer() {
  onlyInfoWindow_ = false;
  SoundsManager::PlayBuffsAppearSound();
  Open();
  ShowBuffsChoose();

  const BuffsController& buffs = *BuffsController::Instance;
  for (std::size_t i = 0; i < buffPicks_.size(); ++i) {
    // An offer can be shorter than the row of cards, when few kinds are left. This also brings
    // back a card that PickBuff hid.
    buffPicks_[i]->SetActive(i < buffs.Offer().size());
    if (i < buffs.Offer().size()) buffPicks_[i]->SetData(buffs.buffsData, buffs.Offer()[i]);
  }
  // With two re-rolls allowed, the button stays after the first one and goes after the second.
  refreshBuffsBtn_->SetActive(buffs.CanRefreshBuffs());
}

// Opened for information only, there is no offer page to go back to.
void BuffChooseWindow::CloseChoosedBuffs() { onlyInfoWindow_ ? Hide() : ShowBuffsChoose(); }

void BuffChooseWindow::ShowMenu(Widget& page) {
  for (Widget* other : {offerPage_, ownedPage_}) other->SetActive(other == &page);
  caption->Localize(&page == offerPage_ ? "Buffs_Choose_Key" : "Buffs_Owned_Key");
}

void BuffChooseWindow::PickBuff(BuffPick& card) {
  SoundsManager::PlayBuffPickSound();
  // Hidden before the controller hears of it, since that call may close the whole window. If more
  // picks remain, the other cards stay as they are.
  card.SetActive(false);
  // Reported by kind, not by place: the offer shrinks with each pick, so places soon stop matching
  // it.
  BuffsController::Instance->OnBuffPicked(card.Buff);
}

void BuffChooseWindow::WatchAdForBuffsRefresh() {
  // The offer does not change here; the cards are filled again when the controller next raises
  // OnOfferShown.
  if (BuffsController::Instance->CanRefreshBuffs()) AdsManager::RefreshRogueLikeBonuses();
}

}  // namespace BuffSystem
