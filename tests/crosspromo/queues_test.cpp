/*
 * Runs the service's download queues against the test server and compares the files it requested
 * with the games it then offers. Each test starts the service, changes one condition (installed
 * games, a full cache, a dead address) and reads the recorded downloads. Downloads finish during
 * Settle, so a check made before it still sees the old state. ForgetCalls divides the record, so
 * that a later Downloaded lists new requests alone.
 */
#include "base/files.h"
#include "crosspromo/cross_promo_fixture.h"
#include "crosspromo/square/embedded_square.h"
#include "framework/assets/cache.h"

namespace gb::Vorlen::CrossPromo {
namespace {

using testing::Not;
using testing::StartsWith;

class QueuesTest : public CrossPromoTest {
 protected:
  static std::string NextGame() {
    const auto square = Service().GetAd<EmbeddedSquare>();
    return square ? square->Info().promotedAppId : "none";
  }

  // Does not wait for the next file: a game that is not downloaded yet is offered after Settle.
  void Advance() {
    Service().GetAdUnitController(AdUnit::EmbeddedSquare).AdvanceQueue(kDefaultPlacement);
  }
};

TEST_F(QueuesTest, CreativesAreDownloadedOnceAndKeptForTheNextRun) {
  Start();
  const std::vector<std::string> first = Downloaded();
  EXPECT_EQ(std::ranges::count(first, "comet-full.mp4"), 1) << "two units share it";
  EXPECT_THAT(first, Not(Contains("puffer-full.mp4")));

  ForgetCalls();
  Start();
  EXPECT_TRUE(Service().IsAdAvailable(AdUnit::Rewarded));
  for (const std::string& file : Downloaded()) {
    EXPECT_THAT(first, Not(Contains(file)));
  }
}

TEST_F(QueuesTest, AFileInUseOutlastsAFullCacheAndOneThatLeftIsFetchedAgain) {
  Start();
  const std::string url = "http://services.localhost/promo/comet-full.mp4";
  const std::string path = *Core::Assets()->GetCachedTemporaryResourcePath(url);
  Assets::Cache::KeepWithinBudget(0);
  EXPECT_TRUE(FileExists(path)) << "queued elements hold it";

  ForgetCalls();
  // The file goes without the cache being told, so the request below has to look on the disk
  // instead of trusting a remembered path.
  std::filesystem::remove(path);
  const auto late = std::make_shared<AdData>();
  Service().GetAssetsDownloadManager().QueueAssetDownload(url, true, late, 2);
  EXPECT_THAT(late->localContentAssetUrl, IsEmpty()) << "not a path to a file that is gone";
  Settle();
  EXPECT_THAT(Downloaded(), ElementsAre("comet-full.mp4"));
  EXPECT_EQ(late->localContentAssetUrl, path);
  EXPECT_TRUE(FileExists(path));
}

TEST_F(QueuesTest, RotatesPastInstalledGamesAndBackToLateOnes) {
  SetSwitch("installed", kComet);
  // One ad in advance means hopper is ready while puffer is requested by Advance, so hopper stays
  // on offer until Settle.
  Start(R"({"CrossPromo": {"embeddedSquareConfiguration": {"adsDownloadedInAdvance": 1}}})");
  EXPECT_THAT(Downloaded(), Not(Contains(StartsWith("comet"))));
  EXPECT_EQ(NextGame(), kHopper);
  EXPECT_EQ(NextGame(), kHopper);

  Advance();
  EXPECT_EQ(NextGame(), kHopper) << "the next is still on its way";
  Settle();
  EXPECT_EQ(NextGame(), kPuffer);

  SetSwitch("installed", fmt::format("{},{},{},{}", kComet, kHopper, kPuffer, kMuffin));
  EXPECT_EQ(NextGame(), "none");
}

TEST_F(QueuesTest, ADeadAddressIsTriedOnceAndBlocksNothing) {
  const auto requests = std::make_shared<std::atomic<int>>();
  Server().Get("/promo/comet-square.mp4", [requests](const ServerRequest&) {
    ++*requests;
    return ServerResponse{.status = 404};
  });
  Start();
  EXPECT_EQ(NextGame(), kHopper);
  Advance();
  Settle();
  EXPECT_EQ(NextGame(), kPuffer);
  EXPECT_EQ(*requests, 1);
}

TEST_F(QueuesTest, AnAddressThatIsWantedAgainMovesForward) {
  Start(R"({"CrossPromo": {"maximumConcurrentDownloads": 1}})");
  ForgetCalls();
  // With one slot, "a" starts at once while "b" and "c" wait. The second "c" adds no download but
  // moves it ahead of "b".
  for (const char* name : {"a", "b", "c", "c"}) {
    Service().GetAssetsDownloadManager().QueueAssetDownload(
        std::string("http://services.localhost/promo/") + name, true, std::make_shared<AdData>(),
        2);
  }
  Settle();
  EXPECT_THAT(Downloaded(), ElementsAre("a", "c", "b"));
}

}  // namespace
}  // namespace gb::Vorlen::CrossPromo
