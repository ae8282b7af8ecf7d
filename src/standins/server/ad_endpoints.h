#pragma once

#include "standins/call_log.h"
#include "standins/server/local_server.h"

namespace gb::standins {

/// The impression collector, whose records go to the call log, and the connectivity probe.
void AddAdEndpoints(LocalServer& server, CallLog& calls);

}  // namespace gb::standins
