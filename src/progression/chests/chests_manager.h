#pragma once

#include <vector>

#include "core/single.h"
#include "engine/scene/component.h"
#include "gamedata/event_reward.h"
#include "progression/chests/chest.h"

// The eleven kinds of chest. They are loaded as it is created and last for the whole run.
class ChestsManager final : public Component, public Single<ChestsManager> {
 public:
  // A chest's place in assets/data/chests.json. Other data files name a chest by it.
  enum class Kind { FRIENDLY, HELP, USUAL, RARE, EPIC, LEGENDARY, FREE_SHOP, MYTHICAL, GLORIOUS, AD, INVISIBLE };
  BOOST_DESCRIBE_NESTED_ENUM(Kind, FRIENDLY, HELP, USUAL, RARE, EPIC, LEGENDARY, FREE_SHOP, MYTHICAL, GLORIOUS, AD,
                             INVISIBLE)

  ChestsManager();

  static const Chest& ChestOf(Kind kind) { return Instance->chests_.at(static_cast<std::size_t>(kind)); }

  // Bought with friendship points.
  static const Chest& FriendlyChest() { return ChestOf(Kind::FRIENDLY); }
  // Offered for a video after a few lost matches.
  static const Chest& HelpChest() { return ChestOf(Kind::HELP); }
  static const Chest& UsualChest() { return ChestOf(Kind::USUAL); }
  static const Chest& RareChest() { return ChestOf(Kind::RARE); }
  static const Chest& EpicChest() { return ChestOf(Kind::EPIC); }
  static const Chest& LegendaryChest() { return ChestOf(Kind::LEGENDARY); }
  static const Chest& FreeShopChest() { return ChestOf(Kind::FREE_SHOP); }
  static const Chest& MythicalChest() { return ChestOf(Kind::MYTHICAL); }
  // At the end of the path to glory.
  static const Chest& GloriousChest() { return ChestOf(Kind::GLORIOUS); }
  // Earned in the quests window by watching videos.
  static const Chest& AdChest() { return ChestOf(Kind::AD); }
  // Carries preset contents that are shown without a chest.
  static const Chest& InvisibleChest() { return ChestOf(Kind::INVISIBLE); }

  static const Chest& GetRewardChest(CardRarity rarity);
  // Null, and no picture, for a reward that is not a chest.
  static const Chest* GetRewardChest(const EventReward& reward);
  static Picture GetRewardLogo(const EventReward& reward);

  // Offers the help chest in the chest window.
  static void GiveHelpChest();

 private:
  std::vector<Chest> chests_;
};
