#pragma once

#include <vector>

#include "core/signal.h"
#include "platform/answer.h"

// In-app purchases of consumable products. A purchase that has been paid for stays pending, across restarts, until
// the game says that it has granted and saved it.
class Store {
 public:
  struct Product {
    std::string id;
    std::string localizedPriceString;
    std::string isoCurrencyCode;
    double localizedPrice = 0;
  };

  struct Purchase {
    Product product;
    std::string transactionId;
  };

  virtual ~Store() = default;

  // It may be asked again while an earlier attempt is under way.
  virtual void Initialize(std::vector<std::string> productIds, Answer<Result<>> answer) = 0;
  // Null before the store is ready, and for an id that it does not know or was not asked about.
  virtual const Product* FindProduct(const std::string& id) const = 0;

  // Ends in one of the two signals, on a later frame.
  virtual void InitiatePurchase(const std::string& productId) = 0;
  virtual void ConfirmPendingPurchase(const std::string& transactionId) = 0;
  // Raises `OnPurchased` again for each purchase that is still pending, as soon as the store is ready.
  virtual void RedeliverPendingPurchases() = 0;

  Signal<const Purchase&> OnPurchased;
  // The product's id and the reason.
  Signal<const std::string&, const std::string&> OnPurchaseFailed;
};
