// Only in a thread-checking build: the checker is told to overlook some of what the HTTP library
// does, and must still see our own code when the library calls it.
#if defined(__SANITIZE_THREAD__)

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdlib>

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
  const auto address = server.Address();
  httplib::Client client(fmt::format("http://{}", address));
  client.Get("/count");
  // What a handler wrote, read with no lock: a socket orders nothing for the checker.
  std::exit(answered == 1 ? 0 : 2);
}

TEST(ThreadCheckTest, SeesARaceInARequestHandler) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(RaceInARequestHandler(), testing::ExitedWithCode(66),
              "data race(.|\n)*RaceInARequestHandler");
}

}  // namespace
}  // namespace gb::standins

#endif
