#pragma once

#include <memory>
#include <utility>
#include <vector>

class CardData;
class HeroData;

// The hero and the five cards that are played together. It shares the collection's records rather than copying them.
class Deck {
 public:
  using CardList = std::vector<std::shared_ptr<CardData>>;

  Deck() = default;
  Deck(std::shared_ptr<HeroData> hero, CardList cards, int crit = 0)
      : Hero(std::move(hero)), Cards(std::move(cards)), ConstantCrit(static_cast<float>(crit)) {}

  void SetCards(CardList cards) { Cards = std::move(cards); }
  void SetHero(std::shared_ptr<HeroData> hero) { Hero = std::move(hero); }
  void SetConstantCrit(float crit) { ConstantCrit = crit; }

  // In percent. Every card that the player owns counts, whether it is in this deck or not.
  float GetTotalCriticalDamage() const;

  std::shared_ptr<HeroData> Hero;
  CardList Cards;
  // Unless it is 0, this is the deck's critical damage: a generated opponent has no collection to count.
  float ConstantCrit = 0;
};
