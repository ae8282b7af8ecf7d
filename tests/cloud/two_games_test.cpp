/*
 * Runs whole copies of the game as separate processes and plays cloud saving through the screen:
 * logging in, answering popups and reading the gold. Player owns one copy's data folder and can
 * start the game on it repeatedly, so progress carries over between runs. TwoGamesTest lets two
 * players share a server process, with the phone linked first so that the tablet's login finds
 * progress. TroubledHostTest runs the server inside the test instead, because faults can then be
 * injected through TestHost.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <thread>

#include "base/text.h"
#include "cloud/test_host.h"
#include "harness/running_game.h"

namespace gb::test {
namespace {

using standins::ServerResponse;
using Options = std::vector<std::string>;

// The amounts differ widely, so the gold alone tells whose progress a game ended up with.
constexpr int kPhoneGold = 700;
constexpr int kTabletGold = 40;

/// One player's copy of the real game, which can be started again and again on its data.
class Player {
 public:
  // The gold is written after the late-game save, into the same folder. It is stored as quoted
  // text, so 700 becomes "700" with its quotes.
  Player(std::string servicesAddress, int gold) : servicesAddress_(std::move(servicesAddress)) {
    PrepareLateGameSave(folder_.Path());
    PrepareSave(folder_.Path(), "_game_gold_new", fmt::format("\"{}\"", gold));
  }

  // The previous run has to end first, since both would use the same folder.
  void Start(Options options = {}) {
    Quit();
    options.insert(options.end(), {"--services", servicesAddress_, "--verbose"});
    game_.emplace(folder_.Path(), options);
    game_->AwaitGameScreen();
  }

  // The log is read after the game has quit, so that it includes the shutdown, and before reset
  // destroys it. Without a running game nothing happens.
  void Quit() {
    if (game_) {
      game_->Quit();
      log_ += game_->Log();
      game_.reset();
    }
  }

  // A game must be running, as it must for the other methods that ask the game something.
  RunningGame* operator->() { return &*game_; }
  /// Of all the runs that have ended.
  const std::string& Log() const { return log_; }
  int Gold() { return game_->Do("state")["gold"]; }
  // Counts the current run only. Each mark becomes one character because Split takes a single one;
  // two marks give three pieces, hence the minus one.
  int Reloads() {
    return static_cast<int>(Split(ReplaceAll(game_->Log(), kReloadMark, "\a"), '\a').size()) - 1;
  }

  /// The title of the cloud save's popup, or nothing.
  std::string Prompt() {
    // The loop's own variable keeps the nodes alive while they are walked.
    for (const auto nodes = game_->Do("ui")["nodes"]; const auto& node : nodes) {
      if (Contains(node["path"].get<std::string>(), "popupInfo/") && node["name"] == "textTitle") {
        return node["text"];
      }
    }
    return {};
  }

  void Answer(const std::string& title, const std::string& button) {
    // Polls up to 100 times with waits of 0.2, so about 20 in all, then gives the popup time to
    // settle. A failed assertion leaves only this method; the test itself goes on.
    for (int tries = 0; tries < 100 && Prompt().empty(); ++tries) {
      game_->Do("wait 0.2");
    }
    game_->Do("wait 0.5");
    ASSERT_EQ(Prompt(), title);
    game_->Do("tap " + button);
    game_->Do("wait 0.3");
  }

  void AwaitReload() {
    // The old game screen is still up when this is called, so waiting for it alone could return
    // before the reload. Seeing the intro first rules that out.
    game_->Await("expect screen Intro");
    game_->AwaitGameScreen();
  }

  void TapLoginButton() {
    game_->Do("show Settings");
    game_->Do("wait 1");
    game_->Await("tap buttonLogInFacebook");
  }

  void LogIn() {
    TapLoginButton();
    game_->Await("tap loginConfirm");
    game_->Do("wait 1");
  }

  /// Earns gold through a push message, which saves it.
  void Earn(int gold) {
    game_->Do(fmt::format(R"(push {{"data": {{"tessaro.GOLD": "{}"}}}})", gold));
    game_->Do("wait 0.5");
  }

 private:
  static constexpr const char* kReloadMark = "MERIDOX: Deinitialize";

  TemporaryFolder folder_;
  std::string servicesAddress_;
  std::optional<RunningGame> game_;
  std::string log_;
};

constexpr const char* kProgressFound = "Saved game found";

/// Two real games and a third process that serves. The phone has linked its progress.
class TwoGamesTest : public testing::Test {
 protected:
  void SetUp() override {
    // The order decides who is asked: the phone logs in to an account without progress and gets no
    // popup, then the tablet finds the phone's.
    phone.Start();
    phone.LogIn();
    ASSERT_EQ(phone.Prompt(), "");
    phone.Quit();
    tablet.Start();
    tablet.LogIn();
  }

  void TabletTakesTheAccountsProgress() {
    tablet.Answer(kProgressFound, "buttonOk");
    tablet.AwaitReload();
  }

  TemporaryFolder serverFolder;
  // The members depend on their order. The server needs its folder, its first line of output ends
  // with the address, and both players are built with that address.
  Process server{{"--serve", "0", "--data-dir", serverFolder.Path()}};
  std::string address = Split(server.ReadLine().value(), ' ').back();
  Player phone{address, kPhoneGold};
  Player tablet{address, kTabletGold};
};

TEST_F(TwoGamesTest, TheSecondTakesTheProgressAndASaveDuringItsReloadChangesNothing) {
  tablet->Do("wait 1");
  ASSERT_EQ(tablet.Prompt(), kProgressFound);
  tablet->Do("tap buttonOk");
  // The pauses and resumes fall in the time around the reload, when the old state with 40 gold
  // could still be written over the 700 just taken.
  for (int frame = 0; frame < 40; ++frame) {
    tablet->Do("pause");
    tablet->Do("resume");
    tablet->Do("wait 0.02");
  }
  tablet.AwaitReload();
  EXPECT_EQ(tablet.Gold(), kPhoneGold);
  EXPECT_EQ(tablet.Reloads(), 1);
  tablet.Start();
  EXPECT_EQ(tablet.Gold(), kPhoneGold);
  EXPECT_EQ(tablet.Prompt(), "");
}

TEST_F(TwoGamesTest, TheSecondKeepsItsOwnAfterThinkingTwice) {
  tablet.Answer(kProgressFound, "buttonCancel");
  // Cancelling the confirmation leads back to the first question, so nothing is decided until the
  // second confirmation.
  tablet.Answer("Keep this game?", "buttonCancel");
  tablet.Answer(kProgressFound, "buttonCancel");
  tablet.Answer("Keep this game?", "buttonOk");
  tablet->Do("wait 2");
  EXPECT_EQ(tablet.Gold(), kTabletGold);
  EXPECT_EQ(tablet.Reloads(), 0);
  tablet.Quit();

  // A new player with 1 gold shows what the account holds now: the tablet's 40 in place of the
  // phone's 700.
  Player third(address, 1);
  third.Start();
  third.LogIn();
  third.Answer(kProgressFound, "buttonOk");
  third.AwaitReload();
  EXPECT_EQ(third.Gold(), kTabletGold);
}

TEST_F(TwoGamesTest, OfflineProgressGoesUpUnaskedAndProgressOnBothSidesAsks) {
  TabletTakesTheAccountsProgress();
  tablet.Start({"--outside", "network=off"});
  tablet->Do("wait 1");
  tablet->Do("drag 0.5 0.33 0.5 0.69 0.5");
  tablet->Do("wait 15");
  const int gold = tablet.Gold();
  // Without new gold offline, the check on the phone below could not tell an upload from none.
  ASSERT_GT(gold, kPhoneGold);
  tablet.Start();
  tablet->Do("wait 1");
  // The account has not changed meanwhile, so the tablet's progress goes up without a question.
  // The phone is asked, because the account has moved on without it.
  EXPECT_EQ(tablet.Prompt(), "");
  tablet.Quit();

  phone.Start();
  phone.Answer(kProgressFound, "buttonOk");
  phone.AwaitReload();
  EXPECT_EQ(phone.Gold(), gold);
}

TEST_F(TwoGamesTest, AChoiceThatCannotBeCarriedOutIsOfferedAgain) {
  // The network goes off before the choice is confirmed, so linking fails. Closing the notice must
  // bring the question back, and the same choice then succeeds.
  tablet->Do("outside network off");
  tablet.Answer(kProgressFound, "buttonCancel");
  tablet.Answer("Keep this game?", "buttonOk");
  tablet->Do("outside network on");
  tablet.Answer("Linking failed", "buttonOk");
  tablet.Answer(kProgressFound, "buttonCancel");
  tablet.Answer("Keep this game?", "buttonOk");
  // The notice about the connection has let go of the screen.
  tablet->Await("tap buttonBack", 6);
  EXPECT_EQ(tablet.Gold(), kTabletGold);
}

TEST_F(TwoGamesTest, LoggingOutUnlinksWhenThatIsEnabled) {
  tablet.Quit();
  phone.Start({"--remote", "EnabledClearAliasing=true"});
  phone.TapLoginButton();
  phone.Answer("Unlink progress?", "buttonOk");
  phone.Answer("Progress unlinked", "buttonOk");

  Player third(address, 1);
  third.Start();
  // A login without a popup shows that the account no longer leads to the phone's progress.
  third.LogIn();
  EXPECT_EQ(third.Prompt(), "");
}

/// One real game against a host that the test can make misbehave.
class TroubledHostTest : public testing::Test {
 protected:
  void SetUp() override {
    // The server has to run before the player is made, because the player is given its address.
    server.Start().OrThrow();
    player.emplace(server.Address(), kPhoneGold);
    player->Start();
    player->Earn(1);
    ASSERT_THAT(host.TakeEndpoints(), testing::IsEmpty()) << "no traffic until a login";
    player->LogIn();
  }

  TemporaryFolder folder;
  standins::LocalServer server;
  TestHost host{server, folder / "host.db"};
  std::optional<Player> player;
};

TEST_F(TroubledHostTest, TheGameGoesOnAndLosesNoGold) {
  // The host refuses, answers with nonsense, or answers correctly but 300 milliseconds late.
  const TestHost::Fault faults[] = {
      [](const auto&, const auto&) { return ServerResponse{500}; },
      [](const auto&, const auto&) { return ServerResponse::Json("}{ garbage"); },
      [](const auto&, const auto& run) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return run();
      },
  };
  for (const TestHost::Fault& fault : faults) {
    const int before = player->Gold();
    host.SetFault(fault);
    player->Earn(10);
    player->Earn(10);
    (*player)->Do("wait 8");
    // Gold counts on the device whether or not the host took it: two earnings of 10 give 20 more
    // in each pass, with no popup.
    EXPECT_EQ(player->Gold(), before + 20);
    EXPECT_EQ(player->Prompt(), "");
    host.Heal();
    player->Earn(1);
  }
  const int gold = player->Gold();
  // Has to be read before the next start, since Reloads covers the current run alone.
  EXPECT_EQ(player->Reloads(), 0);
  player->Start();
  EXPECT_EQ(player->Gold(), gold);
  EXPECT_EQ(player->Prompt(), "");
}

TEST_F(TroubledHostTest, ALinkedGameThatCannotReachItsHostPlaysOnAndStaysLinked) {
  const auto hostIsDown = [](const auto&, const auto&) { return ServerResponse{503}; };
  // The first pass cuts the game's network while the host is well; the second leaves the network
  // on and has the host answer 503.
  for (const Options& unreachable : {Options{"--outside", "network=off"}, Options{}}) {
    host.SetFault(unreachable.empty() ? TestHost::Fault(hostIsDown) : nullptr);
    player->Start(unreachable);
    const int before = player->Gold();
    (*player)->Do("wait 12");
    EXPECT_EQ(player->Prompt(), "");
    (*player)->Do("drag 0.5 0.33 0.5 0.69 0.5");
    (*player)->Do("wait 15");
    EXPECT_GT(player->Gold(), before);
  }
  host.Heal();
  host.TakeRequests();
  player->Start();
  (*player)->Do("wait 3");
  EXPECT_EQ(player->Prompt(), "");
  EXPECT_THAT((*player)->Do("get saveToServer_1")["value"].get<std::string>(),
              testing::HasSubstr(R"("storedValue":true)"));
  // The remembered link is enough for a normal start, so the game does not ask for the account's
  // data points again.
  EXPECT_THAT(host.TakeEndpoints(), testing::Not(testing::Contains("GetDatapointsInfo")));

  // A download that shows the link gone is what links again.
  host.SetFault([](const std::string& endpoint, const auto& run) {
    ServerResponse answer = run();
    if (endpoint == "GetDatapoint") {
      nlohmann::json body = nlohmann::json::parse(answer.body);
      body["Data"]["Aliases"] = nlohmann::json::array();
      answer.body = body.dump();
    }
    return answer;
  });
  player->Start();
  (*player)->Do("wait 3");
  EXPECT_THAT(host.TakeEndpoints(), testing::Contains("GetDatapointsInfo"));
}

TEST_F(TroubledHostTest, EachExpiredSessionCostsOneReloadAndNoSessionIdIsLogged) {
  constexpr int kReloads = 20;
  const int before = player->Gold();
  for (int reload = 0; reload < kReloads; ++reload) {
    host.Restart();
    // Both earnings meet the ended session, yet they must lead to one popup and one reload, and
    // neither may be lost. Twenty rounds therefore add 40 gold.
    player->Earn(1);
    player->Earn(1);
    player->Answer("Session expired", "buttonOk");
    player->AwaitReload();
    ASSERT_EQ(player->Prompt(), "");
  }
  EXPECT_EQ(player->Reloads(), kReloads);
  EXPECT_EQ(player->Gold(), before + 2 * kReloads);

  // Log holds only runs that have ended, so the game must quit before it is searched.
  player->Quit();
  for (const standins::ServerRequest& request : host.TakeRequests()) {
    const standins::FormFields form = request.Form();
    // The field is looked up only if the form has it, because `at` throws for a missing key.
    EXPECT_FALSE(form.contains("sessid") && Contains(player->Log(), form.at("sessid")));
  }
}

}  // namespace
}  // namespace gb::test
