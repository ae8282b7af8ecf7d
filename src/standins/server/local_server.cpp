/*
 * Runs an HTTP server on the loopback address that answers from a table of routes. The library's
 * GET and POST handlers match every path and lead to State::Answer, which picks the route;
 * LocalServer::Answer goes the same way without a connection. One mutex covers the table and the
 * running handler, so handlers run one at a time and must not add routes or call Answer
 * themselves, which would lock it twice. Start binds, begins to listen and waits until the server
 * runs, and the destructor stops it.
 */
#include "standins/server/local_server.h"

#include <httplib.h>

#include <algorithm>
#include <mutex>
#include <ranges>
#include <thread>
#include <vector>

#include "base/callback.h"
#include "base/diagnostics.h"
#include "base/files.h"
#include "base/text.h"

namespace gb::standins {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr size_t kThreadCount = 4;
// 16 shifted left by 20 bits is 16,777,216 bytes, or 16 MiB.
constexpr size_t kMaxBodyBytes = size_t{16} << 20;

struct Route {
  std::string method;
  std::string path;
  LocalServer::Handler handler;

  bool Matches(const ServerRequest& request) const {
    const std::string_view pattern = path;
    return request.method == method &&
           (pattern.ends_with('*') ? request.path.starts_with(pattern.substr(0, pattern.size() - 1))
                                   : request.path == pattern);
  }
};

ServerResponse NotFound() {
  return {.status = 404, .body = "Not found"};
}

// The ending is compared with its case, so a name in .PNG gets the general type at the end.
std::string ContentTypeOf(std::string_view name) {
  static constexpr std::pair<const char*, const char*> kTypes[] = {
      {".png", "image/png"},  {".jpg", "image/jpeg"}, {".gif", "image/gif"},
      {".mp4", "video/mp4"},  {".html", "text/html"}, {".json", "application/json"},
      {".txt", "text/plain"},
  };
  for (const auto& [extension, type] : kTypes) {
    if (name.ends_with(extension)) {
      return type;
    }
  }
  return "application/octet-stream";
}

ServerResponse FileIn(const std::string& folder, const std::string& name) {
  // A path with two dots in a row could lead out of the folder. The test is coarse, so a name such
  // as a..b.png is refused as well.
  if (Contains(name, "..") || name.find('\0') != std::string::npos) {
    return NotFound();
  }
  Result<std::string> bytes = ReadFile(folder + "/" + name);
  return bytes ? ServerResponse{200, ContentTypeOf(name), std::move(*bytes)} : NotFound();
}

ServerRequest Convert(const httplib::Request& request, std::string body) {
  // The library passes HEAD requests to its GET handler, and routes are added only for GET and
  // POST, so a HEAD is looked up as a GET.
  return {.method = request.method == "HEAD" ? "GET" : request.method,
          .path = request.path,
          .query = {request.params.begin(), request.params.end()},
          .headers = {request.headers.begin(), request.headers.end()},
          .body = std::move(body)};
}

void Write(const ServerResponse& answer, httplib::Response& response) {
  response.status = answer.status;
  for (const auto& [name, value] : answer.headers) {
    response.set_header(name, value);
  }
  if (!answer.rest) {
    response.set_content(answer.body, answer.contentType);
    return;
  }
  // The body goes out first, at offset 0, and then rest is called for piece after piece until an
  // empty one ends the answer. Both are copied, since the answer is gone when the library sends.
  // By then State::Answer has released the mutex, so rest runs without its protection.
  response.set_chunked_content_provider(
      answer.contentType,
      [first = answer.body, rest = answer.rest](size_t offset, httplib::DataSink& sink) {
        const std::string piece = offset == 0 && !first.empty() ? first : rest();
        if (piece.empty()) {
          sink.done();
          return true;
        }
        return sink.write(piece.data(), piece.size());
      });
}

}  // namespace

FormFields ServerRequest::Form() const {
  httplib::Params fields;
  // Belongs to the library's internal namespace, so an update of the library may change or move
  // it.
  httplib::detail::parse_query_text(body, fields);
  return {fields.begin(), fields.end()};
}

struct LocalServer::State {
  httplib::Server http;
  std::thread listener;
  socket_t listeningSocket = INVALID_SOCKET;
  int port = 0;
  std::mutex mutex;
  std::vector<Route> routes;

  void Add(Route route) {
    const std::lock_guard lock(mutex);
    routes.push_back(std::move(route));
  }

  ServerResponse Answer(const ServerRequest& request) {
    const std::lock_guard lock(mutex);
    // Searched from the back, so the route added last wins over earlier ones that match the same
    // request.
    const auto route = std::find_if(routes.rbegin(), routes.rend(),
                                    [&](const Route& each) { return each.Matches(request); });
    try {
      return route == routes.rend() ? NotFound() : route->handler(request);
    } catch (const std::exception& exception) {
      LogError("The local server failed to answer {}: {}", request.path, exception.what());
      return {.status = 500};
    }
  }

  // The body is read here because the library refuses forms of more than a few kilobytes.
  ServerResponse AnswerPost(const httplib::Request& request, const httplib::ContentReader& read) {
    if (request.is_multipart_form_data()) {
      return {.status = 415};
    }
    std::string body;
    // Returning false stops the reading and leads to status 400. A body of exactly kMaxBodyBytes
    // still passes, one byte more does not.
    const bool complete = read([&body](const char* data, size_t length) {
      body.append(data, length);
      return body.size() <= kMaxBodyBytes;
    });
    return complete ? Answer(Convert(request, std::move(body))) : ServerResponse{.status = 400};
  }
};

LocalServer::LocalServer() : state_(std::make_unique<State>()) {
  State& state = *state_;
  state.http.new_task_queue = [] { return new httplib::ThreadPool(kThreadCount); };
  // A connection kept open would hold its thread, and with it the server's stop.
  state.http.set_keep_alive_max_count(1);
  state.http.set_tcp_nodelay(true);
  // The library's default would let a second server share the port without a word.
  state.http.set_socket_options([&state](socket_t socket) {
    // The library calls this while it binds, which is before Start needs the socket for its own
    // listen call.
    state.listeningSocket = socket;
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
  });
  // Matches every path, because the choice among the routes is made in State::Answer, where routes
  // can still be added after the start.
  state.http.Get(".*", [&state](const httplib::Request& request, httplib::Response& response) {
    Write(state.Answer(Convert(request, {})), response);
  });
  state.http.Post(".*", [&state](const httplib::Request& request, httplib::Response& response,
                                 const httplib::ContentReader& read) {
    Write(state.AnswerPost(request, read), response);
  });
}

LocalServer::~LocalServer() {
  // Without a successful Start there is no thread to stop. The stop must come before the join,
  // which would otherwise wait for a loop that does not end.
  if (state_->listener.joinable()) {
    state_->http.stop();
    state_->listener.join();
  }
}

void LocalServer::Get(std::string path, Handler handler) {
  state_->Add({"GET", std::move(path), std::move(handler)});
}

void LocalServer::Post(std::string path, Handler handler) {
  state_->Add({"POST", std::move(path), std::move(handler)});
}

void LocalServer::ServeFolder(const std::string& pathPrefix, std::string folder,
                              std::function<void(const std::string& name)> requested) {
  Get(pathPrefix + "*",
      [skip = pathPrefix.size(), folder, requested](const ServerRequest& request) {
        // With the prefix /promo/, the path /promo/a.png gives the name a.png. The callback hears
        // of each request, also of those that end in 404.
        const std::string name = request.path.substr(skip);
        CallIfSet(requested, name);
        return FileIn(folder, name);
      });
}

ServerResponse LocalServer::Answer(const ServerRequest& request) {
  return state_->Answer(request);
}

// Port 0 lets the system choose a free one, and -1 marks a failed binding. After a success this
// must not be called again, because assigning to a thread that is still joinable ends the program.
Result<> LocalServer::Start(int port) {
  httplib::Server& http = state_->http;
  state_->port = port == 0 ? http.bind_to_any_port(kLoopback)
                           : (http.bind_to_port(kLoopback, port) ? port : -1);
  if (state_->port < 0) {
    return Error{fmt::format("The local server cannot listen on {}:{}.", kLoopback, port)};
  }
  // The library queues only five connections, and a sixth would be kept waiting for a second.
  listen(state_->listeningSocket, SOMAXCONN);
  state_->listener = std::thread([&http] { http.listen_after_bind(); });
  // A stop that came before the listening began would be lost.
  while (!http.is_running()) {
    std::this_thread::yield();
  }
  return {};
}

// Names the real port only after Start has succeeded; before that the port is 0.
std::string LocalServer::Address() const {
  return fmt::format("{}:{}", kLoopback, state_->port);
}

}  // namespace gb::standins
