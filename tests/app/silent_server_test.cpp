#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "harness/running_game.h"
#include "support/temporary_folder.h"

namespace gb::test {
namespace {

/// A loopback port that takes connections and never answers.
class SilentServer {
 public:
  SilentServer() : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(socket_, generic, size) != 0 || listen(socket_, SOMAXCONN) != 0 ||
        getsockname(socket_, generic, &size) != 0) {
      throw std::runtime_error("No port is free.");
    }
    port_ = ntohs(address.sin_port);
  }
  SilentServer(const SilentServer&) = delete;
  SilentServer& operator=(const SilentServer&) = delete;
  ~SilentServer() { close(socket_); }

  std::string Address() const { return "127.0.0.1:" + std::to_string(port_); }

 private:
  int socket_;
  int port_ = 0;
};

// The impression collector's request has no time-out, so a quit that waited for it would never end.
TEST(SilentServer, HoldsUpNeitherPlayNorQuitting) {
  const SilentServer server;
  const TemporaryFolder folder;
  PrepareLateGameSave(folder.Path());
  RunningGame game(folder.Path(), {"--services", server.Address(), "--remote", "adsMinSession=0"});
  game.AwaitGameScreen();
  game.Await("tap adBanner");

  const nlohmann::json gold = game.Do("state")["gold"];
  game.Do("show LevelUp");
  game.Await("tap buttonClaim");
  game.Do("wait 3");
  EXPECT_GT(game.Do("state")["gold"], gold);
  game.Quit();
}

}  // namespace
}  // namespace gb::test
