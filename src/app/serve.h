#pragma once

#include <string>

namespace gb::app {

/// Runs only the local server, until SIGINT or SIGTERM. Once it listens, it prints its address on
/// standard output; port 0 picks a free one. Throws if it cannot listen.
void Serve(const std::string& dataFolder, int port);

}  // namespace gb::app
