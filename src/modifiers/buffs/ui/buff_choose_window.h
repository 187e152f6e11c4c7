#pragma once

#include <vector>

#include "core/single.h"
#include "shell/popups/popup_window.h"

namespace BuffSystem {

class BuffPick;

// The rogue-like window: one page with the offered buffs, and one with those that the player owns.
class BuffChooseWindow final : public PopupWindow, public Single<BuffChooseWindow> {
 public:
  BuffChooseWindow();

  // Opens on the owned buffs, with no offer behind them.
  void ShowOnlyPickedBuffs();
  // It vanishes at once, because the match goes on.
  void Hide() override;

 private:
  void Open();
  void BuildOfferPage();
  void BuildOwnedPage();
  void ShowOffer();

  void ShowBuffsChoose() { ShowMenu(*offerPage_); }
  void ShowChoosedBuffs() { ShowMenu(*ownedPage_); }
  void CloseChoosedBuffs();
  void ShowMenu(Widget& page);

  void PickBuff(BuffPick& card);
  void WatchAdForBuffsRefresh();

  Widget* offerPage_ = nullptr;
  Widget* ownedPage_ = nullptr;
  Widget* refreshBuffsBtn_ = nullptr;
  Widget* pickedBuffsGrid_ = nullptr;
  Widget* noneOwned_ = nullptr;
  std::vector<BuffPick*> buffPicks_;
  bool onlyInfoWindow_ = false;
};

}  // namespace BuffSystem
