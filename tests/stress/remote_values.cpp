/*
 * Learns from the verbose log of a first play which remote values the game reads, then plays
 * rounds with bad values passed as --remote options. The first rounds give every key the same one,
 * later rounds draw per key. A round that throws ends the run, with its options added to the
 * message.
 */
#include "stress/remote_values.h"

#include <fmt/core.h>

#include <array>
#include <set>

#include "base/text.h"
#include "stress/monkey.h"

namespace gb::test {
namespace {

constexpr std::array kBadValues = {"", "0", "-1", "2147483647", "1e30", "{[\"\xFF,%s<b>{0}"};
constexpr double kSecondsToFindKeys = 900;
constexpr double kSecondsOfARound = 120;

/// The game names each value that it reads in its verbose log.
std::set<std::string> FindRemoteKeys() {
  constexpr std::string_view kMark = "info: Reading the remote value ";
  Monkey monkey(1, true, {"--verbose"});
  monkey.Play(kSecondsToFindKeys);
  std::set<std::string> keys;
  for (const std::string& line : Split(monkey.Log(), '\n')) {
    if (line.starts_with(kMark)) {
      keys.insert(line.substr(kMark.size()));
    }
  }
  // Without this, every round would run with no options and pass having tested nothing.
  if (keys.empty()) {
    throw std::runtime_error("the log names no remote value");
  }
  return keys;
}

}  // namespace

void SurviveRemoteValues(int mixes) {
  const auto keys = FindRemoteKeys();
  const int uniformRounds = kBadValues.size();
  RandomGenerator random(1);
  for (int round = 0; round < uniformRounds + mixes; ++round) {
    std::vector<std::string> options;
    for (const std::string& key : keys) {
      // In a mixture most values stay sound, so that the features they open are reached.
      const int choice = round < uniformRounds ? round : random.Range(0, 4 * uniformRounds);
      // With six bad values a mixture draws up to 24 and only 0 to 5 picks one, so about three
      // keys in four are left alone.
      if (choice < uniformRounds) {
        options.insert(options.end(), {"--remote", key + '=' + kBadValues[choice]});
      }
    }
    try {
      Monkey(round, round % 4 != 3, options).Play(kSecondsOfARound);
    } catch (const std::exception& fault) {
      throw std::runtime_error(fmt::format("{}\nwith {}", fault.what(), Join(options, " ")));
    }
  }
  fmt::print("{} remote values survived {} rounds\n", keys.size(), uniformRounds + mixes);
}

}  // namespace gb::test
