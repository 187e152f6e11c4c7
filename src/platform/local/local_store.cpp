/*
 * Sells products from a price list through a confirmation sheet and keeps unconfirmed purchases in
 * a file. InitiatePurchase leads to OpenSheet, then to Pay or Refuse, and a paid purchase to
 * Deliver. A receipt stays pending until ConfirmPendingPurchase removes it, so it can be delivered
 * again, also in a later run. Buying and redelivery need a successful Initialize first.
 */
#include "platform/local/local_store.h"

#include <algorithm>
#include <limits>
#include <random>

#include "platform/local/storage/state_file.h"

namespace {

// The game's random sources repeat with its seed, and two devices started with one seed would give the same ids.
std::string NewIssuer() {
  std::random_device device;
  // Two 32-bit numbers as eight hex digits each, 16 characters in all, with leading zeros kept.
  return fmt::format("{:08x}{:08x}", device(), device());
}

}  // namespace

void LocalStore::PriceList::Validate() const {
  Require(!currencyCode.empty(), "the currency needs a code");
  for (const auto& [id, price] : prices) Require(price > 0, id + " needs a price above 0");
}

LocalStore::LocalStore(std::filesystem::path file)
    : file_(std::move(file)), priceList_(LoadAsset<PriceList>("store_prices")), state_(LoadState<State>(file_)) {}

void LocalStore::Initialize(std::vector<std::string> productIds, Answer<Result<>> answer) {
  Enqueue([this, productIds = std::move(productIds), answer] {
    if (!IsWorking()) return answer.Send(ServiceError{"PurchasingUnavailable"});
    for (const auto& [id, price] : priceList_.prices) {
      // Only products that are both asked for and priced become available; the rest are later
      // refused as unavailable.
      if (std::ranges::find(productIds, id) == productIds.end()) continue;
      // Two decimals always: a price of 4.5 with the sign "$" shows as "$4.50".
      products_[id] = {id, fmt::format("{}{:.2f}", priceList_.currencySign, price), priceList_.currencyCode, price};
    }
    isReady_ = true;
    answer.Send({});
    // Makes up for a redelivery that was asked for too early, and only after the answer has gone
    // out.
    if (std::exchange(isRedeliveryWanted_, false)) RedeliverPendingPurchases();
  });
}

const Store::Product* LocalStore::FindProduct(const std::string& id) const {
  const auto product = products_.find(id);
  return product == products_.end() ? nullptr : &product->second;
}

void LocalStore::InitiatePurchase(const std::string& productId) {
  Enqueue([this, productId] { MainThread::Post(WhileAlive([this, productId] { OpenSheet(productId); })); });
}

void LocalStore::ConfirmPendingPurchase(const std::string& transactionId) {
  // An unknown or already confirmed id removes nothing, and then the file is not written.
  if (std::erase_if(state_.pending, [&](const Receipt& receipt) { return receipt.transactionId == transactionId; })) {
    SaveState(file_, state_);
  }
}

void LocalStore::RedeliverPendingPurchases() {
  // A call before the store is ready is only noted; Initialize carries it out once the products
  // are known.
  isRedeliveryWanted_ = !isReady_;
  if (!isReady_) return;
  // Works on a copy of the list, because confirmations may shorten the original before the task
  // runs. Deliver checks each receipt against the original again.
  Enqueue([this, receipts = state_.pending] {
    for (const Receipt& receipt : receipts) Deliver(receipt);
  });
}

void LocalStore::OpenSheet(const std::string& productId) {
  if (!IsWorking() || !isReady_) return Refuse(productId, "PurchasingUnavailable");
  if (!FindProduct(productId)) return Refuse(productId, "ProductUnavailable");
  if (sheet.IsOpen()) return Refuse(productId, "ExistingPurchasePending");
  sheet.Open(*FindProduct(productId), [this, productId](bool isConfirmed) {
    // The outcome is queued, so an outage that begins after the player confirms can still decline
    // the payment.
    Enqueue([this, productId, isConfirmed] { isConfirmed ? Pay(productId) : Refuse(productId, "UserCancelled"); });
  });
}

// A purchase is paid once it is on the disk, and not before.
void LocalStore::Pay(const std::string& productId) {
  // All changes are made to a copy, so if the save fails the state in memory has neither the
  // receipt nor the raised count.
  State paid = state_;
  // At the largest count a new issuer starts again from 0, which avoids an overflow and keeps the
  // ids distinct.
  if (paid.issuer.empty() || paid.purchasesMade == std::numeric_limits<std::int64_t>::max()) {
    paid.issuer = NewIssuer();
    paid.purchasesMade = 0;
  }
  // The count is raised before use: after 4 purchases, the next id ends in "-5".
  paid.pending.push_back({fmt::format("local-{}-{}", paid.issuer, ++paid.purchasesMade), productId});
  if (!IsWorking() || !SaveState(file_, paid)) return Refuse(productId, "PaymentDeclined");
  state_ = std::move(paid);
  Deliver(state_.pending.back());
}

// The game may have confirmed the purchase by the time this arrives, and must not be given it twice.
void LocalStore::Deliver(const Receipt& receipt) {
  MainThread::Post(WhileAlive([this, receipt] {
    if (std::ranges::count(state_.pending, receipt.transactionId, &Receipt::transactionId) == 0) return;
    const Product* product = FindProduct(receipt.productId);
    // A pending purchase may name a product that is no longer on sale; it is still delivered, with
    // just its id filled in.
    OnPurchased.Raise({product ? *product : Product{receipt.productId}, receipt.transactionId});
  }));
}

void LocalStore::Refuse(const std::string& productId, const std::string& reason) {
  MainThread::Post(WhileAlive([this, productId, reason] { OnPurchaseFailed.Raise(productId, reason); }));
}
