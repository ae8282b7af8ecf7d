#include "app/serve.h"

#include <fmt/core.h>

#include <csignal>
#include <cstdio>

#include "standins/server/local_services.h"

namespace gb::app {

void Serve(const std::string& dataFolder, int port) {
  // Blocked before the server's threads exist, so that only the wait below receives them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  standins::CallLog calls;
  const auto services = *standins::LocalServices::Start(dataFolder, port, calls);
  fmt::print("Serving on {}\n", services->Server().Address());
  std::fflush(stdout);

  int received = 0;
  sigwait(&stopSignals, &received);
}

}  // namespace gb::app
