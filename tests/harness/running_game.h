#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "harness/process.h"

namespace gb::test {

/// The game ended, or was ended, before it answered.
struct GameGone : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The real game, headless, taking one script command at a time.
class RunningGame : public Process {
 public:
  /// Plays in English and UTC, with seed 1, from 2030-01-01T10:00:00Z and with consent granted,
  /// unless the options or the environment say otherwise.
  explicit RunningGame(const std::string& dataFolder, const std::vector<std::string>& options = {},
                       const std::vector<std::string>& environment = {});

  /// Gives the answer, whatever it says. Throws `GameGone`.
  nlohmann::json Ask(const std::string& command);
  /// Throws unless the command succeeds.
  nlohmann::json Do(const std::string& command);
  /// Tries the command every tenth of a second of game time until it succeeds, or else throws.
  nlohmann::json Await(const std::string& command, double seconds = 30);
  /// Waits until the game screen is up and at rest.
  void AwaitGameScreen();

  /// Quits. Throws if the game crashed, or an exception left one of its callbacks.
  void Quit();
};

/// Puts a row into the key-value store of a game that is not running. The value is stored as an
/// integer or a real if it reads as one, and as text if not, or if it stands in double quotes.
void PrepareSave(const std::string& dataFolder, std::string_view key, std::string_view value);

/// Makes it the save of a player who has money, has finished the tutorials and has played long
/// enough for every feature to be open.
void PrepareLateGameSave(const std::string& dataFolder);

/// Runs SQL on the store of a game that may be running, as another program would.
void RunOnStore(const std::string& dataFolder, const std::string& sql);

}  // namespace gb::test
