#pragma once

#include <string_view>

#include "engine/ui/image.h"
#include "gamedata/chest_price_data.h"
#include "gamedata/rarity.h"

class Card;
class Chest;
class FramedPortrait;
class Hero;
class Label;

// Anything that can be won or bought, as a picture with its amount on the lower edge. Currencies read "1.500" and
// things "x3"; an amount of 0 shows the picture alone. `size` is the side of the square that it is placed in.
//
//   Add<RewardTile>(At::Size(120, 120), 120).Show(ChestsManager::EpicChest(), 2);
class RewardTile : public Widget {
 public:
  // Whether icons stand on a plate; cards and heroes always have their frame.
  enum class Plate { No, Yes };

  // No picture for real money and for an event's reward.
  static Picture IconOf(ChestPriceData::CurrencyType currency);

  explicit RewardTile(float size, Plate plate = Plate::Yes);

  void Show(const ChestPriceData& money);
  void Show(const Chest& chest, int amount);
  void Show(const Card& card, int amount);
  void Show(const Hero& hero, int amount);
  // A card or a hero that is picked only when the reward is taken.
  void ShowUnknown(CardRarity rarity, int amount);
  void ShowSkillPoints(int amount);
  // A rune, or any other thing that is counted.
  void ShowItem(Picture picture, int amount);
  void ShowIcon(Picture picture, std::string_view text);

  void SetAmountText(std::string_view text);
  // For a reward that is locked or taken.
  void SetGrey(bool isGrey);

 private:
  FramedPortrait& UsePortrait(int amount);

  Image& plate_;
  Image& icon_;
  FramedPortrait& portrait_;
  Label& amount_;
};
