#pragma once

#include <memory>
#include <string>

#include "base/result.h"
#include "standins/call_log.h"
#include "standins/server/local_server.h"

namespace gb::standins {

struct GameHostSettings {
  /// What is hashed to sign a request: {0} stands for the key, {1} for the request's "r".
  std::string authenticationStringFormat;
  std::string authenticationSecretKey;
  /// Whether changing a data point takes an access token.
  bool verifyAccessTokens = false;

  /// The settings that the game's own configuration shares with its host.
  static Result<GameHostSettings> FromShippedConfiguration();
};

/// Stands in for the server that keeps the players' data. Data points and aliases are on disk
/// before a request is answered; sessions and access tokens end with the host.
class GameHost {
 public:
  /// The file is opened, or created, by the first request that needs it.
  GameHost(std::string databasePath, GameHostSettings settings);

  /// Has the server answer "/api/<endpoint>", and log the endpoints' names. The routes keep the
  /// host's state alive.
  void AddRoutes(LocalServer& server, CallLog& calls) const;
  /// Not for two threads at a time.
  ServerResponse Answer(const ServerRequest& request) const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace gb::standins
