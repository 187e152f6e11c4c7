/*
 * Maps a rarity to its frame, card back and two colours, so that widgets need no choice of their
 * own.
 */
#include "shell/widgets/rewards/rarity_look.h"

RarityLook RarityLook::Of(CardRarity rarity) {
  switch (rarity) {
    case CardRarity::RARE: return {"ui/frame_rare", "ui/back_rare", Color::Hex(0x6fd4ff), Color::Hex(0x1f74ee)};
    case CardRarity::EPIC: return {"ui/frame_epic", "ui/back_epic", Color::Hex(0xe08cff), Color::Hex(0x8a2be2)};
    case CardRarity::LEGENDARY:
      return {"ui/frame_legendary", "ui/back_legendary", Color::Hex(0xffe95c), Color::Hex(0xff9214)};
    case CardRarity::MYTHICAL:
      return {"ui/frame_mythical", "ui/back_mythical", Color::Hex(0xff8a9e), Color::Hex(0xe8145a)};
    // Any rarity without a case above gets the common look. The values here follow the order of
    // the fields: frame, back, light, deep.
    default: return {"ui/frame_common", "ui/back_common", Color::Hex(0xdce6f5), Color::Hex(0x6878a4)};
  }
}
