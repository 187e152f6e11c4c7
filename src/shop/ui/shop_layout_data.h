#pragma once

#include <string>
#include <vector>

#include "core/record.h"
#include "engine/render/picture.h"
#include "gamedata/chest_price_data.h"
#include "gamedata/shop_item_data.h"

// The items of the shop's resources tab, section by section (assets/data/shop_items.json).
struct ShopLayoutData {
  // One item: what it grants, what it costs and how it looks.
  struct Item {
    std::string Name;  // Its tap name, unique on the page.
    std::string CaptionKey;
    ::Picture Image;
    std::vector<ShopItemData> Content;  // The first line decides the item's kind.
    ChestPriceData Price;
    float OfflinePrice = 0;    // In dollars; shown for real money until the store answers. 0 for none.
    bool IsConsumable = true;  // False for what is bought once.
    std::string RibbonKey;     // An eye-catcher such as "Best value"; empty for none.

    void Validate() const { Require(!Content.empty(), "an item grants at least one thing"); }

    RECORD(Item, Name, CaptionKey, Image, Content, Price, OfflinePrice, IsConsumable, RibbonKey)
  };

  struct Section {
    std::string Name;
    std::string CaptionKey;
    ::Picture Icon;
    std::vector<Item> Items;

    RECORD(Section, Name, CaptionKey, Icon, Items)
  };

  std::vector<Section> Sections;

  RECORD(ShopLayoutData, Sections)
};
