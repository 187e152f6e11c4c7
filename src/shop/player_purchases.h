#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/date_time.h"

struct PurchasesData;

// What the player has bought with real money, and the rotation of promotions that the first purchase starts.
class PlayerPurchases {
 public:
  // Without a record it reads its local file.
  explicit PlayerPurchases(const PurchasesData* saved = nullptr);

  void Save(bool saveToCloud) const;
  PurchasesData GetSaveSnapshot() const;

  // After every store purchase. With a key, it also counts a purchase of that product.
  void OnPurchaseDone(const std::optional<std::string>& productKey);
  // Steps the rotation if that is due, or past the product that was bought, and refreshes the fight page.
  void UpdateRotation(const std::optional<std::string>& purchaseKey, bool saveToCloud);
  // Each step starts the interval anew when `updateDate`.
  void IncrementRotationId(bool updateDate);

  static inline bool RotationEnabled = false;
  static inline int RotationId = 0;
  static inline std::optional<DateTime> LastRefreshDate;  // Local time.
  // By store product id. Only some purchases are counted.
  static inline std::map<std::string, int> purchases;
  // Store product ids.
  std::vector<std::string> RotationList;

 private:
  void Load(const PurchasesData* saved);
};
