#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/result.h"
#include "platform/http/http_message.h"

namespace gb::standins {

using FormFields = std::map<std::string, std::string, std::less<>>;

struct ServerRequest {
  std::string method;
  /// Decoded, and without the query.
  std::string path;
  FormFields query;
  platform::HttpHeaders headers;
  /// Already unpacked, if it was sent compressed.
  std::string body;

  /// The body read as a form.
  FormFields Form() const;
};

struct ServerResponse {
  int status = 200;
  std::string contentType = "text/plain";
  std::string body;
  platform::HttpHeaders headers;
  /// Where set, the body goes on after `body` with what this gives, piece by piece, in chunks,
  /// until it gives nothing or the client goes away. Called on the server's threads, but for one
  /// answer by one thread at a time.
  std::function<std::string()> rest;

  static ServerResponse Json(std::string json, int status = 200) {
    return {status, "application/json", std::move(json)};
  }
  static ServerResponse Redirect(std::string location) {
    return {.status = 302, .headers = {{"Location", std::move(location)}}};
  }
};

/// A small HTTP server on the loopback interface.
///
/// Handlers run on the server's threads, but one at a time, so what only they touch needs no lock.
/// They must keep away from the world and the key-value store. One that throws answers 500.
class LocalServer {
 public:
  using Handler = std::function<ServerResponse(const ServerRequest&)>;

  LocalServer();
  /// Stops, after the requests that are being answered.
  ~LocalServer();

  /// A path that ends in '*' takes everything that begins so. Of the routes that match, the one
  /// added last answers. Routes may be added while the server runs, though not by a handler.
  void Get(std::string path, Handler handler);
  void Post(std::string path, Handler handler);
  /// Serves the files under `folder` at `pathPrefix` + their name; the prefix ends in '/'.
  /// `requested`, if given, hears of each name that is asked for.
  void ServeFolder(const std::string& pathPrefix, std::string folder,
                   std::function<void(const std::string& name)> requested = {});

  /// What a client would be answered. For any thread, but not for a handler of this server.
  ServerResponse Answer(const ServerRequest& request);

  /// Listens on that port, or on any free one for 0.
  Result<> Start(int port = 0);
  /// "127.0.0.1:PORT", once started.
  std::string Address() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace gb::standins
