/*
 * Turns a chest's settings and its counters in the preferences into drop chances and totals. A
 * skipped roll adds to an entry's counter and a drop sets it back to zero, so the chance can climb
 * from one drop to the next. The Validate methods hold the loaded data to the ranges that the
 * rolls rely on.
 */
#include "progression/chests/chest.h"

#include "core/preferences.h"
#include "gamedata/player/amounts.h"
#include "shell/localization_manager.h"

namespace {

bool IsChance(float value) { return value >= 0 && value <= 1; }

}  // namespace

float Chest::CardsAmount::Chance() const {
  // A base of 0.25 with a step of 0.125 gives 0.625 after three skips. The sum is not capped, so
  // it may pass 1.
  return _chance + _escalatingChancePerOpen * static_cast<float>(SkippedRolls());
}

void Chest::CardsAmount::OnDropSkipped() const {
  Preferences::SetInt(_escalatingItemOpenCountKey, AddToAmount(SkippedRolls(), 1));
}

void Chest::CardsAmount::OnDrop() const {
  // Every change of the preferences writes their file, and most entries are never skipped.
  if (SkippedRolls() != 0) Preferences::SetInt(_escalatingItemOpenCountKey, 0);
}

int Chest::CardsAmount::SkippedRolls() const { return Preferences::GetInt(_escalatingItemOpenCountKey); }

void Chest::CardsAmount::Validate() const {
  Require(_rarity != CardRarity::MYTHICAL, "no card is MYTHICAL");
  Require(_amount > 0, "_amount must be positive");
  Require(IsChance(_chance) && IsChance(_escalatingChancePerOpen) && IsChance(_minChanceNeeded) &&
              IsChance(_newCardDropChance),
          "a chance must be from 0 to 1");
  // With _chance at 1 no valid _minChanceNeeded can exceed it, so that entry is not held back and
  // needs no counter.
  Require(!HasChance() || !_escalatingItemOpenCountKey.empty(), "an entry that can be skipped needs a counter key");
}

std::string Chest::Name() const { return LocalizationManager::GetTranslate(_nameKey); }

// Includes the entries that a roll may skip, so one chest can give fewer.
int Chest::TotalCards() const {
  int total = 0;
  for (const CardsAmount& entry : _cards) total += entry.Amount();
  return total;
}

int Chest::TotalOpenedCount() const { return Preferences::GetInt(_totalCountSaveKey); }

void Chest::OnChestOpened(int count) const {
  Preferences::SetInt(_totalCountSaveKey, AddToAmount(TotalOpenedCount(), count));
}

void Chest::Validate() const {
  Require(!_nameKey.empty() && !_totalCountSaveKey.empty(), "a chest needs a name key and a counter key");
  Require(_logo && _openLogo && _backgroundPanel, "a chest needs its three pictures");
  Require(_coins >= 0 && _crystals >= 0, "coins and crystals cannot be negative");
  Require(_cards.size() <= kMaxEntries, "a chest has four entries at most");
  Require(!_hasHint || !_hintKey.empty(), "a hint needs its key");
}
