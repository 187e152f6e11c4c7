/*
 * Keeps the ids of each kind in a separate list, picked by the numeric value of Kind and searched
 * from the front.
 */
#include "gamedata/player/paid_rewards.h"

#include <algorithm>

bool PaidRewards::Has(Kind kind, std::string_view id) const {
  return std::ranges::find(ids[static_cast<int>(kind)], id) != ids[static_cast<int>(kind)].end();
}

void PaidRewards::Add(Kind kind, const std::string& id) {
  // An id already listed is not added twice.
  if (!Has(kind, id)) ids[static_cast<int>(kind)].push_back(id);
}

bool PaidRewards::Forget(Kind kind, std::string_view id) { return std::erase(ids[static_cast<int>(kind)], id) > 0; }

bool PaidRewards::Empty() const {
  return std::ranges::all_of(ids, [](const std::vector<std::string>& some) { return some.empty(); });
}
