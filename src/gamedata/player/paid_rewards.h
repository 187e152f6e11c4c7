#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The operators' gifts and the events' place rewards that this game has paid while the backend may not know it yet.
// The backend's "taken" mark can fail to land (the device is offline, or the game quits before the answer), and the
// backend would then offer the same reward at the next start. So the game keeps its own list, in its general record
// and so in the cloud game: nothing on it is offered again, and its mark is sent again until the backend is seen to
// hold it, when the entry goes.
class PaidRewards {
 public:
  enum class Kind { Gift, GlobalGift, EventPrize };

  bool Has(Kind kind, std::string_view id) const;
  void Add(Kind kind, const std::string& id);
  // Tells whether it was there.
  bool Forget(Kind kind, std::string_view id);
  bool Empty() const;

  // By kind: the ids of personal gifts, of global gifts and of events.
  std::array<std::vector<std::string>, 3> ids;
};
