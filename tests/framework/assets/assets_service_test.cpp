/*
 * Runs the assets service against a local server and checks what it fetches, what it leaves in the
 * cache folders on disk and what a restart cleans away. A test sets the server's answer with
 * Serve, asks the service for a file and lets FinishRequests complete the transfer. The handler
 * records each path it is asked for, so a test can tell a cached answer from a second download.
 * Entries planted directly in the cache, together with a shifted wall clock, stand for files of a
 * given age and size.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <mutex>
#include <set>

#include "framework/assets/assets_request_status_code.h"
#include "framework/assets/assets_service_interface.h"
#include "framework/assets/assets_utility.h"
#include "framework/assets/cache.h"
#include "support/services_fixture.h"

namespace gb::Vorlen::Assets {
namespace {

using standins::ServerRequest;
using standins::ServerResponse;
using Code = AssetsRequestStatusCode;
using testing::ElementsAre;
using testing::IsEmpty;

const std::string kUrl = "http://services.localhost/assets/banner.png";

// The three resources differ in how they are found: `logo` has a path with folder and extension,
// `pack` names the bundle inside its file, and `sky` has named variants but no default one, so a
// plain request for it cannot be resolved.
constexpr const char* kResources = R"({"CoreAssets": {"resources": [
  {"identifier": "logo", "defaultVariant": {"serverRelativePath": "/old/logo.png"}},
  {"identifier": "pack", "defaultVariant": {"serverRelativePath": "pack", "resourceName": "p"}},
  {"identifier": "sky", "variants": [
    {"identifier": "sd", "streamingAssetsPath": "sky.png"},
    {"identifier": "hd", "serverRelativePath": "sky"}]}]}})";

class AssetsTest : public ServicesTest {
 protected:
  AssetsTest() {
    Serve(*Image(3, 2).EncodePng(), "image/png");
    StartServices(kResources);
  }
  // The server's threads wrote the paths: they are left under its lock.
  ~AssetsTest() override { Requested(); }

  static IAssetsService& Service() { return *Core::Assets(); }

  void Serve(std::string body, std::string type, int status = 200) {
    // The handler runs on the server's threads after Serve has returned, so it holds its own
    // copies of the body, type and status. The list of paths is shared with the test's thread and
    // needs the lock.
    Server().Get("/assets/*", [=, this](const ServerRequest& request) {
      const std::lock_guard lock(requestedMutex_);
      requested_.push_back(request.path);
      return ServerResponse{status, type, body};
    });
  }

  /// The file's path, or the error.
  std::string Download(const std::string& url, std::uint32_t version = 1) {
    std::string outcome;
    Service().DownloadTemporaryResource(
        url, version,
        {.succeeded = [&](const auto& request) { outcome = request.DestinationPath(); },
         .failed = [&](const auto& request) { outcome = request.Error(); }});
    // The callbacks write to the local `outcome` by reference, so the request has to finish before
    // this method returns.
    FinishRequests();
    return outcome;
  }

  /// The names of all files below a folder of the cache, sorted.
  static std::set<std::string> FilesIn(const std::string& folder) {
    std::set<std::string> names;
    std::error_code missing;
    const std::string root = Cache::FullPath(folder);
    // With the error code passed in, a folder that does not exist gives an empty set instead of an
    // exception. Names are relative to the folder, as in "sky/hd.png".
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root, missing)) {
      if (entry.is_regular_file()) {
        names.insert(entry.path().lexically_relative(root));
      }
    }
    return names;
  }

  // Makes an entry without the server. The bytes must lie at the landing path before the sidecar
  // is created; after both steps the cache holds a pair such as "sky/hd.meta" and "sky/hd.png".
  static void Plant(const std::string& basePath, std::string_view bytes) {
    WriteFile(Cache::FullPath(Cache::LandingPathOf(basePath)), bytes).OrThrow();
    ASSERT_TRUE(Cache::CreateFileMeta(basePath, AssetMetadata::For(1, "image/png")));
  }

  /// An entry of that many megabytes, used an hour after the one planted before.
  static void PlantLarge(const std::string& basePath, std::uintmax_t megabytes) {
    // The clock moves before the entry is made, so entries planted one after the other have
    // distinct times of use and the order in which they are dropped is fixed.
    Clock::ShiftWallClock(TimeSpan::FromHours(1));
    const std::string landing = Cache::FullPath(Cache::LandingPathOf(basePath));
    WriteFile(landing, "").OrThrow();
    // Resizing gives the file its length without writing that many bytes. The shift turns
    // megabytes into bytes: 50 << 20 is 52428800.
    std::filesystem::resize_file(landing, megabytes << 20);
    ASSERT_TRUE(Cache::CreateFileMeta(basePath, AssetMetadata::For(1, "image/png")));
  }

  /// The paths that the server was asked for.
  std::vector<std::string> Requested() {
    const std::lock_guard lock(requestedMutex_);
    return requested_;
  }

  // Relative to the cache and without an extension. It begins with "Temp/", which is why the tests
  // cut five characters off to compare it with names from FilesIn.
  const std::string base = AssetsUtility::GetTemporaryCachePathForUrl(kUrl);

 private:
  std::mutex requestedMutex_;
  std::vector<std::string> requested_;
};

TEST(AssetNames, StayAsTheyAreOnPlayersDevices) {
  // The expected numbers are fixed because the hash is part of the file names already stored on
  // devices. With another hash, a url would no longer lead to its stored file.
  EXPECT_EQ(AssetsUtility::HashUrl(""), 371857150);
  EXPECT_EQ(AssetsUtility::HashUrl("abc"), 1099313834);
  EXPECT_EQ(AssetsUtility::GetTemporaryCachePathForUrl("a/banner.png"), "Temp/banner_1607578291");
}

TEST_F(AssetsTest, ATemporaryFileIsFetchedOnceAndNamedByItsType) {
  EXPECT_EQ(Download(kUrl), Cache::FullPath(base + ".png"));
  EXPECT_EQ(*ReadFile(Cache::FullPath(base + ".meta")),
            R"({"fileVersion":1,"mimeType":"image/png","fileExtension":".png"})");
  EXPECT_TRUE(Cache::ContainsFile(base));
  // The restart makes the second download depend on what is on the disk, not on what the service
  // remembers; the server must still have seen a single request.
  ASSERT_TRUE(RestartCore());
  EXPECT_EQ(Download(kUrl), Cache::FullPath(base + ".png"));
  EXPECT_EQ(Requested().size(), 1u);
  EXPECT_EQ(Service().GetCachedTemporaryResourcePath(kUrl), Cache::FullPath(base + ".png"));

  Service().DeleteTemporaryResource(kUrl);
  EXPECT_THAT(FilesIn("Temp"), IsEmpty());
  EXPECT_EQ(Service().GetCachedTemporaryResourcePath(kUrl), std::nullopt);
  EXPECT_FALSE(Cache::ContainsFile(base));
}

TEST_F(AssetsTest, ANewVersionReplacesTheOldFileWhateverItsType) {
  Download(kUrl);
  Serve("second", "image/png");
  EXPECT_EQ(*ReadFile(Download(kUrl, 2)), "second");
  Serve("third", "image/png; charset=x");
  // This type yields no extension, so the file lies at the bare base path. Two files, the new one
  // and its sidecar, mean that the .png of version 2 is gone although its name differs.
  EXPECT_EQ(Download(kUrl, 3), Cache::FullPath(base));
  EXPECT_EQ(FilesIn("Temp").size(), 2u);

  // When the server refuses version 4, version 3 is not kept as a substitute: the folder ends up
  // empty.
  Serve("", "text/plain", 500);
  Download(kUrl, 4);
  EXPECT_THAT(FilesIn("Temp"), IsEmpty());
}

TEST_F(AssetsTest, WhatCannotBeFetchedOrStoredFails) {
  EXPECT_EQ(Download(""), "Request failed during processing.");
  EXPECT_THAT(Download("file:///etc/hostname"), testing::HasSubstr("http"));
  std::filesystem::remove_all(Cache::FullPath("Temp"));
  // A plain file now has the name of the cache's folder, so the folder cannot be created and the
  // download has nowhere to go.
  WriteFile(Cache::FullPath("Temp"), "in the way").OrThrow();
  EXPECT_EQ(Download(kUrl), "Request failed during processing.");
}

TEST_F(AssetsTest, ADamagedSidecarCostsOnlyItsOwnFile) {
  Plant("AssetBundles/logo", "kept");
  // An empty sidecar, one that is no JSON, one cut short, and one whose extension would lead out
  // of the folder. Each round downloads again, since the restart of the round before has emptied
  // the folder.
  for (const char* damage :
       {"", "]", R"({"fileVersion":1,"mimeT)", R"({"fileExtension":"/../x"})"}) {
    Download(kUrl);
    WriteFile(Cache::FullPath(base + ".meta"), damage).OrThrow();
    EXPECT_FALSE(Cache::ContainsFile(base)) << damage;
    ASSERT_TRUE(RestartCore()) << damage;
    EXPECT_THAT(FilesIn("Temp"), IsEmpty()) << damage;
  }
  // The planted neighbour has gone through four restarts, each of which cleaned up a damaged
  // entry.
  EXPECT_TRUE(Service().IsResourceUpToDate("logo"));
}

TEST_F(AssetsTest, AStartRemovesWhatIsUnconfiguredOrLongUnused) {
  // The first is a configured variant and stays despite its age. The second is not configured, and
  // its folder's name contains ".meta" without being a sidecar. The third is a temporary file that
  // nothing uses again.
  for (const char* path : {"AssetBundles/sky/hd", "AssetBundles/a.meta.d/old", "Temp/unused_1"}) {
    Plant(path, "bytes");
  }
  Download(kUrl);
  // At the restart the planted files are 8 days old, but the download was last used 2 days ago,
  // because asking for it on day 6 counts as a use. So it stays while "unused_1" goes.
  Clock::ShiftWallClock(TimeSpan::FromDays(6));
  Download(kUrl);
  Clock::ShiftWallClock(TimeSpan::FromDays(2));
  ASSERT_TRUE(RestartCore());

  EXPECT_THAT(FilesIn("AssetBundles"), ElementsAre("sky/hd.meta", "sky/hd.png"));
  EXPECT_EQ(FilesIn("Temp").size(), 2u);
  EXPECT_TRUE(Service().IsTemporaryResourceUpToDate(kUrl, 1));
}

TEST_F(AssetsTest, TheCacheKeepsToItsBudgetByDroppingWhatWasUsedLongestAgo) {
  const auto plant = PlantLarge;
  plant("Temp/older_2", 50);
  plant("AssetBundles/logo", 10);
  Serve(std::string(size_t{5} << 20, 'x'), "image/png");
  // 50, 10 and 5 megabytes make 65, which is over the budget. Dropping the entry used longest ago
  // leaves 15, so the logo can stay.
  Download(kUrl);
  EXPECT_THAT(FilesIn("Temp"), ElementsAre(base.substr(5) + ".meta", base.substr(5) + ".png"));
  EXPECT_TRUE(Service().IsResourceUpToDate("logo"));

  // Drafts of writes cut short are gone at the next start.
  for (const std::string& leftover : {base + ".png.12.tmp", std::string("AssetBundles/a.9.tmp")}) {
    WriteFile(Cache::FullPath(leftover), "part").OrThrow();
  }
  // With 60 more there are 75 megabytes. Dropping the logo alone would leave 65, still too many,
  // so the download has to go as well and the newest entry remains by itself.
  plant("Temp/newest_3", 60);
  ASSERT_TRUE(RestartCore());
  EXPECT_THAT(FilesIn("Temp"), ElementsAre("newest_3.meta", "newest_3.png"));
  EXPECT_THAT(FilesIn("AssetBundles"), IsEmpty());

  // A clock set back makes the file just downloaded the one used longest ago; it stays all the
  // same, and what was used after it goes.
  Clock::ShiftWallClock(TimeSpan::FromDays(-2));
  EXPECT_EQ(Download(kUrl), Cache::FullPath(base + ".png"));
  EXPECT_THAT(FilesIn("Temp"), ElementsAre(base.substr(5) + ".meta", base.substr(5) + ".png"));
}

TEST_F(AssetsTest, TheCacheDeletesOnlyTheFilesItMadeWhereItPutThem) {
  namespace fs = std::filesystem;
  const std::string elsewhere = Cache::FullPath("elsewhere");
  fs::create_directories(elsewhere);
  const auto put = [](const std::string& path) { WriteFile(path, "theirs").OrThrow(); };
  // The table lists names that differ in small ways. A draft in the temporary folder counts as the
  // cache's own if its name carries a number as the hash prints it: "c_-2147483648" has the least
  // 32-bit value and goes, "b_2147483648" is one above the greatest and stays. The zeros of
  // "IMG_0001" do not fit such a number either, and "b_2.png.7.tmp" fits but lies in a subfolder.
  const struct {
    std::string path;
    bool isOurs;
  } files[] = {
      {base + ".png.12.tmp", true},
      {base + ".meta.7.tmp", true},
      {"Temp/gone_1607578291.html.3.tmp", true},
      {Cache::LandingPathOf("Temp/landed_12"), true},
      {Cache::LandingPathOf("Temp/landed_12") + ".41.tmp", true},
      {"Temp/report.txt", false},
      {"Temp/IMG_0001.jpg", false},
      {"Temp/IMG_0001.jpg.3.tmp", false},
      {"Temp/holiday_2019.jpg", false},
      {"Temp/notes.12.tmp", false},
      {"Temp/a_99999999999.png.1.tmp", false},
      {"Temp/b_2147483648.png.1.tmp", false},
      {"Temp/c_-2147483648.png.1.tmp", true},
      {"Temp/photos/holiday.jpg", false},
      {"Temp/deep/er/tax.pdf", false},
      {"Temp/deep/er/b_2.png.7.tmp", false},
  };
  for (const auto& file : files) {
    put(Cache::FullPath(file.path));
  }
  // What looks like an entry of the cache, in a folder that it did not make or behind a link.
  for (const std::string& folder : {Cache::FullPath("Temp/deep/er/a_1"), elsewhere + "/c_3"}) {
    put(folder + ".png");
    WriteFile(folder + ".meta", R"({"fileVersion":1,"fileExtension":".png"})").OrThrow();
  }
  put(elsewhere + "/c_3.png.1.tmp");
  // The folder link and the file link both lead out of the cache. Following either during the
  // cleaning would delete files in "elsewhere".
  fs::create_directory_symlink(elsewhere, Cache::FullPath("Temp/outside"));
  fs::create_symlink(elsewhere + "/c_3.png", Cache::FullPath("Temp/linked_5.png"));
  WriteFile(Cache::FullPath("Temp/linked_5.meta"), R"({"fileVersion":1,"fileExtension":".png"})")
      .OrThrow();

  Download(kUrl);
  Clock::ShiftWallClock(TimeSpan::FromDays(8));
  ASSERT_TRUE(RestartCore());
  // The expired download is gone, which shows that the cleaning did run; otherwise the files that
  // stay would prove nothing.
  EXPECT_FALSE(Cache::ContainsFile(base));
  for (const auto& file : files) {
    // The two values must differ: a file of the cache no longer exists, and a foreign one still
    // does.
    EXPECT_NE(fs::exists(Cache::FullPath(file.path)), file.isOurs) << file.path;
  }
  EXPECT_TRUE(fs::exists(Cache::FullPath("Temp/deep/er/a_1.png")));
  EXPECT_TRUE(fs::exists(Cache::FullPath("Temp/deep/er/a_1.meta")));
  EXPECT_EQ(FilesIn("elsewhere").size(), 3u);

  // A folder of the cache that is a link is left alone, whatever it holds, and keeps no download.
  fs::remove_all(Cache::FullPath("Temp"));
  fs::create_directory_symlink(elsewhere, Cache::FullPath("Temp"));
  std::string logged;
  // The sink writes to a local string, so it is taken out again before that string goes out of
  // scope.
  SetLogSink([&logged](LogLevel, std::string_view line) { logged += line; });
  ASSERT_TRUE(RestartCore());
  SetLogSink(nullptr);
  EXPECT_THAT(logged, testing::HasSubstr("The cache's folder 'Temp' is a link"));
  EXPECT_EQ(Download(kUrl), "Request failed during processing.");
  const auto request = Service().LoadTemporaryTexture(kUrl, 1);
  FinishRequests();
  EXPECT_EQ(request->Error(), "The cache keeps no files in a folder that is a link.");
  EXPECT_THAT(FilesIn("elsewhere"), ElementsAre("c_3.meta", "c_3.png", "c_3.png.1.tmp"));
  EXPECT_TRUE(fs::is_symlink(Cache::FullPath("Temp")));
}

TEST_F(AssetsTest, FilesInUseStayAndAFileThatCannotFitBesideThemIsNotKept) {
  const std::string pageUrl = "http://services.localhost/x/page.html";
  const std::string page = AssetsUtility::GetTemporaryCachePathForUrl(pageUrl);
  PlantLarge("Temp/shown_4", 40);
  PlantLarge(page, 20);
  PlantLarge("Temp/unused_1", 3);
  // Both holds protect entries that are older than "unused_1". The temporary page is held through
  // its url, the other entry directly by its path and twice over.
  CacheHold pageHold = Service().HoldTemporaryResource(pageUrl);
  const CacheHold shown = Cache::Hold("Temp/shown_4");
  const CacheHold shownAgain = Cache::Hold("Temp/shown_4");
  Serve(std::string(size_t{5} << 20, 'x'), "image/png");

  // 40 + 20 in use leave no room for 5 more: the new file goes, and nothing that was there.
  EXPECT_EQ(Download(kUrl), "The cache has no room for the file beside the files in use.");
  // Three entries with a sidecar each. Dropping "unused_1" would free 3 megabytes and still leave
  // 65, so it is not sacrificed in vain.
  EXPECT_EQ(FilesIn("Temp").size(), 6u);

  // Released, the page is dropped first, although it was used after the file still held.
  pageHold.reset();
  EXPECT_FALSE(Cache::IsHeld(page));
  // Without the page there are 40 + 3 + 5 = 48 megabytes, so nothing else needs to go. The oldest
  // entry is passed over because it is held.
  EXPECT_EQ(Download(kUrl), Cache::FullPath(base + ".png"));
  EXPECT_THAT(FilesIn("Temp"), testing::IsSupersetOf({"shown_4.png", "unused_1.png"}));
  EXPECT_EQ(FilesIn("Temp").size(), 6u);
  EXPECT_TRUE(Cache::IsHeld("Temp/shown_4"));
}

TEST_F(AssetsTest, AWriteThatTheDiskRefusesFailsTheDownloadAndLeavesNothing) {
  Serve(std::string(size_t{2} << 20, 'x'), "image/png");
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  // The body of 2 megabytes exceeds the lowered limit of 1. The hard limit is kept as it is, since
  // an unprivileged process could not raise it again afterwards.
  const rlimit lowered{rlim_t{1} << 20, limit.rlim_max};
  // By default this signal ends the process. Ignored, it lets the write fail with an error that
  // the download can report, so it has to be set before the limit is lowered.
  const auto formerHandler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &lowered);
  const std::string outcome = Download(kUrl);
  // The limit holds for the whole process, so it is restored before anything is checked, and the
  // last download shows that the cache works again.
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, formerHandler);

  EXPECT_THAT(outcome, testing::HasSubstr("File too large"));
  EXPECT_THAT(FilesIn("Temp"), IsEmpty());
  EXPECT_EQ(Download(kUrl), Cache::FullPath(base + ".png"));
}

TEST_F(AssetsTest, ATextureIsDownloadedByOneRequestAndThenComesFromTheCache) {
  const auto first = Service().LoadTexture("logo");
  // The second call does not join the running download: its own request ends at once with this
  // code, and the first one goes on.
  EXPECT_EQ(Service().LoadTexture("logo")->StatusCode(), Code::AlreadyDownloading);
  FinishRequests();
  ASSERT_TRUE(first->IsSuccessful());
  EXPECT_EQ(first->LoadedTexture()->Width(), 3);
  EXPECT_FALSE(Service().IsDownloadingResource("logo"));

  ASSERT_TRUE(RestartCore());
  bool ended = false;
  Service().LoadTexture("logo", {[&](TextureRequest& request) { ended = request.IsSuccessful(); }});
  // No FinishRequests is needed here: a cached texture is loaded, and the callback run, before
  // LoadTexture returns.
  EXPECT_TRUE(ended);
  EXPECT_THAT(Requested(), ElementsAre("/assets/old/logo.png"));
}

TEST_F(AssetsTest, AConfiguredResourceIsDownloadedOnceWithoutLoadingIt) {
  std::vector<std::string> outcomes;
  const DownloadCallbacks noting = {
      .succeeded = [&](const auto& request) { outcomes.push_back(request.DestinationPath()); },
      .failed =
          [&](const auto& request) { outcomes.push_back(std::to_string(request.StatusCode())); }};
  Service().DownloadResource("logo", noting);
  EXPECT_TRUE(Service().IsDownloadingResource("logo"));
  Service().DownloadResource("logo", noting);
  FinishRequests();
  Service().DownloadResource("logo", noting);

  const std::string cached = Cache::FullPath("AssetBundles/logo.png");
  // The second call is refused while the first still runs, so its code comes first in the list.
  // The third finds the file in the cache and succeeds without another request.
  EXPECT_THAT(outcomes, ElementsAre("402", cached, cached));
  EXPECT_EQ(Service().GetCachedResourcePath("logo"), cached);
  EXPECT_THAT(Requested(), ElementsAre("/assets/old/logo.png"));
  Service().DeleteCachedResource("logo");
  EXPECT_FALSE(Service().IsResourceUpToDate("logo"));
}

TEST_F(AssetsTest, PackagedCopiesAndFilesOfTheFormerLayoutNeedNoDownload) {
  const std::string png = *Image(1, 1).EncodePng();
  WriteFile(device->Paths().StreamingAssets() + "/sky.png", png).OrThrow();
  // In the former layout the entry lay under the server's path, "old/logo.png". Loading it moves
  // it to the resource's own name, as the list of files at the end shows.
  Plant("AssetBundles/old/logo.png", png);

  // Only the variants "sd" and "hd" exist, so the call throws until one of them is named as a
  // default.
  EXPECT_THROW(Service().LoadTexture("sky"), std::invalid_argument);
  Service().AddDefaultVariant("sd");
  EXPECT_TRUE(Service().LoadTexture("sky")->IsSuccessful());
  EXPECT_TRUE(Service().LoadTexture("logo")->IsSuccessful());
  EXPECT_THAT(FilesIn("AssetBundles"), ElementsAre("logo.meta", "logo.png"));
}

TEST_F(AssetsTest, AFileThatIsNoPictureFailsToLoad) {
  Serve("no picture", "image/png");
  const auto request = Service().LoadTemporaryTexture(kUrl, 1);
  FinishRequests();
  // The download itself succeeds with status 200; the failure comes from decoding the bytes.
  EXPECT_EQ(request->StatusCode(), Code::ResourceLoadFailed);
}

TEST_F(AssetsTest, ACancelledRequestEndsAtOnceAndAgainWithItsDownload) {
  std::vector<int> ends;
  Service().LoadTexture({"sky", "hd"},
                        {[&](TextureRequest& request) { ends.push_back(request.StatusCode()); }});
  Service().CancelDownload({"sky", "hd"});
  FinishRequests();
  // The same callback runs twice: at once when the request is cancelled, and again when the
  // transfer has ended. Code that passes a callback must bear the second call.
  EXPECT_THAT(ends, ElementsAre(Code::ClientClosedRequest, Code::WebRequestCanceled));
  EXPECT_THAT(FilesIn("AssetBundles"), IsEmpty());
}

TEST_F(AssetsTest, ABundleIsLoadedOnceAndALoadCutShortByAStopFails) {
  Serve(AssetBundle::Pack("p", {{"file", "bytes"}}), "application/octet-stream");
  auto request = Service().LoadBundle("pack");
  FinishRequests();
  // After the transfer, one more step is needed before the bundle counts as loaded.
  Step();
  ASSERT_TRUE(request->IsSuccessful());
  EXPECT_EQ(*request->Bundle()->Contents().Find("file"), "bytes");
  // While a request holds the bundle, a further request shares the same object. The same bytes
  // from another url are refused below, because a bundle of that name is already loaded.
  EXPECT_EQ(Service().LoadBundle("pack")->Bundle(), request->Bundle());
  const auto again = Service().LoadTemporaryBundle("http://services.localhost/assets/p", 1);
  FinishRequests();
  Step();
  EXPECT_EQ(again->StatusCode(), Code::ResourceLoadFailed) << "the bundle is loaded already";

  // Letting go of the bundle forces the next call to load it again, so that the stop falls into a
  // load that is still under way.
  request.reset();
  request = Service().LoadBundle("pack");
  Core::Deinitialize();
  Step();
  EXPECT_TRUE(request->IsDone());
  EXPECT_FALSE(request->IsSuccessful());
}

}  // namespace
}  // namespace gb::Vorlen::Assets
