#include <gmock/gmock.h>

#include <future>

#include "base/files.h"
#include "framework/web/file_download_request.h"
#include "framework/web/web_request.h"
#include "support/stand_ins_fixture.h"

namespace gb::Vorlen::Web {
namespace {

using standins::ServerRequest;
using standins::ServerResponse;
using Code = FileDownloaderStatusCode;

const std::string kHost = "http://services.localhost";

class WebTest : public StandInsTest {
 protected:
  // The success event is passed in because its member has a different name in the two request
  // classes. The request itself serves as the lifetime of the handlers, so they end with it.
  template <class Request>
  void Watch(Event<>& succeeded, Request& request) {
    succeeded.Subscribe(request, [this] { heard += "succeeded "; });
    request.Failed.Subscribe(request, [this] { heard += "failed "; });
    request.Executed.Subscribe(request, [this] { heard += "executed "; });
  }

  // The handlers must be in place before the request is sent. After FinishRequests the reference
  // may be dead, since one test destroys its request in a handler; nothing may use it from there
  // on.
  void Send(WebRequest& request) {
    Watch(request.Succeeded, request);
    request.Send([this] { heard += "callback"; });
    FinishRequests();
  }

  // Every event adds a trailing space and the callback does not, which explains the exact strings
  // the tests expect.
  std::string heard;
  const std::string file = device->Paths().cache + "/new/file.bin";
};

// Offers two bodies: BinaryData takes precedence, and Payload says "never sent" so that a mix-up
// would show in the echoed text.
struct TextPayload final : IWebRequestPayload {
  std::string Payload() const override { return "never sent"; }
  std::string ContentType() const override { return "text/x-test"; }
  std::string DefaultMethod() const override { return "POST"; }
  bool AttachToUri() const override { return false; }
  std::optional<std::string> BinaryData() const override { return "body"; }
};

TEST_F(WebTest, AFormTravelsInTheAddress) {
  // The form goes into the query, where the space becomes %20 and the & inside a value %26, so
  // that it cannot pass for a separator.
  const WebRequest request("base",
                           UrlEncodedPayload::CreateFromDictionary({{"a", "x y"}, {"b", "1&2"}}));
  EXPECT_EQ(request.FullUrl(), "base?a=x%20y&b=1%262");
}

TEST_F(WebTest, ARequestCarriesItsBodyAndHeaders) {
  // Sends back the body and three headers as the server saw them, joined by |, so the client can
  // check its own request.
  Server().Post("/api", [](const ServerRequest& request) {
    std::string seen = request.body;
    for (const char* name : {"Content-Type", "Authorization", "User-Agent"}) {
      seen += "|" + platform::FindHeader(request.headers, name).value_or("");
    }
    return ServerResponse::Json(seen);
  });
  WebRequest request(kHost + "/api", TextPayload());
  request.SetAuthorization("Bearer 1");
  // Header names ignore case, so the second call replaces the first value instead of adding
  // another header.
  request.SetRequestHeader("User-Agent", "first");
  request.SetRequestHeader("user-agent", "second");
  Send(request);

  EXPECT_EQ(heard, "succeeded executed callback");
  EXPECT_EQ(request.Response().Text(), "body|text/x-test|Bearer 1|second");
  EXPECT_EQ(request.GetResponseHeader("content-type"), "application/json");
}

TEST_F(WebTest, AnErrorPageIsAFailureWithItsTextAndNoAnswerIsOneWithout) {
  WebRequest missing(kHost + "/missing");
  Send(missing);
  EXPECT_EQ(heard, "failed executed callback");
  EXPECT_EQ(missing.Response().code, 404);
  EXPECT_EQ(missing.Response().cachedText, "Not found");

  // Nothing is expected to answer on this port. Without an answer the code is 0 and there is no
  // text at all, but a message tells the reason.
  WebRequest unreachable("http://127.0.0.1:1/");
  Send(unreachable);
  EXPECT_EQ(unreachable.Response().code, 0);
  EXPECT_EQ(unreachable.Response().cachedText, std::nullopt);
  EXPECT_NE(unreachable.Response().message, "");
}

TEST_F(WebTest, AHandlerMayDestroyItsRequest) {
  auto request = std::make_unique<WebRequest>(kHost + "/probe");
  // Subscribed before Send adds its own handlers, so it runs first and the others must stay silent
  // once the request is gone. The lifetime cannot be the request, which this handler destroys.
  request->Succeeded.Subscribe(Lifetime::Forever(), [&] { request.reset(); });
  Send(*request);
  EXPECT_EQ(heard, "");
}

TEST_F(WebTest, ADownloadWritesItsFileAndReplacesOneOnlyWhenAllowed) {
  WriteFile(file, "old").OrThrow();
  FileDownloadRequest refused(kHost + "/probe", file);
  // Refused at once, before any transfer: the status is read without FinishRequests.
  refused.StartDownload();
  EXPECT_EQ(refused.StatusCode(), Code::FileAlreadyExist);
  EXPECT_THAT(refused.Error(), testing::HasSubstr(file));

  FileDownloadRequest download(kHost + "/probe", file);
  download.SetOverwriteIfExists(true);
  Watch(download.Succeded, download);
  download.StartDownload();
  FinishRequests();
  EXPECT_EQ(heard, "succeeded executed ");
  EXPECT_EQ(download.DownloadProgress(), 1);
  EXPECT_EQ(*ReadFile(file), "online");
}

TEST_F(WebTest, AFailedDownloadSaysWhyAndLeavesNoFile) {
  Server().Get("/busy", [](const ServerRequest&) { return ServerResponse{.status = 503}; });
  // All cases share one target path, so a file left behind by any of them would be noticed.
  const struct {
    std::string url;
    bool cancel;
    int status;
  } cases[] = {{kHost + "/missing", false, Code::BadWebRequest},
               {kHost + "/busy", false, Code::ServerError},
               {"file://" + device->Paths().StoreFile(), false, Code::BadWebRequest},
               {kHost + "/probe", true, Code::WebRequestCanceled}};
  for (const auto& [url, cancel, status] : cases) {
    FileDownloadRequest download(url, file);
    download.StartDownload();
    // Cancels after the start but before FinishRequests delivers anything, so the cancellation
    // decides the status.
    if (cancel) {
      download.CancelDownload();
    }
    FinishRequests();
    EXPECT_TRUE(download.Completed());
    EXPECT_EQ(download.StatusCode(), status) << url;
    EXPECT_FALSE(FileExists(file));
  }
}

TEST_F(WebTest, ADownloadThatStallsTimesOut) {
  std::promise<void> release;
  // The handler holds its answer until the promise is set. A shared future is used because a plain
  // one cannot be copied, and neither could a handler that captured it.
  Server().Get("/stalled", [released = release.get_future().share()](const ServerRequest&) {
    released.wait();
    return ServerResponse{};
  });
  FileDownloadRequest download(kHost + "/stalled", file, Utility::TargetDirectory::Global, 1000);
  download.StartDownload();
  // Waits for the client to give up first; releasing the server earlier would let a real answer
  // compete with the timeout.
  platform::HttpClient::Current().WaitForTransfers(TimeSpan::FromSeconds(30));
  release.set_value();
  FinishRequests();
  EXPECT_EQ(download.StatusCode(), Code::Timeout);
}

TEST_F(WebTest, ADownloadThatCannotBeSavedFails) {
  // A folder takes the place of the target file, so the transfer succeeds and only the saving
  // fails.
  std::filesystem::create_directories(file);
  FileDownloadRequest download(kHost + "/probe", file);
  download.StartDownload();
  FinishRequests();
  EXPECT_EQ(download.StatusCode(), Code::FileSaveFailed);
}

}  // namespace
}  // namespace gb::Vorlen::Web
