#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>

#include "core/record.h"
#include "platform/local/stand_in.h"
#include "platform/prompt.h"
#include "platform/store.h"

// A store that charges nothing. Its prices are in assets/data/store_prices.json, and what has been paid for but not
// yet confirmed is in a file in the data folder.
class LocalStore final : public Store, public StandIn, private Owner {
 public:
  // A bad price list throws.
  explicit LocalStore(std::filesystem::path file);

  void Initialize(std::vector<std::string> productIds, Answer<Result<>> answer) override;
  const Product* FindProduct(const std::string& id) const override;
  void InitiatePurchase(const std::string& productId) override;
  void ConfirmPendingPurchase(const std::string& transactionId) override;
  void RedeliverPendingPurchases() override;

  Prompt<Product> sheet;

 private:
  struct PriceList {
    std::string currencyCode;
    std::string currencySign;
    std::map<std::string, double> prices;

    void Validate() const;
    RECORD(PriceList, currencyCode, currencySign, prices)
  };
  struct Receipt {
    std::string transactionId;
    std::string productId;

    RECORD(Receipt, transactionId, productId)
  };
  struct State {
    // Under this issuer; a count at its top starts again from 0 under a new one, so that no id comes twice.
    std::int64_t purchasesMade = 0;
    std::vector<Receipt> pending;
    // Names this store among the player's devices, so that no two of them give one transaction id: a game that
    // remembers the transactions that it has granted hears of those of every device through the cloud. It is drawn
    // from the device's own random source, for two devices started alike must still differ.
    std::string issuer;

    RECORD(State, purchasesMade, pending, issuer)
    RANGES(State, {"purchasesMade", {0, std::numeric_limits<std::int64_t>::max()}})
  };

  void OpenSheet(const std::string& productId);
  void Pay(const std::string& productId);
  void Deliver(const Receipt& receipt);
  void Refuse(const std::string& productId, const std::string& reason);

  std::filesystem::path file_;
  PriceList priceList_;
  State state_;
  std::map<std::string, Product> products_;
  bool isReady_ = false;
  bool isRedeliveryWanted_ = false;
};
