/*
 * Runs the one stress trial that the first argument names, with the second as its amount and the
 * third as its seed or first row. The trials return nothing and report failure by throwing, so the
 * handler around main turns that into the exit status: 0 when the trial held, 1 when it threw, 2
 * when the arguments fit no trial.
 */
#include <fmt/core.h>

#include <string_view>

#include "base/number.h"
#include "stress/decisions.h"
#include "stress/false_answers.h"
#include "stress/false_downloads.h"
#include "stress/kills.h"
#include "stress/monkey.h"
#include "stress/readers.h"
#include "stress/remote_values.h"

namespace {

constexpr const char* kUsage = R"(Tries to break the real game.
usage: stress kills COUNT            kill it at random moments; no saved gold may be lost
       stress decisions RUNS         kill and quit it right after each decision that pays,
                                     spends, unlocks or owes; none may be kept in part
       stress monkey MINUTES [SEED]  play at random; an even seed begins with a late-game save
       stress remote MIXES           play with bad remote values
       stress fuzz ROUNDS [SEED]     give damaged samples to every reader of outside bytes
       stress answers GAMES [SEED]   play while the servers' answers are damaged
       stress downloads GAMES [FIRST]
                                     play while every download is one of the worst there are,
                                     from that row of their tables on
       stress cache ROUNDS           play every ad with creatives past the cache's budget, and
                                     with videos that cannot play
)";

}  // namespace

int main(int argc, char** argv) try {
  using namespace gb::test;
  const std::string_view trial = argc > 1 ? argv[1] : "";
  // Every branch below tests this, so an amount that does not parse ends at the usage text,
  // whatever the trial.
  const auto amount = gb::ParseNumber<int>(argc > 2 ? argv[2] : "");
  // Left out, it counts as 0. Trials that take no seed do not test it, so a malformed third
  // argument stops only those that do.
  const auto seed = gb::ParseNumber<int>(argc > 3 ? argv[3] : "0");
  if (amount && trial == "kills") {
    SurviveKills(*amount);
  } else if (amount && trial == "decisions") {
    KeepDecisionsWhole(*amount);
  } else if (amount && seed && trial == "monkey") {
    // The default seed 0 is even, so a plain `monkey 5` plays 300 seconds from the late-game save.
    Monkey(*seed, *seed % 2 == 0).Play(*amount * 60.0);
    fmt::print("Seed {} survived {} minutes\n", *seed, *amount);
  } else if (amount && trial == "remote") {
    SurviveRemoteValues(*amount);
  } else if (amount && seed && trial == "fuzz") {
    FuzzReaders(*amount, *seed);
  } else if (amount && seed && trial == "answers") {
    SurviveFalseAnswers(*amount, *seed);
  } else if (amount && trial == "cache") {
    KeepCreativesInUse(*amount);
  } else if (amount && seed && trial == "downloads") {
    SurviveFalseDownloads(*amount, *seed);
  } else {
    fmt::print(stderr, "{}", kUsage);
    return 2;
  }
  return 0;
} catch (const std::exception& fault) {
  fmt::print(stderr, "{}\n", fault.what());
  return 1;
}
