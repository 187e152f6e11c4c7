/*
 * Tests the store's purchases and the rewarded videos, with the placeholder screens confirmed or
 * cancelled by the test in place of a player. A purchase goes from Begin through the purchase
 * sheet to OnPurchased, and is delivered again after restarts until it is confirmed by its
 * transaction id. The fixtures gather what they hear in lists that outlive a Restart, so the
 * counts run across restarts.
 */
#include <fstream>
#include <thread>

#include "core/random.h"
#include "platform/platform_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class StoreTest : public PlatformTest {
 protected:
  // Connects the handlers before it initializes, so that purchases delivered during the opening
  // are heard. A Restart makes a new store, which needs this call again.
  bool OpenStore() {
    platform->store.OnPurchased.Connect(*this, [this](const Store::Purchase& purchase) { paid.push_back(purchase); });
    platform->store.OnPurchaseFailed.Connect(
        *this, [this](const std::string&, const std::string& reason) { refusals.push_back(reason); });
    return !!Await<Result<>>([&](auto to) { platform->store.Initialize({"vip_pass", "unheard_of"}, to); });
  }
  void Begin(const std::string& product) {
    platform->store.InitiatePurchase(product);
    Frames();
  }

  std::vector<Store::Purchase> paid;
  std::vector<std::string> refusals;
};

TEST_F(StoreTest, APaidPurchaseStaysPendingAcrossRestartsUntilItIsConfirmed) {
  ASSERT_TRUE(OpenStore());
  Begin("vip_pass");
  platform->purchaseSheet.Confirm();
  // A second press on the sheet must not pay twice.
  platform->purchaseSheet.Confirm();
  Frames();
  ASSERT_EQ(paid.size(), 1u);
  EXPECT_EQ(paid[0].product.localizedPriceString, "$9.99");

  Restart();
  // Asking before the store is open adds no delivery of its own: the count below rises by one
  // only.
  platform->store.RedeliverPendingPurchases();
  ASSERT_TRUE(OpenStore());
  ASSERT_EQ(paid.size(), 2u);
  EXPECT_EQ(paid[1].product.id, "vip_pass");
  EXPECT_EQ(paid[1].transactionId, paid[0].transactionId);

  // The purchase is confirmed before any frame delivers it again, so this delivery must be
  // dropped; the final count of 2 covers it.
  platform->store.RedeliverPendingPurchases();
  platform->store.ConfirmPendingPurchase(paid[1].transactionId);
  Frames();
  Restart();
  platform->store.RedeliverPendingPurchases();
  ASSERT_TRUE(OpenStore());
  EXPECT_EQ(paid.size(), 2u);
}

TEST_F(StoreTest, NothingIsPaidWhenAPurchaseIsCancelledOrFails) {
  platform->Fail("store");
  EXPECT_FALSE(OpenStore());
  Restart();
  ASSERT_TRUE(OpenStore());
  // Five steps are refused: the unknown product, the second Begin while the first is undecided,
  // the Cancel, the Confirm while the store fails, and the Begin after it.
  Begin("unheard_of");
  Begin("vip_pass");
  Begin("vip_pass");
  platform->purchaseSheet.Cancel();
  Begin("vip_pass");
  platform->Fail("store");
  platform->purchaseSheet.Confirm();
  Begin("vip_pass");
  platform->Restore("store");
  // No refused purchase may have been left pending, or it would arrive now.
  platform->store.RedeliverPendingPurchases();
  Frames();
  EXPECT_THAT(refusals, testing::UnorderedElementsAre("ProductUnavailable", "ExistingPurchasePending", "UserCancelled",
                                                      "PaymentDeclined", "PurchasingUnavailable"));
  EXPECT_THAT(paid, IsEmpty());
}

// Each data folder is a device of its own, though the game's random sources start alike in both.
TEST_F(StoreTest, TwoDataFoldersStartedWithOneSeedNameTheirTransactionsApart) {
  // Returns a text on failure, since ASSERT macros need a function returning void. Should the
  // second purchase fail, paid still ends with the first one, and the comparison of the ids
  // catches it.
  const auto buyOnce = [this] {
    Random::SeedAll(7);
    if (!OpenStore()) return std::string("not opened");
    Begin("vip_pass");
    platform->purchaseSheet.Confirm();
    Frames();
    return paid.empty() ? std::string("not paid") : paid.back().transactionId;
  };
  const std::string first = buyOnce();
  options.dataFolder = folder.Path() / "tablet";
  Restart();
  const std::string second = buyOnce();
  EXPECT_THAT(first, testing::StartsWith("local-"));
  EXPECT_THAT(second, testing::StartsWith("local-"));
  EXPECT_NE(first, second);
}

// A count that a file holds at its top, or below 0, neither wraps nor gives an id twice.
TEST_F(StoreTest, ACountAtTheTopOfItsRangeGoesOnUnderANewIssuer) {
  // The first is the largest signed 64-bit number, to which nothing can be added.
  for (const char* count : {"9223372036854775807", "-4"}) {
    SCOPED_TRACE(count);
    paid.clear();
    // A file stream creates no folders, so the data folder must exist first.
    std::filesystem::create_directories(options.dataFolder);
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // Restart.
    std::ofstream(options.dataFolder / "pending_purchases.json")
        << R"({"purchasesMade": )" << count << R"(, "pending": [], "issuer": "feedface"})";
    Restart();
    ASSERT_TRUE(OpenStore());
    for (int i = 0; i < 2; ++i) {
      Begin("vip_pass");
      platform->purchaseSheet.Confirm();
      Frames();
      ASSERT_EQ(paid.size(), static_cast<std::size_t>(i + 1));
      // Otherwise the purchase would stay pending into the next round.
      platform->store.ConfirmPendingPurchase(paid.back().transactionId);
    }
    EXPECT_NE(paid[0].transactionId, paid[1].transactionId);
    for (const Store::Purchase& purchase : paid) {
      // The whole id must match, so a minus sign before the count fails.
      EXPECT_THAT(purchase.transactionId, testing::MatchesRegex("local-[0-9a-f]+-[0-9]+"))
          << "a count below 0 or wrapped";
    }
  }
}

class VideoTest : public PlatformTest, public RewardedVideos::Listener {
 protected:
  void OnInitializationFinished(const std::vector<std::string>&) override {}
  void OnRewardedVideoShowFailed() override { heard.push_back("failed"); }
  void OnRewardedVideoShown() override { heard.push_back("shown"); }
  void OnRewardedVideoFinished(double, const std::string&) override {
    // The finish is expected from another thread; the text tells the two cases apart.
    heard.push_back(std::this_thread::get_id() == mainThread ? "finished on the main thread" : "finished");
  }
  void OnRewardedVideoClosed(bool finished) override { heard.push_back(finished ? "closed" : "closed early"); }
  void OnRewardedVideoExpired() override {}

  std::thread::id mainThread = std::this_thread::get_id();
  std::vector<std::string> heard;
};

TEST_F(VideoTest, FinishesOnceFromAnotherThreadAndOnlyWhenWatched) {
  // Refers into the platform, so no Restart may follow in this test.
  RewardedVideos& videos = platform->rewardedVideos;
  videos.Initialize("key", *this, *this);
  videos.Cache();
  // Cache was called once, so the second round shows that the next video loads by itself.
  for (const bool isWatched : {true, false}) {
    Frames();
    ASSERT_TRUE(videos.IsLoaded());
    videos.Show();
    Frames();
    // Cancelling first makes both later confirmations count for nothing: that round adds "closed
    // early" and no "finished".
    if (!isWatched) platform->videoPlaceholder.Cancel();
    platform->videoPlaceholder.Confirm();
    platform->videoPlaceholder.Confirm();
  }
  platform->Fail("ads");
  EXPECT_FALSE(videos.IsLoaded());
  videos.Show();
  Frames();
  EXPECT_THAT(heard, ElementsAre("shown", "finished", "closed", "shown", "closed early", "failed"));
}

}  // namespace
