#pragma once

#include <memory>
#include <string>

#include "base/result.h"
#include "standins/call_log.h"
#include "standins/server/local_server.h"

namespace gb::standins {

/// The local server with the endpoints of all the game's servers. It needs no world and no device,
/// so it can also run alone.
class LocalServices {
 public:
  /// The endpoints keep their data under `dataFolder`. Port 0 is any free one.
  static Result<std::unique_ptr<LocalServices>> Start(const std::string& dataFolder, int port,
                                                      CallLog& calls);

  LocalServer& Server() { return server_; }

 private:
  LocalServer server_;
};

}  // namespace gb::standins
