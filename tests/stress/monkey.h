#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/random.h"
#include "harness/running_game.h"

namespace gb::test {

/// Plays at random, and throws when the game crashes, hangs, shows a negative balance, or cannot
/// be brought back to its game screen. When the game quits in good order, it starts it again.
class Monkey {
 public:
  /// Begins with a save that has money and all features open when `rich`, and else with none.
  Monkey(std::uint64_t seed, bool rich, std::vector<std::string> options = {});

  /// Plays for that much game time, then quits. An error ends with the last commands.
  void Play(double seconds);
  /// What all its games have logged.
  const std::string& Log() const { return log_; }

 private:
  void Launch();
  void PlayUntil(double seconds);
  void Act();
  void Disturb();
  void TapSomething();
  void CheckBalances();
  void ReturnToGameScreen();
  std::string Position();
  void Send(const std::string& command);

  RandomGenerator random_;
  std::vector<std::string> options_;
  TemporaryFolder data_;
  std::optional<RunningGame> game_;
  std::vector<std::string> history_;
  std::string log_;
  double played_ = 0;
};

}  // namespace gb::test
