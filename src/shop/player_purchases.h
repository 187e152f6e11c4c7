#pragma once

#include <optional>
#include <string>

struct PurchasesData;

// What the player has bought with real money, and the rotation of promotions that the first purchase starts.
class PlayerPurchases {
 public:
  // Without a record it reads its local file.
  explicit PlayerPurchases(const PurchasesData* saved = nullptr);

  void Save(bool saveToCloud) const;
  PurchasesData GetSaveSnapshot() const;

  // With a key, it also counts a purchase of that product.
  void OnPurchaseDone(const std::optional<std::string>& productKey);
};
