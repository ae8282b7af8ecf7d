#include "stress/false_answers.h"

#include <fmt/format.h>

#include <mutex>

#include "base/text.h"
#include "harness/running_game.h"
#include "standins/server/local_services.h"
#include "stress/mutator.h"
#include "stress/online_play.h"

namespace gb::test {
namespace {

using standins::ServerRequest;
using standins::ServerResponse;

constexpr int kOddStatuses[] = {201, 204, 302, 404, 500};
/// One answer in so many is damaged. Where few are, a session gets further before it meets one.
constexpr int kRarities[] = {2, 4, 8};
constexpr int kSessionsOfAPlayer = 4;
constexpr const char* kUseSecondAdServer =
    R"({"CrossPromo":{"waterfallsSource":"Vorlen.CrossPromo.Ploxa.PloxaWaterfallSource"}})";
constexpr std::size_t kBytesInAnError = 400;

/// Passes requests on to the real endpoints, and damages some of their answers.
class LyingServer {
 public:
  explicit LyingServer(std::uint64_t seed) : mutator_(seed) {
    const auto answer = [this](const ServerRequest& request) { return Answer(request); };
    server_.Get("/*", answer);
    server_.Post("/*", answer);
    server_.Start().OrThrow();
  }

  std::string Address() const { return server_.Address(); }

  /// Damages one answer in `rarity` from now on.
  void BeginSession(int rarity) {
    const std::lock_guard lock(mutex_);
    rarity_ = rarity;
    sessionLies_.clear();
  }

  std::string SessionLies() const {
    const std::lock_guard lock(mutex_);
    return Join(sessionLies_, "\n");
  }

  /// Throws if the play never got as far as the game host, which it reaches last.
  void PrintTally() const {
    const std::lock_guard lock(mutex_);
    if (!liesByPath_.contains("/api/StartSession")) {
      throw std::runtime_error("no session logged in");
    }
    for (const auto& [path, count] : liesByPath_) {
      fmt::print("{:6} false answers to {}\n", count, path);
    }
  }

 private:
  ServerResponse Answer(const ServerRequest& request) {
    const std::lock_guard lock(mutex_);
    ServerResponse answer = services_->Server().Answer(request);
    calls_.Take();
    const bool isFile = request.path.starts_with("/promo/");
    int& lies = liesByPath_[isFile ? "/promo/" + answer.contentType : request.path];
    if (mutator_.Below(rarity_) != 0) {
      return answer;
    }
    if (mutator_.Below(10) == 0) {
      answer.status = mutator_.Pick(kOddStatuses);
    } else {
      answer.body = mutator_.DamageJson(answer.body);
    }
    sessionLies_.push_back(fmt::format("{}: {} {:?}", request.path, answer.status,
                                       answer.body.substr(0, kBytesInAnError)));
    ++lies;
    return answer;
  }

  TemporaryFolder data_;
  standins::CallLog calls_;
  std::unique_ptr<standins::LocalServices> services_ =
      *standins::LocalServices::Start(data_.Path(), 0, calls_);
  mutable std::mutex mutex_;
  Mutator mutator_;
  int rarity_ = 1;
  std::vector<std::string> sessionLies_;
  std::map<std::string, int> liesByPath_;
  /// Last, so that it stops before what its handlers use is destroyed.
  standins::LocalServer server_;
};

void ExpectPlayableSave(const std::string& dataFolder) {
  RunningGame game(dataFolder, {"--outside", "network=off"});
  game.Await("expect screen Game");
  game.Quit();
}

}  // namespace

void SurviveFalseAnswers(int sessions, std::uint64_t seed) {
  LyingServer server(seed);
  Mutator chance(seed);
  std::optional<TemporaryFolder> data;
  for (int session = 0; session < sessions; ++session) {
    // A new player has no cached creatives, and meets the account of the one before.
    if (session % kSessionsOfAPlayer == 0) {
      PrepareLateGameSave(data.emplace().Path());
    }
    try {
      server.BeginSession(chance.Pick(kRarities));
      // A patch is in force from the next start, so each ad server has every other session.
      const std::string patch = session % 2 == 0 ? kUseSecondAdServer : "{}";
      RunningGame game(data->Path(), {"--services", server.Address(), "--remote", "adsMinSession=0",
                                      "--remote", "CORE_CONFIG_DIFF=" + patch});
      UseEveryServer(game, chance);
      game.Quit();
      ExpectPlayableSave(data->Path());
    } catch (const std::exception& fault) {
      throw std::runtime_error(
          fmt::format("session {}: {}\nafter\n{}", session, fault.what(), server.SessionLies()));
    }
  }
  server.PrintTally();
}

}  // namespace gb::test
