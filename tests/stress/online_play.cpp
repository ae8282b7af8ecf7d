/*
 * Takes a running game past its servers by a fixed script, with chance deciding only how popups
 * are answered. UseEveryServer sends each command and then lets Settle pass the seconds listed
 * with it, 52 in all.
 */
#include "stress/online_play.h"

#include <string>
#include <utility>
#include <vector>

#include "base/text.h"

namespace gb::test {

void Settle(RunningGame& game, Mutator& chance, int seconds) {
  for (int second = 0; second < seconds; ++second) {
    // Waiting in single seconds lets a popup be answered soon after it opens, and one that follows
    // it a second later.
    game.Do("wait 1");
    std::vector<std::string> choices;
    for (const auto answer = game.Do("ui"); const auto& node : answer["nodes"]) {
      const std::string path = node["path"];
      if (node["tappable"] == true && Contains(path, "popupInfo/")) {
        choices.push_back(path);
      }
    }
    if (!choices.empty()) {
      game.Ask("tap " + chance.Pick(choices));
    }
  }
}

void UseEveryServer(RunningGame& game, Mutator& chance) {
  // A command, and the seconds to settle after it.
  // clang-format off
  const std::pair<const char*, int> steps[] = {
      {"wait 1", 5},
      {"show MoreGames", 2}, {"tap 0.5 0.3", 1}, {"tap adClose", 0},
      {"drag 0.5 0.33 0.5 0.69 0.5", 12}, {"tap adClose", 1},
      {"pause", 0}, {"clock 3600", 0}, {"resume", 3}, {"tap adClose", 1},
      {"tap buttonClaimForAd", 7}, {"tap 0.5 0.5", 1}, {"tap adClose", 3},
      {"show Settings", 1}, {"tap buttonLogInFacebook", 1}, {"tap loginConfirm", 8},
      {"pause", 0}, {"resume", 4},
      {"show Icons", 2},
  };
  // clang-format on
  for (const auto& [command, seconds] : steps) {
    // A step with 0 seconds is followed at once by the next command, so the clock moves while the
    // game is still paused.
    game.Ask(command);
    Settle(game, chance, seconds);
  }
}

}  // namespace gb::test
