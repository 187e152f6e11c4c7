#pragma once

#include <memory>
#include <vector>

#include "core/single.h"
#include "engine/scene/component.h"
#include "gamedata/shop_item_data.h"

namespace Quests {

class Template;

using TemplateList = std::vector<std::shared_ptr<const Template>>;

// The quest pools and the sizes of the player's lists, from assets/data/quests.json. They are class-wide from the
// moment the component is created, which is before the player's state is loaded. Saves name a quest by its place in
// its pool, so the pools' order is final: a new quest goes at the end.
class Database final : public Component, public Single<Database> {
 public:
  // How a saved daily list names the first-win quest, which is in no pool.
  static constexpr int FIRST_WIN_ID = -10;

  Database();
  ~Database() override;

  static inline TemplateList AllQuests;
  static inline TemplateList EqualityQuests;
  static inline TemplateList WeeklyQuests;
  // The first daily quest of a new player, which the tutorial's match wins.
  static inline std::shared_ptr<const Template> FirstWinQuest;
  static inline int DefaultQuestsCount = 4;
  // After the more-quests purchase.
  static inline int QuestsCountWithBonus = 6;
  static inline int WeeklyQuestsCount = 4;
  static inline int DailyRewardsCount = 3;
  static inline int DefaultResetsCount = 3;
  static inline int AdsRequiredForChest = 10;
  // What each daily gift of the quests window grants, `DailyRewardsCount` of them.
  static inline std::vector<ShopItemData> DailyRewards;
};

}  // namespace Quests
