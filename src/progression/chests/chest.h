#pragma once

#include <string>
#include <vector>

#include "core/color.h"
#include "core/record.h"
#include "engine/render/picture.h"
#include "gamedata/rarity.h"

// One kind of chest, from assets/data/chests.json: fixed coins and crystals, and entries that each give copies of one
// card or hero. Its counters live in the preferences, so they stay with the device.
class Chest {
 public:
  // One entry. Each roll that skips it raises its chance, until it drops.
  class CardsAmount {
   public:
    CardsAmount() = default;
    // An entry that always drops.
    CardsAmount(CardRarity rarity, int amount, float newCardDropChance)
        : _rarity(rarity), _amount(amount), _newCardDropChance(newCardDropChance) {}

    CardRarity Rarity() const { return _rarity; }
    int Amount() const { return _amount; }
    float Chance() const;
    // It may be missing from a chest.
    bool HasChance() const { return _chance < 1; }
    // It never drops while its chance is below this.
    float MinChanceNeeded() const { return _minChanceNeeded; }
    // The chance that it gives something that the player does not own yet.
    float NewCardDropChance() const { return _newCardDropChance; }

    void OnDropSkipped() const;
    void OnDrop() const;

    void Validate() const;

   private:
    int SkippedRolls() const;

    CardRarity _rarity = CardRarity::COMMON;
    int _amount = 0;
    float _chance = 1;
    float _escalatingChancePerOpen = 0;
    float _minChanceNeeded = 0;
    float _newCardDropChance = 0;
    std::string _escalatingItemOpenCountKey;

    RECORD(CardsAmount, _rarity, _amount, _chance, _escalatingChancePerOpen, _minChanceNeeded, _newCardDropChance,
           _escalatingItemOpenCountKey)
  };

  // As many as the chest window has room for.
  static constexpr std::size_t kMaxEntries = 4;

  const std::string& NameKey() const { return _nameKey; }
  std::string Name() const;
  const std::string& TypeForAnalytics() const { return _analyticsType; }
  Picture Logo() const { return _logo; }
  Picture OpenLogo() const { return _openLogo; }
  Picture BackgroundPanel() const { return _backgroundPanel; }
  // The colour of the light around it.
  Color Glow() const { return _glow; }
  bool HasHint() const { return _hasHint; }
  const std::string& HintKey() const { return _hintKey; }

  bool ForceDropOfNewCard() const { return _forceDropOfNewCard; }
  int Coins() const { return _coins; }
  int Crystals() const { return _crystals; }
  const std::vector<CardsAmount>& Cards() const { return _cards; }
  int TotalCards() const;

  int TotalOpenedCount() const;
  // Counts that many more opened, in one write.
  void OnChestOpened(int count = 1) const;

  void Validate() const;

  // Of the logo, wherever the chest is offered.
  float LogoScale = 1;

 private:
  std::string _nameKey;
  std::string _analyticsType;
  std::string _totalCountSaveKey;
  Picture _logo;
  Picture _openLogo;
  Picture _backgroundPanel;
  Color _glow;
  bool _forceDropOfNewCard = false;
  int _coins = 0;
  int _crystals = 0;
  bool _hasHint = false;
  std::string _hintKey;
  std::vector<CardsAmount> _cards;

  RECORD(Chest, _nameKey, _analyticsType, _totalCountSaveKey, _logo, _openLogo, LogoScale, _backgroundPanel, _glow,
         _forceDropOfNewCard, _coins, _crystals, _hasHint, _hintKey, _cards)
};
