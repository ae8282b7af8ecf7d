// Only in a thread-checking build: the checker is told to overlook some of what the HTTP library
// does, and must still see our own code when the library calls it.
#if defined(__SANITIZE_THREAD__)

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

#include "standins/server/local_server.h"

namespace gb::standins {
namespace {

int answered = 0;

void RaceInARequestHandler() {
  LocalServer server;
  server.Get("/count", [](const ServerRequest&) {
    ++answered;
    return ServerResponse{};
  });
  server.Start().OrThrow();
  std::thread asking([address = server.Address()] {
    httplib::Client client(fmt::format("http://{}", address));
    client.Get("/count");
  });
  // What the handler writes, read while it runs: nothing at all orders the two, not even the
  // answer's way back, which this thread never waits for.
  int seen = 0;
  for (int tries = 0; tries < 10'000 && seen == 0; ++tries) {
    seen = answered;
    usleep(1000);
  }
  asking.join();
  std::exit(seen == 1 ? 0 : 2);
}

TEST(ThreadCheckTest, SeesARaceInARequestHandler) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(RaceInARequestHandler(), testing::ExitedWithCode(66),
              "data race(.|\n)*RaceInARequestHandler");
}

}  // namespace
}  // namespace gb::standins

#endif
