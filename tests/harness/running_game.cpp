/*
 * Drives the game through its script mode, where one line of command brings one line of JSON back.
 * Ask is the single exchange that Do and Await build on, and Quit judges how the game ended. The
 * free functions write straight to the store file in the data folder, without going through a
 * game.
 */
#include "harness/running_game.h"

#include <fmt/core.h>

#include "base/number.h"
#include "base/text.h"
#include "platform/database/database.h"

namespace gb::test {
namespace {

using Words = std::vector<std::string>;

Words Joined(Words first, const Words& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// Integer is tried before real because "12" reads as both. Quotes keep digits as text: "12" in
// quotes is stored as the text 12. The length check stops a lone quote from counting as both the
// opening and the closing one.
platform::SqlValue StoredFormOf(std::string_view value) {
  if (const auto integer = ParseNumber<std::int64_t>(value)) {
    return *integer;
  }
  if (const auto real = ParseNumber<double>(value)) {
    return *real;
  }
  const bool quoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
  return std::string(quoted ? value.substr(1, value.size() - 2) : value);
}

}  // namespace

// The caller's words are added after the defaults, so that they can override them.
RunningGame::RunningGame(const std::string& dataFolder, const Words& options,
                         const Words& environment)
    : Process(Joined({"--headless", "--script", "-", "--data-dir", dataFolder, "--seed", "1",
                      "--now", "2030-01-01T10:00:00Z", "--outside", "consent=granted"},
                     options),
              Joined({"TZ=UTC", "LANGUAGE=", "LC_ALL=en_US.UTF-8"}, environment)) {}

nlohmann::json RunningGame::Ask(const std::string& command) {
  WriteLine(command);
  const auto answer = ReadLine();
  if (!answer) {
    throw GameGone(fmt::format("the game went away at \"{}\":\n{}", command, Log()));
  }
  return nlohmann::json::parse(*answer);
}

nlohmann::json RunningGame::Do(const std::string& command) {
  // With no time to spend, Await makes one try and throws if it fails.
  return Await(command, 0);
}

nlohmann::json RunningGame::Await(const std::string& command, double seconds) {
  // Half a second gives 5 tenths, hence six tries with five waits between them. The waits are
  // commands to the game, so they pass its time and not the clock's.
  for (int tenths = RoundToInt(seconds * 10);; --tenths) {
    auto answer = Ask(command);
    if (answer["ok"] == true) {
      return answer;
    }
    if (tenths <= 0) {
      throw std::runtime_error(fmt::format("\"{}\" failed: {}\nstate: {}", command,
                                           answer.value("error", ""), Ask("state").dump()));
    }
    Ask("wait 0.1");
  }
}

void RunningGame::AwaitGameScreen() {
  // Each of the two waits has its own limit of 30 seconds.
  Await("expect screen Game");
  Await("expect view Screen");
}

void RunningGame::Quit() {
  // Status 1 only says that some command failed, which its caller has seen already.
  const int status = Finish();
  const std::string log = Log();
  // A signal gives 128 or more, so a crash is caught by the status. The log is searched as well,
  // because a sanitizer report or a handled exception need not change the status.
  if (status > 1 || Contains(log, "Unhandled exception") || Contains(log, "Sanitizer") ||
      Contains(log, "runtime error:")) {
    throw std::runtime_error(fmt::format("the game ended with status {}:\n{}", status, log));
  }
}

void PrepareSave(const std::string& dataFolder, std::string_view key, std::string_view value) {
  platform::Database store(dataFolder + "/prefs.db");
  store.MakeDurable();
  // The value column has no declared type, so the integer, real or text chosen by StoredFormOf is
  // stored as it is.
  store.Run("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
  store.Run("INSERT OR REPLACE INTO prefs VALUES(?, ?)", {std::string(key), StoredFormOf(value)});
}

void RunOnStore(const std::string& dataFolder, const std::string& sql) {
  platform::Database store(dataFolder + "/prefs.db");
  store.Run(sql.c_str());
}

void PrepareLateGameSave(const std::string& dataFolder) {
  // The inner quotes make the gold a text value; the other rows are stored as integers.
  const std::pair<const char*, const char*> rows[] = {{"_game_gold_new", "\"5000000\""},
                                                      {"_game_crystals", "20000"},
                                                      {"_game_level", "12"},
                                                      {"_game_timeInGame", "4000"},
                                                      {"_game_sessionCount", "8"},
                                                      {"currentUnlockItemStep", "3"},
                                                      {"currentSlotMachineStep", "12"}};
  for (const auto& [key, value] : rows) {
    PrepareSave(dataFolder, key, value);
  }
}

}  // namespace gb::test
