/*
 * Drives the real game with random commands, all drawn from one generator. Play launches the game
 * and lets PlayUntil act in batches, with checks between them, until enough game time has passed;
 * a game that goes away in the meantime is launched again on the same data folder, so its save
 * carries over. Acts go out through Send, which keeps the history that a failure's message ends
 * with, while the checks question the game directly and leave no trace there.
 */
#include "stress/monkey.h"

#include <fmt/core.h>

#include <array>

#include "base/text.h"

namespace gb::test {
namespace {

constexpr const char* kFeed = "drag 0.5 0.33 0.5 0.69 0.5";
// With the next constant this makes a return to the game screen due after every 80 acts.
constexpr int kActsBetweenChecks = 10;
constexpr int kChecksBetweenReturns = 8;
// Each try is followed by a wait of 0.6, so the search gives up after 240 seconds of waiting.
constexpr int kTriesToReturn = 400;
constexpr std::size_t kCommandsInAnError = 60;

// A field missing from the state reads as empty, which counts as not at rest.
bool IsAtRestOnGameScreen(const nlohmann::json& state) {
  return state.value("screen", "") == "Game" && state.value("view", "") == "Screen";
}

}  // namespace

Monkey::Monkey(std::uint64_t seed, bool rich, std::vector<std::string> options)
    : random_(seed), options_(std::move(options)) {
  if (rich) {
    PrepareLateGameSave(data_.Path());
  }
}

void Monkey::Play(double seconds) {
  try {
    while (played_ < seconds) {
      Launch();
      try {
        PlayUntil(seconds);
      } catch (const GameGone&) {
        // The back key quits; whether it was that, the exit status tells.
      }
      game_->Quit();
      // Must come before the next Launch, which destroys this game and its log with it.
      log_ += game_->Log();
    }
  } catch (const std::exception& fault) {
    // Keeps the newest commands only: of 75 the first 15 go, while of 20 the minimum is 20 and
    // nothing is erased.
    history_.erase(history_.begin(), history_.end() - static_cast<std::ptrdiff_t>(std::min(
                                                          history_.size(), kCommandsInAnError)));
    throw std::runtime_error(
        fmt::format("after {:.0f} s: {}\n{}", played_, fault.what(), Join(history_, "; ")));
  }
}

void Monkey::Launch() {
  auto options = options_;
  // The game's own seed comes from the monkey's generator, so each launch plays differently, yet
  // follows from the monkey's seed.
  options.insert(options.end(), {"--seed", std::to_string(random_.Range(0, 1'000'000))});
  history_.emplace_back("(launch)");
  game_.reset();
  game_.emplace(data_.Path(), options);
  // Also counts a launch that gets nowhere, so that the play ends.
  played_ += 1;
}

void Monkey::PlayUntil(double seconds) {
  for (int checks = 1; played_ < seconds; ++checks) {
    for (int i = 0; i < kActsBetweenChecks; ++i) {
      Act();
    }
    CheckBalances();
    if (checks % kChecksBetweenReturns == 0) {
      ReturnToGameScreen();
    }
    // Time is counted in frames at 60 to the second, not by the wall clock: 90 frames add 1.5
    // seconds.
    played_ += game_->Do("stats")["frames"].get<double>() / 60;
  }
  // Time may run out between two regular returns, so the last stretch of play is put to the same
  // test.
  ReturnToGameScreen();
}

void Monkey::Act() {
  // The limits below are cumulative, so the width of each step is its weight: 36 up to 44 taps
  // anywhere, and a roll of 58 drags. Changing one limit also changes the share of the next
  // branch.
  const int roll = random_.Range(0, 100);
  if (roll < 36) {
    TapSomething();
  } else if (roll < 44) {
    Send("tap " + Position());
  } else if (roll < 56) {
    Send(kFeed);
  } else if (roll < 62) {
    Send(fmt::format("drag {} {} {:.2f}", Position(), Position(), random_.Range(0.0f, 0.5f)));
  } else if (roll < 66) {
    Send("key back");
  } else if (roll < 72) {
    Disturb();
  } else {
    Send(fmt::format("wait {:.2f}", random_.Range(0.0f, roll < 90 ? 0.6f : 7.0f)));
  }
}

void Monkey::Disturb() {
  // Repeated entries are weights: the network is switched on twice as often as off, and ads fill
  // twice as often as they fail.
  constexpr std::array kSwitches = {"network on", "network on", "network off", "ads fill",
                                    "ads fill",   "ads empty",  "ads fail"};
  constexpr std::array kJumps = {30, 700, 4000, 90'000, 400'000, -30, -4000, -400'000};
  const auto pick = [this](const auto& list) { return list[random_.Next() % list.size()]; };
  switch (random_.Range(0, 6)) {
    case 0:
      Send(fmt::format("clock {}", pick(kJumps)));
      break;
    case 1:
      // The clock jumps while the game is paused here, and in the case above while it runs.
      Send("pause");
      Send(fmt::format("clock {}", pick(kJumps)));
      Send("resume");
      break;
    case 2:
      Send("type Ab<c>9é");
      break;
    case 3:
      Send("press " + Position());
      Send("wait 1.2");
      Send("release");
      break;
    default:
      Send(fmt::format("outside {}", pick(kSwitches)));
  }
}

void Monkey::TapSomething() {
  std::vector<std::string> paths;
  const auto answer = game_->Do("ui");
  for (const auto& node : answer["nodes"]) {
    if (node["tappable"] == true) {
      paths.push_back(node["path"]);
    }
  }
  if (!paths.empty()) {
    Send("tap " + paths[random_.Next() % paths.size()]);
  }
}

void Monkey::CheckBalances() {
  const auto state = game_->Do("state");
  for (const char* currency : {"gold", "crystals", "keys"}) {
    // A currency that the state leaves out, or gives as something other than a number, is passed
    // over.
    if (state.contains(currency) && state[currency].is_number() && state[currency] < 0) {
      throw std::runtime_error("a negative balance: " + state.dump());
    }
  }
}

void Monkey::ReturnToGameScreen() {
  for (int tries = 0; !IsAtRestOnGameScreen(game_->Do("state")); ++tries) {
    if (tries == kTriesToReturn) {
      throw std::runtime_error(fmt::format("the game screen is out of reach: {}\n{}",
                                           game_->Do("state").dump(), game_->Do("ui").dump()));
    }
    // The back key may quit the game instead; GameGone then leaves through Play, which launches
    // anew if time remains.
    if (tries % 2 == 0) {
      Send("key back");
    } else {
      TapSomething();
    }
    Send("wait 0.6");
  }
}

std::string Monkey::Position() {
  // Drawn in a statement of its own because C++ leaves the order of evaluating arguments open;
  // with both draws in the call, x and y could swap between compilers.
  const float x = random_.Value();
  return fmt::format("{:.3f} {:.3f}", x, random_.Value());
}

void Monkey::Send(const std::string& command) {
  // Recorded before it is sent, so that a command which brings the game down stands last in the
  // error.
  history_.push_back(command);
  game_->Ask(command);
}

}  // namespace gb::test
