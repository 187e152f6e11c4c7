#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/widget.h"
#include "gamedata/chest_price_data.h"
#include "gamedata/shop_item_data.h"
#include "shell/widgets/buttons.h"
#include "shop/ui/shop_layout_data.h"

class CardData;
class HeroData;
class Label;
class LocalizedText;
class RewardTile;
class TimerPanel;

// One tile of the shop page: what it grants (its content lines, the first of which says what kind of item it is), its
// price, and whether it is bought. The daily deals and the free chest are tiles whose content the draw replaces.
class ShopItem : public Widget {
 public:
  using ItemData = ShopItemData;

  static constexpr float kWidth = 212;
  static constexpr float kHeight = 318;

  // `isPromo` makes it one of the six daily-deal slots.
  ShopItem(const ShopLayoutData::Item& setup, bool isPromo);

  const std::vector<ItemData>& Content() const { return content; }
  const ChestPriceData& Price() const { return _price; }
  bool IsPromo() const { return isPromo; }
  const std::shared_ptr<CardData>& SpecificCard() const { return specificCard; }
  const std::shared_ptr<HeroData>& SpecificHero() const { return specificHero; }
  int SpecificPoints() const { return specificPoints; }
  // Where a purchase's rewards start their flight.
  Vec2 WorldPosition() const;

  void UpdateCost();
  void UpdateItemAmount();
  virtual void UpdatePurchasedState();

  void SetPromoData(std::shared_ptr<CardData> card, int points, ChestPriceData price, bool isPurchased);
  void SetPromoData(std::shared_ptr<HeroData> hero, int points, ChestPriceData price, bool isPurchased);
  // A slot that the draw could not fill.
  void SetEmptyPromo();
  // The free chest's tile: its button says so instead of a price.
  void ShowAsFree();
  void SetPromoFreeChestData(bool isPurchased);
  void ItemPurchased();

  void OpenChestPanel();
  void OpenFreeChest();
  void FreePromoChestOpened();

  bool IsPurchased = false;
  TextButton& buyBtn;

 protected:
  void OnStart() override;
  // Shows the bought marker and hides the price, or the other way round.
  void ShowBought(bool isBought);
  const ItemData& First() const { return content.front(); }
  bool IsConsumable() const { return isConsumable; }

  Label* costTxt = nullptr;
  Widget& purchasedPanel;
  Label& amountText;
  LocalizedText& caption;
  RewardTile& picture;
  TimerPanel* _deadline = nullptr;

 private:
  void ShowPromo(bool isPurchased);
  // The picture of a card deal, smaller, with its copies below it; or the picture as every other item shows it.
  void ShowCardDeal(std::optional<int> copies);
  Label* dealCopies_ = nullptr;

  std::vector<ItemData> content;
  ChestPriceData _price;
  bool isConsumable = true;
  bool isPromo = false;
  float offlinePrice = 0;
  std::shared_ptr<CardData> specificCard;
  std::shared_ptr<HeroData> specificHero;
  int specificPoints = 0;
  LocalizedText& promoCardRarity;
};

// The season pass, bought until the season ends; its countdown runs to that end.
class SeasonPassShopItem final : public ShopItem {
 public:
  using ShopItem::ShopItem;
  void UpdatePurchasedState() override;
  void OnTimerEnd() { UpdatePurchasedState(); }

 protected:
  void OnStart() override;
};

// No ads and more quests, which the player's timers and quests remember.
class AdditionalShopItem final : public ShopItem {
 public:
  using ShopItem::ShopItem;
  void UpdatePurchasedState() override;
};

// Double gold for a while: its caption explains it, and while it runs it counts down to its end.
class X2GoldShopItem final : public ShopItem {
 public:
  using ShopItem::ShopItem;
  void UpdatePurchasedState() override;
  void UpdateCaption();
  static void BuyClick();
  void OnTimerEnd();

 protected:
  void OnStart() override;
};
