#pragma once

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "progression/chests/chest_content.h"
#include "shell/widgets/buttons.h"

class Label;
class LocalizedText;
struct SpecialOfferData;
struct SpecialOfferStartPackData;
struct SpecialOfferRoyalPackData;
struct SpecialOfferCrystalmaniaData;
struct SpecialOfferLegendaryPackData;
struct SpecialOfferPathToSuccessData;
struct SpecialOfferLegendaryChestData;
class NewLegendaryCardsData;
struct SpecialOfferNew1LegendaryCardData;
struct SpecialOfferNew2LegendaryCardsData;
struct SpecialOfferNew3LegendaryCardsData;
struct SpecialOfferNew4LegendaryCardsData;

// One card of the special offers: a named pack, what is in it, its price and its buy button. Each time it is shown it
// fills itself from its pack and takes the store's price once the store has one.
class ShopSpecialOffer : public Image {
 public:
  ShopSpecialOffer(std::string kindName, Picture art);

  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }
  void SetPurchased(bool isPurchased);
  void SetAdditional(bool isAdditional) { IsAdditional = isAdditional; }
  void SetPriceFromStore();

  virtual std::string ProductId() const = 0;
  virtual void SetData() = 0;
  virtual void Purchase() = 0;
  virtual void UpdateVisual() {}
  // Only the daily rewards offer is ever unavailable.
  virtual bool IsDailyRewardsOffer() const { return false; }

  const std::string& PriceText() const;

  bool IsAdditional = false;
  bool IsBought = false;

 protected:
  // The pack's name and fallback price, as "{0} $".
  void ShowNameAndPrice(const SpecialOfferData& data);
  // A line of what the pack holds: a picture and an amount.
  Label& AddItem(Picture picture);
  Vec2 Position() const;

  Row& items;
  CustomUIButton& purchaseBtn;
  Image& purchasedPanel;
  LocalizedText& packName;
  Label& price;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

class StarterPackOffer final : public ShopSpecialOffer {
 public:
  explicit StarterPackOffer(SpecialOfferStartPackData& data);
  std::string ProductId() const override;
  void SetData() override;
  void Purchase() override;

 private:
  SpecialOfferStartPackData& data;
  Label& coinsAmount;
  Label& chestsAmount;
};

class RoyalPackOffer final : public ShopSpecialOffer {
 public:
  explicit RoyalPackOffer(SpecialOfferRoyalPackData& data);
  std::string ProductId() const override;
  void SetData() override;
  void Purchase() override;

 private:
  SpecialOfferRoyalPackData& data;
  Label& chestsAmount;
  Label& crystalsAmount;
  Label& coinsAmount;
};

class CrystalManiaOffer final : public ShopSpecialOffer {
 public:
  explicit CrystalManiaOffer(SpecialOfferCrystalmaniaData& data);
  std::string ProductId() const override;
  void SetData() override;
  void Purchase() override;

 private:
  SpecialOfferCrystalmaniaData& data;
  Label& crystals1Amount;
  Label& crystals2Amount;
};

class LegendaryPackOffer final : public ShopSpecialOffer {
 public:
  explicit LegendaryPackOffer(SpecialOfferLegendaryPackData& data);
  std::string ProductId() const override;
  void SetData() override;
  void Purchase() override;

 private:
  SpecialOfferLegendaryPackData& data;
  Label& coinsAmount;
  Label& card1Points;
  Label& card2Points;
};

class PathToSuccessOffer final : public ShopSpecialOffer {
 public:
  explicit PathToSuccessOffer(SpecialOfferPathToSuccessData& data);
  std::string ProductId() const override;
  void SetData() override;
  void Purchase() override;

 private:
  SpecialOfferPathToSuccessData& data;
  Label& coinsAmount;
  Label& cardPoints;
};

// Paid in crystals: no store is asked.
class LegendaryChestOffer final : public ShopSpecialOffer {
 public:
  explicit LegendaryChestOffer(SpecialOfferLegendaryChestData& data);
  std::string ProductId() const override { return ""; }
  void SetData() override;
  void Purchase() override;
  int Cost() const;

 private:
  // The price shows whether it can be paid.
  void OnUpdate() override;

  SpecialOfferLegendaryChestData& data;
  Label& chestsAmount;
};

class DailyRewardsOffer final : public ShopSpecialOffer {
 public:
  DailyRewardsOffer();
  std::string ProductId() const override;
  void SetData() override;
  void Purchase() override;
  bool IsDailyRewardsOffer() const override { return true; }
};

// The packs that show, before they are bought, the legendary cards or heroes that they give. In a promotion window
// `isOffer` is false, and no slot of the offers is marked when it is bought.
class NewLegendaryCardsOffer : public ShopSpecialOffer {
 public:
  NewLegendaryCardsOffer(std::string kindName, NewLegendaryCardsData& data, bool isOffer);

  void UpdateVisual() override;
  const ChestContents& PackContent() const { return packContent; }

 protected:
  // A fresh preview; false without the chest-opening service.
  bool Roll();
  // The pack's content becomes what is shown.
  void HandOver();

  bool _isOffer;
  ChestContents packContent;
  std::vector<Image*> cards;
  std::vector<Image*> cardsDiamonds;
  std::vector<Image*> cardsNewLogos;

 private:
  NewLegendaryCardsData& cardsData;
};

class New1LegendaryCardOffer : public NewLegendaryCardsOffer {
 public:
  explicit New1LegendaryCardOffer(SpecialOfferNew1LegendaryCardData& data, bool isOffer = true);
  std::string ProductId() const override;
  void SetData() override;
  void Purchase() override;

 protected:
  New1LegendaryCardOffer(std::string kindName, SpecialOfferNew2LegendaryCardsData& data, bool isOffer);

 private:
  SpecialOfferNew2LegendaryCardsData& data;
  Image& _chestLogo;
  Label& _chestsAmount;
};

class New2LegendaryCardsOffer final : public New1LegendaryCardOffer {
 public:
  explicit New2LegendaryCardsOffer(SpecialOfferNew2LegendaryCardsData& data, bool isOffer = true);
  std::string ProductId() const override;
  void Purchase() override;
};

// Keeps its cards while the fight page opens its window, so that the window shows what was rolled before.
class New3LegendaryCardsOffer final : public NewLegendaryCardsOffer {
 public:
  // In a promotion window, `fromTheFight` tells whether the fight page opened it.
  explicit New3LegendaryCardsOffer(SpecialOfferNew3LegendaryCardsData& data, bool isOffer = true,
                                   bool* fromTheFight = nullptr);
  std::string ProductId() const override;
  void SetData() override;
  void Purchase() override;

 private:
  SpecialOfferNew3LegendaryCardsData& data;
  bool* _fromTheFight;
  bool handedOver_ = false;
  Label& _crystalsAmount;
};

class New4LegendaryCardsOffer final : public NewLegendaryCardsOffer {
 public:
  explicit New4LegendaryCardsOffer(SpecialOfferNew4LegendaryCardsData& data, bool isOffer = true);
  std::string ProductId() const override;
  void SetData() override;
  void Purchase() override;

 private:
  SpecialOfferNew4LegendaryCardsData& data;
};
