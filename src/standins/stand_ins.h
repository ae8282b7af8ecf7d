#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/result.h"
#include "standins/call_log.h"
#include "standins/switches.h"

namespace gb::standins {

class LocalServer;

struct StandInOptions {
  Switches switches;
  /// What the remote configuration serves.
  platform::SdkTexts remote;
  /// The HOST:PORT of a local server that runs elsewhere; when empty, one is embedded.
  std::string servicesAddress;
};

/// Stands in for everything outside the game, for as long as it lives: it provides every SDK and
/// points the HTTP client at the local server. The device and the world must outlive it.
class StandIns {
 public:
  static Result<std::unique_ptr<StandIns>> Install(StandInOptions options);
  /// Gives the last uploads a moment to arrive.
  ~StandIns();

  Result<> SetSwitch(std::string_view key, std::string_view value);
  /// Delivers a push message in the next frame.
  void Push(std::string json);
  CallLog& Calls();
  /// Null unless the server is embedded.
  LocalServer* Server();

 private:
  struct Parts;
  explicit StandIns(std::unique_ptr<Parts> parts);

  std::unique_ptr<Parts> parts_;
};

}  // namespace gb::standins
