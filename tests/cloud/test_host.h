#pragma once

#include <mutex>
#include <optional>

#include "standins/game_host/game_host.h"

namespace gb::test {

/// The game host behind a server, with a record of its traffic and a way to make it misbehave.
class TestHost {
 public:
  using Response = standins::ServerResponse;
  /// Gets the endpoint's name and a way to run it properly, and gives the answer.
  using Fault = std::function<Response(const std::string& endpoint, std::function<Response()> run)>;
  /// Gets the request and a way to have the host answer any request in the same session.
  using Answer = std::function<Response(const standins::ServerRequest&)>;
  using RequestFault = std::function<Response(const standins::ServerRequest&, const Answer&)>;

  TestHost(standins::LocalServer& server, std::string databasePath)
      : state_(std::make_shared<State>()), databasePath_(std::move(databasePath)) {
    Restart();
    server.Post("/api/*", [state = state_](const standins::ServerRequest& request) {
      if (!request.Form().contains("auth")) {
        return Response{.status = 404};  // The ad server shares the path.
      }
      const std::lock_guard lock(state->mutex);
      state->requests.push_back(request);
      const Answer answer = [&](const auto& asked) { return state->host->Answer(asked); };
      return state->fault ? state->fault(request, answer) : answer(request);
    });
  }

  /// Ends all sessions; the data stays.
  void Restart(bool verifyAccessTokens = false) {
    auto settings = *standins::GameHostSettings::FromShippedConfiguration();
    settings.verifyAccessTokens = verifyAccessTokens;
    const std::lock_guard lock(state_->mutex);
    state_->host.emplace(databasePath_, settings);
  }

  void SetFault(Fault fault) {
    if (!fault) {
      return SetRequestFault(nullptr);
    }
    SetRequestFault([fault](const standins::ServerRequest& request, const Answer& answer) {
      return fault(EndpointOf(request), [&] { return answer(request); });
    });
  }
  void SetRequestFault(RequestFault fault) {
    const std::lock_guard lock(state_->mutex);
    state_->fault = std::move(fault);
  }
  /// Gives this answer in place of that endpoint's, or of every endpoint's.
  void AnswerWith(Response response, std::string only = {}) {
    SetFault([=](const std::string& endpoint, const auto& run) {
      return only.empty() || only == endpoint ? response : run();
    });
  }
  void Heal() { SetFault(nullptr); }

  std::vector<standins::ServerRequest> TakeRequests() {
    const std::lock_guard lock(state_->mutex);
    return std::exchange(state_->requests, {});
  }
  std::vector<std::string> TakeEndpoints() {
    std::vector<std::string> endpoints;
    for (const standins::ServerRequest& request : TakeRequests()) {
      endpoints.push_back(EndpointOf(request));
    }
    return endpoints;
  }

 private:
  struct State {
    std::mutex mutex;
    std::optional<standins::GameHost> host;
    RequestFault fault;
    std::vector<standins::ServerRequest> requests;
  };

  static std::string EndpointOf(const standins::ServerRequest& request) {
    return request.path.substr(request.path.rfind('/') + 1);
  }

  std::shared_ptr<State> state_;
  std::string databasePath_;
};

}  // namespace gb::test
