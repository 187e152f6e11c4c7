#pragma once

#include <string>
#include <vector>

#include "shell/popups/popup_window.h"
#include "shell/widgets/buttons.h"
#include "shell/widgets/highlights/highlight.h"

class Label;
class TimerPanel;

// A window that sells one product: a showcase of what it gives, the pitch and a buy button with the price. The popup
// manager keeps these in its promotion slots; `Id` names the window in its history of the ones shown at random.
class PromoWindow : public PopupWindow {
 public:
  struct Look {
    std::string_view captionKey;
    Picture showcase;
    Color glow;
    std::string_view pitchKey;
    // A ribbon over the showcase, such as "only once"; none when empty.
    std::string_view ribbonKey;
  };

  PromoWindow(std::string id, const Look& look);

  void Show(Action showCallback, Action hideCallback) override;

  // The buy button's press. Nothing happens once the window has begun to close.
  void Buy();

  // The store's price, or until it has one, the fallback in US dollars.
  static std::string PriceText(const std::string& productId, float fallbackUsd);

  const std::string Id;

 protected:
  virtual void Purchase() = 0;

  // The row of what the product gives, under the showcase.
  Row& Items() const { return items_; }
  // One thing that the product gives: its picture over a value; the label is the value.
  static constexpr float kItemWidth = 176;
  Label& AddItem(Picture picture, float pictureSize = 84, float width = kItemWidth);
  // The canvas point where the granted currencies take off.
  Vec2 Origin() const;

  Widget& showcase;
  LocalizedText& pitch;
  TextButton& purchaseBtn;

 private:
  Row& items_;
};

class VIPPassPromotionWindow final : public PromoWindow {
 public:
  VIPPassPromotionWindow();
  void Show(Action showCallback, Action hideCallback) override;

 private:
  void Purchase() override;
};

class StartPackPromotionWindow final : public PromoWindow {
 public:
  StartPackPromotionWindow();
  void Show(Action showCallback, Action hideCallback) override;

 private:
  void Purchase() override;
  Label& coins;
};

class ProgressPackPromotionWindow final : public PromoWindow {
 public:
  ProgressPackPromotionWindow();
  void Show(Action showCallback, Action hideCallback) override;

 private:
  void Purchase() override;
  Label& chestsAmount;
  Label& coinsAmount;
};

class NeedForRevengePromotionWindow final : public PromoWindow {
 public:
  NeedForRevengePromotionWindow();
  void Show(Action showCallback, Action hideCallback) override;

 private:
  void Purchase() override;
  Label& chestsAmount;
  Label& coinsAmount;
};

class DonateOfferPromotionWindow final : public PromoWindow {
 public:
  DonateOfferPromotionWindow();
  void Show(Action showCallback, Action hideCallback) override;

 private:
  void Purchase() override;
  Label& _legendaryChestsAmount;
  Label& _epicChestsAmount;
  Label& _coins;
};

class DoubleCrystalsPromotionWindow final : public PromoWindow {
 public:
  DoubleCrystalsPromotionWindow();
  void Show(Action showCallback, Action hideCallback) override;

 private:
  void Purchase() override;
  std::vector<Label*> amountTexts;
};

class DoubleLegendaryPromotionWindow final : public PromoWindow {
 public:
  DoubleLegendaryPromotionWindow();
  void Show(Action showCallback, Action hideCallback) override;

 private:
  void Purchase() override;
  std::vector<Label*> rarityTexts;
  TimerPanel& timer;
};

class DailyRewardsPromoWindow final : public PromoWindow {
 public:
  DailyRewardsPromoWindow();
  void Show(Action showCallback, Action hideCallback) override;

 private:
  void Purchase() override;
};

class MoreQuestsPromo final : public PromoWindow {
 public:
  MoreQuestsPromo();
  void Show(Action showCallback, Action hideCallback) override;

 private:
  void Purchase() override;
};

// Sells either the plain product or the one of the fight page's rotation, whichever it was opened for.
class NoAdsPromo final : public PromoWindow {
 public:
  NoAdsPromo();
  void Show(bool fromRotation, Action showCallback, Action hideCallback);
  // Opened by no one in particular, it sells the plain product.
  void Show(Action showCallback, Action hideCallback) override;

 private:
  void Purchase() override;
  bool _fromRotation = false;
};

class RunesCraftingOfferPromotionWindow final : public PromoWindow {
 public:
  RunesCraftingOfferPromotionWindow();
  void Show(Action showCallback, Action hideCallback) override;
  void Hide() override;

 private:
  void Purchase() override;
  Label& multiplier;
};

class SkillPointsOfferPromotionWindow final : public PromoWindow {
 public:
  SkillPointsOfferPromotionWindow();
  void Show(Action showCallback, Action hideCallback) override;
  void Hide() override;

 private:
  void Purchase() override;
  Label& points;
};

// The season's pass, alone or with ten levels, shown with the player's name as the pass will show it.
class SeasonPassPromo final : public PromoWindow {
 public:
  SeasonPassPromo();
  void Show(Action showCallback, Action hideCallback) override;
  void OnHideAnimationEnded() override;

  void BuyWith10Levels();

 private:
  void Purchase() override;
  void BuyPass(bool withLevels);

  LocalizedText& _description;
  TextButton& with10LevelsBtn;
  Label& nickname;
  std::vector<Highlight*> nicknameHighlighters;
  LocalizedText& _miniDescription;
  Widget& _botPanel;
  TimerPanel& _deadline;
};
