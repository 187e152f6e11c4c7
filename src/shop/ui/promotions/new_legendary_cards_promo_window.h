#pragma once

#include <vector>

#include "shop/ui/promotions/promo_window.h"

class Image;
class NewLegendaryCardsData;

// Offers legendary cards and heroes that the player lacks, as many as its pack holds, with what else the pack gives.
// What it shows is what the purchase gives.
class NewLegendaryCardsPromoWindow final : public PromoWindow {
 public:
  // How many cards its pack holds: 1 to 4.
  NewLegendaryCardsPromoWindow(std::string id, int cardsCount);

  void Show(Action showCallback, Action hideCallback) override;
  void Hide() override;
  void OnHideAnimationEnded() override;

  void SetOrigin(bool theFight) { FromTheFight = theFight; }

  // Between these two, showing the window keeps the cards that it rolled before.
  static void BlockContentRegeneration() { RegenerationBlocked = true; }
  static void UnblockContentRegeneration() { RegenerationBlocked = false; }

  static inline bool RegenerationBlocked = false;
  bool FromTheFight = false;

 private:
  NewLegendaryCardsData& Pack() const;
  void Purchase() override;
  void ShowCards();

  int cardsCount_;
  Widget& _content;
  std::vector<Image*> cards;
  std::vector<Widget*> cardsNewLogos;
  Label* extraAmount_ = nullptr;
};
