/*
 * Drives the shared HTTP client against local servers and checks answers, redirects, size limits,
 * timeouts, aborts and refusals. Most tests add routes to the fixture's server, while two small
 * socket servers misbehave on purpose: one closes a connection unanswered, the other sends a body
 * without end. Most requests go through a helper that completes them before it returns the
 * response; the tests of aborts and dead owners pass a callback instead.
 */
#include "platform/http/http_client.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <atomic>
#include <future>
#include <mutex>
#include <thread>

#include "base/files.h"
#include "base/text.h"
#include "support/loopback_socket.h"
#include "support/stand_ins_fixture.h"

namespace gb::platform {
namespace {

using standins::ServerRequest;
using standins::ServerResponse;

const std::string kHost = "http://services.localhost";

/// A loopback host that answers the first request it reads and, on whatever connection, closes
/// after reading any other, as one does that applies a request and dies before it can answer.
class ClosingServer {
 public:
  ClosingServer()
      : url_(fmt::format("http://{}/api/UpdateDatapoint", socket_.Address())),
        listener_([this] { Listen(); }) {}
  ClosingServer(const ClosingServer&) = delete;
  ClosingServer& operator=(const ClosingServer&) = delete;
  // The order matters. Shutting down the listening socket makes the blocked accept4 fail, and once
  // the listener is joined nothing adds to the two lists any more. Shutting down the connections
  // wakes readers stuck in recv, and clearing connections_ joins their threads. The descriptors
  // are closed last, so that no thread still uses a number the system may have given out again.
  ~ClosingServer() {
    shutdown(socket_.Descriptor(), SHUT_RDWR);
    listener_.join();
    for (const int connection : openConnections_) {
      shutdown(connection, SHUT_RDWR);
    }
    connections_.clear();
    for (const int connection : openConnections_) {
      close(connection);
    }
  }

  const std::string& Url() const { return url_; }
  std::vector<std::string> Bodies() {
    const std::lock_guard lock(mutex_);
    return bodies_;
  }

 private:
  void Listen() {
    for (int connection;
         (connection = accept4(socket_.Descriptor(), nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
      openConnections_.push_back(connection);
      connections_.emplace_back([this, connection] { Serve(connection); });
    }
  }

  void Serve(int connection) {
    std::string received;
    for (std::optional<std::string> body; (body = ReadRequest(connection, received));) {
      const std::lock_guard lock(mutex_);
      bodies_.push_back(*body);
      // The count is shared by all connections, so a second request goes unanswered even on a new
      // one. Its body is already recorded, which shows that it arrived.
      if (bodies_.size() > 1) {
        break;
      }
      constexpr std::string_view kAnswer =
          "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 2\r\n\r\nok";
      if (send(connection, kAnswer.data(), kAnswer.size(), MSG_NOSIGNAL) < 0) {
        break;
      }
    }
    shutdown(connection, SHUT_RDWR);
  }

  /// The body of the next request on the connection; nothing once it has closed.
  static std::optional<std::string> ReadRequest(int connection, std::string& received) {
    const auto readMore = [&] {
      char chunk[4096];
      const ssize_t length = recv(connection, chunk, sizeof chunk, 0);
      received.append(chunk, std::max<ssize_t>(length, 0));
      return length > 0;
    };
    size_t headEnd = 0;
    while ((headEnd = received.find("\r\n\r\n")) == std::string::npos) {
      if (!readMore()) {
        return std::nullopt;
      }
    }
    const std::string head = ToLower(received.substr(0, headEnd));
    const size_t field = head.find("content-length:");
    // The name and its colon take 15 characters and stoul skips the space, so "content-length: 5"
    // gives 5. Without the field the body counts as empty.
    const size_t length = field == std::string::npos ? 0 : std::stoul(head.substr(field + 15));
    while (received.size() < headEnd + 4 + length) {
      if (!readMore()) {
        return std::nullopt;
      }
    }
    std::string body = received.substr(headEnd + 4, length);
    // One recv may also bring the start of the next request, which stays in the buffer. With
    // headEnd at 100 and a body of 5, the first 109 bytes go.
    received.erase(0, headEnd + 4 + length);
    return body;
  }

  test::LoopbackSocket socket_;
  std::string url_;
  std::mutex mutex_;
  std::vector<std::string> bodies_;
  /// Closed when the server goes, so that no reader is left waiting.
  std::vector<int> openConnections_;
  std::vector<std::jthread> connections_;
  // Declared last, so that its thread starts when the members it uses exist.
  std::jthread listener_;
};

/// A loopback host that answers a body without end to whoever connects.
class EndlessServer {
 public:
  EndlessServer() : listener_([this] { Serve(); }) {}
  EndlessServer(const EndlessServer&) = delete;
  EndlessServer& operator=(const EndlessServer&) = delete;
  // Makes accept4 fail. The listener, declared after the socket, is destroyed first and joins its
  // thread.
  ~EndlessServer() { shutdown(socket_.Descriptor(), SHUT_RDWR); }

  std::string Url() const { return fmt::format("http://{}/stream", socket_.Address()); }

 private:
  void Serve() {
    for (int connection;
         (connection = accept4(socket_.Descriptor(), nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
      char request[4096];
      recv(connection, request, sizeof request, 0);
      std::string chunk = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\n";
      do {
        // The first pass fills the head up to 65536 bytes with body text; later passes send the
        // same block again, its head now read as body. The loop ends when send fails, as it does
        // once the client has hung up.
        chunk.resize(64 << 10, 'x');
      } while (send(connection, chunk.data(), chunk.size(), MSG_NOSIGNAL) > 0);
      close(connection);
    }
  }

  test::LoopbackSocket socket_;
  std::jthread listener_;
};

class HttpClientTest : public StandInsTest {
 protected:
  // Runs before the base class is torn down, so a handler waiting in SilentUrl is let go while the
  // fixture still exists.
  ~HttpClientTest() override { release_.set_value(); }

  // Expects the request to be pending right after the call, even one that the client will refuse.
  // FinishRequests completes it, so the result can be taken without a coroutine.
  HttpResponse Fetch(HttpRequest request) {
    const Completion<HttpResponse> answer = client.SendAsync(std::move(request));
    EXPECT_FALSE(answer.IsDone());
    FinishRequests();
    return answer.await_resume();
  }

  /// Adds a route that answers only when the test is over.
  std::string SilentUrl() {
    // A promise gives out its future once, so a test may call this a single time; a second call
    // throws.
    Server().Get("/silent", [released = release_.get_future().share()](const ServerRequest&) {
      released.wait();
      return ServerResponse{};
    });
    return kHost + "/silent";
  }

  HttpClient& client = HttpClient::Current();

 private:
  std::promise<void> release_;
};

TEST_F(HttpClientTest, CarriesALargeFormToTheServicesHostAndBringsTheAnswerBack) {
  Server().Post("/echo", [](const ServerRequest& request) {
    return ServerResponse{
        201,
        "text/plain",
        request.Form()["data"],
        {{"X-Seen", *FindHeader(request.headers, "x-sent") + request.query.at("q")}}};
  });
  const std::string data(100'000, 'x');

  const HttpResponse answer =
      Fetch({.url = kHost + "/echo?q=a%20b",
             .method = "POST",
             .headers = {{"Content-Type", "application/x-www-form-urlencoded"}, {"X-Sent", "1"}},
             .body = "data=" + data,
             .acceptCompression = true});

  EXPECT_EQ(answer.status, 201);
  // The sent header "1" followed by the decoded query value "a b".
  EXPECT_EQ(answer.Header("x-seen"), "1a b");
  EXPECT_EQ(answer.Header("Content-Encoding"), "gzip");
  EXPECT_EQ(answer.body, data);
  EXPECT_EQ(answer.error, "");
}

TEST_F(HttpClientTest, APostWhoseConnectionClosesUnansweredIsNotSentAgain) {
  ClosingServer server;
  const auto post = [&](std::string body) {
    return Fetch({.url = server.Url(), .method = "POST", .body = std::move(body)});
  };
  EXPECT_TRUE(post("first").IsSuccess());
  EXPECT_EQ(post("second").failure, HttpFailure::Network);
  // A repeat of the second post would be read as well and add a third entry.
  EXPECT_THAT(server.Bodies(), testing::ElementsAre("first", "second"));
}

TEST_F(HttpClientTest, AnErrorStatusIsAnAnswer) {
  const HttpResponse answer = Fetch({kHost + "/nowhere"});
  EXPECT_TRUE(answer.HasAnswer());
  EXPECT_EQ(answer.status, 404);
  EXPECT_EQ(answer.body, "Not found");
  EXPECT_NE(answer.error, "");
}

TEST_F(HttpClientTest, OnlyAGetThatAsksForItFollowsARedirect) {
  std::atomic<int> reached = 0;
  const auto count = [&reached](const ServerRequest&) {
    ++reached;
    return ServerResponse{};
  };
  Server().Get("/target", count);
  Server().Post("/target", count);
  const auto moved = [](const ServerRequest& request) {
    return ServerResponse{.status = std::stoi(request.path.substr(request.path.rfind('/') + 1)),
                          .headers = {{"Location", "/target"}}};
  };
  Server().Get("/moved/*", moved);
  Server().Post("/moved/*", moved);

  for (const int status : {301, 302, 303, 307, 308}) {
    const std::string url = fmt::format("{}/moved/{}", kHost, status);
    const HttpResponse followed = Fetch({.url = url, .followRedirects = true});
    EXPECT_EQ(followed.status, 200) << status;
    // The headers are those of the final answer, not of the redirect that led to it.
    EXPECT_EQ(followed.Header("Location"), std::nullopt);
    for (const HttpRequest& request :
         {HttpRequest{url}, HttpRequest::PostJson(url, R"({"advertisingId":"a"})"),
          HttpRequest{.url = url, .method = "POST", .followRedirects = true},
          HttpRequest{.url = url, .body = "{}", .followRedirects = true}}) {
      const HttpResponse answer = Fetch(request);
      EXPECT_EQ(answer.status, status) << request.method << " " << status;
      EXPECT_EQ(answer.Header("Location"), "/target");
    }
  }
  // One followed request for each of the five statuses; the other twenty stop at the redirect and
  // never reach the target.
  EXPECT_EQ(reached, 5);
}

TEST_F(HttpClientTest, ABodyPastItsLimitStopsTheTransferAlsoWhenItUnpacksOrNeverEnds) {
  constexpr size_t kLimit = 1 << 20;
  // Four times the limit, yet a run of one character packs to far less than the limit. The
  // compressed case therefore passes only if unpacked bytes are counted.
  const std::string zeros(4 * kLimit, '0');
  Server().Get("/zeros", [zeros](const ServerRequest&) { return ServerResponse{.body = zeros}; });
  const EndlessServer endless;

  for (const HttpRequest& request :
       {HttpRequest{.url = kHost + "/zeros", .maxBodyBytes = kLimit},
        HttpRequest{.url = kHost + "/zeros", .acceptCompression = true, .maxBodyBytes = kLimit},
        HttpRequest{.url = endless.Url(), .maxBodyBytes = kLimit}}) {
    const HttpResponse answer = Fetch(request);
    EXPECT_EQ(answer.failure, HttpFailure::TooLarge) << request.url;
    EXPECT_EQ(answer.body, "");
  }
  // A body of exactly the limit, here 4194304 bytes, is still accepted.
  const HttpResponse packed =
      Fetch({.url = kHost + "/zeros", .acceptCompression = true, .maxBodyBytes = zeros.size()});
  EXPECT_EQ(packed.Header("Content-Encoding"), "gzip");
  EXPECT_EQ(packed.body.size(), zeros.size());
}

TEST_F(HttpClientTest, RefusesOtherSchemesAndSmuggledHeaders) {
  const std::string file = "file://" + device->Paths().StoreFile();
  Server().Get("/trap", [file](const ServerRequest&) { return ServerResponse::Redirect(file); });

  // A file address, an address without a scheme, a redirect that leads to a file, and a header
  // value whose line break would start a second header.
  for (const HttpRequest& request :
       {HttpRequest{file}, HttpRequest{"services.localhost/probe"},
        HttpRequest{.url = kHost + "/trap", .followRedirects = true},
        HttpRequest{.url = kHost + "/probe", .headers = {{"A", "1\r\nB: 2"}}}}) {
    const HttpResponse answer = Fetch(request);
    EXPECT_EQ(answer.failure, HttpFailure::InvalidRequest) << request.url;
    EXPECT_EQ(answer.body, "");
  }
}

TEST_F(HttpClientTest, TimesOut) {
  const HttpResponse answer = Fetch({.url = SilentUrl(), .timeout = TimeSpan::FromSeconds(0.05)});
  EXPECT_EQ(answer.failure, HttpFailure::Timeout);
}

TEST_F(HttpClientTest, AnAbortWinsEvenOverAnAnswerThatHasArrived) {
  std::vector<HttpFailure> ends;
  const auto note = [&](const HttpResponse& answer) { ends.push_back(answer.failure); };
  const auto arrived = client.Send(client, {kHost + "/probe"}, note);
  client.WaitForTransfers(TimeSpan::FromSeconds(10));
  const auto waiting = client.Send(client, {SilentUrl()}, note);
  // The first answer has arrived by now, but its request counts as in flight until its callback
  // has run, so an abort can still decide how it ends.
  EXPECT_EQ(client.RequestsInFlight(), 2);

  client.Abort(arrived);
  client.Abort(waiting);
  FinishRequests();

  EXPECT_THAT(ends, testing::ElementsAre(HttpFailure::Aborted, HttpFailure::Aborted));
}

TEST_F(HttpClientTest, ADeadOwnerIsNotCalledBackThoughItsRequestArrives) {
  LifetimeScope owner;
  client.Send(owner, HttpRequest::PostJson(kHost + "/impressions/send-data/v1", "{}"),
              [](const HttpResponse&) { ADD_FAILURE(); });
  // Ending the scope drops the callback only; the post must still reach the collector, exactly
  // once.
  owner.Reset();
  FinishRequests();
  EXPECT_EQ(Calls("impressionCollector", "/impressions/send-data/v1").size(), 1u);
}

TEST_F(HttpClientTest, FollowsTheNetworkSwitch) {
  outside->SetSwitch("network", "off").OrThrow();
  EXPECT_EQ(Fetch({kHost + "/probe"}).failure, HttpFailure::Network);
  outside->SetSwitch("network", "on").OrThrow();
  EXPECT_TRUE(Fetch({kHost + "/probe"}).IsSuccess());
}

TEST_F(HttpClientTest, AServedFolderGivesItsFilesAndNothingAboveThem) {
  const std::string folder = device->Paths().cache;
  WriteFile(folder + "/public/a.png", "picture").OrThrow();
  WriteFile(folder + "/private.txt", "secret").OrThrow();
  Server().ServeFolder("/files/", folder + "/public");

  EXPECT_EQ(Fetch({kHost + "/files/a.png"}).Header("Content-Type"), "image/png");
  // The codes decode to "../", which leads from the served folder to private.txt above it. That
  // file exists, so the 404 is a refusal and not a missing file.
  EXPECT_EQ(Fetch({kHost + "/files/%2e%2e%2fprivate.txt"}).status, 404);
}

TEST_F(HttpClientTest, ASecondServerIsRefusedAPortThatIsTaken) {
  const std::string address = Server().Address();
  // The fixture's server still holds this port, the number after the colon in its address.
  EXPECT_FALSE(standins::LocalServer().Start(std::stoi(address.substr(address.find(':') + 1))));
}

}  // namespace
}  // namespace gb::platform
