/*
 * Describes one line of shop content by two separate enums and an amount. `ItemType` tells which
 * product the line belongs to and `ResourceType` what it grants; nothing here ties one to the
 * other, so whoever fills in a line must set both to match. The enums are described for Boost,
 * which gives code access to their names.
 */
#pragma once

#include "core/record.h"

// One content line of a shop item: which product or pack it is, what it grants and how much. The quests' daily gifts
// are described the same way.
struct ShopItemData {
  enum class ItemType {
    Other,
    Small_Crystals,
    Crystals_Bag,
    Crystals_Chest,
    Vip_Coop,
    Path_To_Glory,
    Small_Coins,
    Middle_Coins,
    Big_Coins,
    Crystals_4,
    Crystals_5,
    Crystals_6,
    Vip_Solo,
    No_Ads,
    More_Quests,
    X2_Gold,
    Season_Pass
  };
  // Boost.Describe knows just the names listed here, so a new enumerator has to be added to this
  // list as well as to the enum.
  BOOST_DESCRIBE_NESTED_ENUM(ItemType, Other, Small_Crystals, Crystals_Bag, Crystals_Chest, Vip_Coop, Path_To_Glory,
                             Small_Coins, Middle_Coins, Big_Coins, Crystals_4, Crystals_5, Crystals_6, Vip_Solo, No_Ads,
                             More_Quests, X2_Gold, Season_Pass)

  enum class ResourceType {
    COINS,
    CRYSTALS,
    PATH_TO_GLORY,
    VIP_COOP,
    CHEST_COMMON,
    CHEST_RARE,
    CHEST_EPIC,
    CHEST_LEGENDARY,
    FREE_CHEST,
    CARD_COMMON,
    CARD_RARE,
    CARD_EPIC,
    SPECIFIC_CARD,
    SPECIFIC_HERO,
    VIP_SOLO,
    NO_ADS,
    MORE_QUESTS,
    X2_GOLD,
    SEASON_PASS
  };
  BOOST_DESCRIBE_NESTED_ENUM(ResourceType, COINS, CRYSTALS, PATH_TO_GLORY, VIP_COOP, CHEST_COMMON, CHEST_RARE,
                             CHEST_EPIC, CHEST_LEGENDARY, FREE_CHEST, CARD_COMMON, CARD_RARE, CARD_EPIC, SPECIFIC_CARD,
                             SPECIFIC_HERO, VIP_SOLO, NO_ADS, MORE_QUESTS, X2_GOLD, SEASON_PASS)

  ItemType ExactItemType() const { return itemType; }
  ResourceType Type() const { return resourceType; }
  void SetType(ResourceType type) { resourceType = type; }
  int Amount() const { return amount; }

  // A line left at its defaults grants 0 coins for the product `Other`, so an unfilled line gives
  // nothing.
  ItemType itemType = ItemType::Other;
  ResourceType resourceType = ResourceType::COINS;
  int amount = 0;

  RECORD(ShopItemData, itemType, resourceType, amount)
};
