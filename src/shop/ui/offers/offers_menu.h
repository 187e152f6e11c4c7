#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/ui/layout.h"
#include "shop/special_offers.h"

class ShopSpecialOffer;
class StarterPackOffer;
class TimerPanel;
class CustomUIButton;
class Image;
class Label;

// The special offers at the top of the shop page: the starter pack until it is bought, one offer drawn each local
// day, and a second once the starter pack is bought. Each draw prefers offers the player has not been shown yet; both
// slots can be drawn again for crystals. The shop page places it with `Add<OffersMenu>` and calls `OnScreenOpen`
// each time it opens.
class OffersMenu final : public Column, public SpecialOffers {
 public:
  static constexpr int MaxResetsCount = 2147483647;
  static constexpr int ResetPrice = 100;
  static constexpr const char* ShownOffersHistoryKey = "OffersHistory_";
  static constexpr const char* LastShownOfferKey = "OfferLast";
  static constexpr const char* PreLastShownOfferKey = "OfferPreLast";

  OffersMenu();

  void Load(const OffersSaveData* data) override;

  void GenerateCurrentPack(bool isManual, bool doCloudSave);
  int GetAvailableOfferId();
  bool OfferIsAvailable(int id) const;
  void AddShownOffer(int id);
  void LoadShownOffers();
  void SetCurrentPack();
  bool CheckTimeExpiration(bool doCloudSave);

  void ResetClick();
  // A new draw, while redraws are left.
  void ResetOffer();
  void OnTimerEnd();
  void OnScreenOpen();
  void RandomOfferPurchased() override;
  void StarterPackPurchased() override;

  const std::vector<ShopSpecialOffer*>& AllOffers() const { return allOffers; }
  ShopSpecialOffer* CurrentOffer() const { return _currentOffer; }
  ShopSpecialOffer* AdditionalOffer() const { return _additionalOffer; }
  const std::vector<int>& ShownOfferIds() const { return _shownOfferIds; }
  int ResetsCount() const { return _resetsCount; }

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnBackgroundChanged(bool isInBackground);
  void LoadOnce();
  void Place(ShopSpecialOffer& offer, const Widget& after);
  void UpdateTimer();
  void UpdateResetButton();
  int Count() const { return static_cast<int>(allOffers.size()); }
  std::int64_t SecondsToNextDraw() const;

  StarterPackOffer* starterPack = nullptr;
  bool isLoaded_ = false;
  std::vector<ShopSpecialOffer*> allOffers;
  TimerPanel* newOfferTimer = nullptr;
  CustomUIButton* _resetBtn = nullptr;
  std::array<Widget*, 2> _resetButtonPanels{};
  Label* _resetPrice = nullptr;
  TimerPanel* _resetTimer = nullptr;
  Widget* _mainPackTargetSibling = nullptr;
  Widget* _additionalPackTargetSibling = nullptr;

  ShopSpecialOffer* _currentOffer = nullptr;
  ShopSpecialOffer* _additionalOffer = nullptr;
  std::vector<int> _shownOfferIds;
  int _lastShownOfferId = -1;
  int _preLastShownOfferId = -1;
  int _resetsCount = MaxResetsCount;
};
