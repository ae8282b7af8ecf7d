/*
 * Runs the real game as a child process and checks its exit code, its log and its answers to
 * commands. The CommandLine tests cover refused starts and the ways to quit; the Driver tests
 * cover the commands read from a script or from the input. Do is used for commands that must
 * succeed and Ask for those whose answer is examined, as a failed command makes the final exit 1.
 * The games run on temporary folders, so no saved game is shared between tests.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>

#include "base/files.h"
#include "harness/running_game.h"

namespace gb::test {
namespace {

using testing::HasSubstr;

// Waits for the process to end before reading its log, so the log is complete. The single line
// break shows that the refusal is one line and that nothing else was written.
void ExpectRefusal(Process& process, const std::string& mention) {
  EXPECT_NE(process.Finish(), 0);
  const std::string log = process.Log();
  EXPECT_THAT(log, HasSubstr(mention));
  EXPECT_EQ(std::ranges::count(log, '\n'), 1) << log;
}

TEST(CommandLine, ABadOptionGivesOneClearLine) {
  const TemporaryFolder data;
  const std::vector<std::string> cases[] = {
      {"--size", "12"}, {"--now", "yesterday"}, {"--outside", "ads=some"}, {"--remote", "no-value"},
      {"--seed", "x"},  {"--frobnicate"},       {"--data-dir", ""},        {"--boot", "@10"},
      {"--boot", "b1"}, {"--boot", "b1@-5"},    {"--boot", "b 1@5"}};
  for (const auto& options : cases) {
    RunningGame game(data.Path(), options);
    ExpectRefusal(game, options.front());
  }
}

TEST(CommandLine, AMissingDisplayGivesOneClearLine) {
  const TemporaryFolder data;
  // All three variables are emptied so that neither X11 nor Wayland nor a forced video driver
  // gives the game a window.
  Process game({"--data-dir", data.Path()}, {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER="});
  ExpectRefusal(game, "display");
}

TEST(CommandLine, ADamagedStoreIsNamedAndLeftAlone) {
  const TemporaryFolder data;
  const std::string garbage(5000, 'x');
  WriteFile(data / "prefs.db", garbage).OrThrow();
  RunningGame game(data.Path());
  ExpectRefusal(game, data / "prefs.db");
  EXPECT_EQ(*ReadFile(data / "prefs.db"), garbage);
}

TEST(CommandLine, ARefusedStartNamesItsCause) {
  const TemporaryFolder data;
  std::filesystem::create_directory(data / "prefs.db");
  // Each folder name alone is within the usual limit of 255 bytes, but the two together make a
  // path of over 500.
  const std::string deep = data / (std::string(250, 'a') + "/" + std::string(250, 'b'));
  const TemporaryFolder linked;
  // The link's target does not exist, which serves two cases: a journal that is a link, and a data
  // folder that would lie behind it.
  std::filesystem::create_symlink(linked / "nowhere", linked / "prefs.db-journal");
  WriteFile(data / "file", "").OrThrow();
  const TemporaryFolder loop;
  std::filesystem::create_symlink(loop / "b", loop / "a");
  std::filesystem::create_symlink(loop / "a", loop / "b");
  const std::pair<std::string, std::string> cases[] = {
      {data.Path(), "prefs.db is not a file"},
      {deep, "data folder is too long"},
      {linked.Path(), linked / "prefs.db-journal is a link"},
      {data / "file", data / "file is a file, but the game keeps its saved game in a folder"},
      {data / "file/data", data / "file is a file, but the game keeps its saved game in a folder"},
      {linked / "prefs.db-journal/data",
       linked / "prefs.db-journal is a link to a place that does not exist"},
      {loop / "a", loop / "a is a link that leads through links back to itself"},
  };
  for (const auto& [folder, cause] : cases) {
    RunningGame game(folder);
    ExpectRefusal(game, cause);
  }
}

TEST(CommandLine, ASecondGameOnTheSameFolderIsRefused) {
  const TemporaryFolder data;
  RunningGame first(data.Path());
  // Waiting for an answer makes sure that the first game has the folder before the second asks for
  // it.
  first.Do("state");
  RunningGame second(data.Path());
  ExpectRefusal(second, data.Path());
}

// Quitting saves last, and its exit tells whether that worked, whatever failed before it.
TEST(CommandLine, AQuitExitsWithTheFailureOfTheLastSave) {
  for (const bool mended : {false, true}) {
    SCOPED_TRACE(mended ? "mended" : "failing");
    const TemporaryFolder data;
    PrepareLateGameSave(data.Path());
    RunningGame game(data.Path());
    // Not awaited: a command that fails, as a try does, makes the exit 1 too.
    game.Do("wait 8");
    ASSERT_EQ(game.Do("state")["screen"], "Game");
    // The trigger makes the store refuse inserts into prefs while the game runs, so the pushed
    // gold cannot be saved.
    RunOnStore(data.Path(),
               "CREATE TRIGGER refuse BEFORE INSERT ON prefs "
               "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    game.Do(R"(push {"data":{"tessaro.GOLD":"250"}})");
    game.Do("wait 3");
    if (mended) {
      // With the trigger gone the save at quitting succeeds, and the earlier failures no longer
      // count: exit 0 and no complaint in the log.
      RunOnStore(data.Path(), "DROP TRIGGER refuse");
    }
    EXPECT_EQ(game.Finish(), mended ? 0 : 1);
    EXPECT_EQ(game.Log().find("quits with progress that could not be saved") != std::string::npos,
              !mended);
  }
}

TEST(CommandLine, ASignalQuitsInGoodOrder) {
  const TemporaryFolder data;
  RunningGame game(data.Path());
  game.Do("wait 3");
  game.Signal(SIGTERM);
  // No more output, then exit 0: the signal leads to an ordinary quit instead of killing the
  // process.
  EXPECT_FALSE(game.ReadLine());
  EXPECT_EQ(game.Finish(), 0);
}

TEST(Driver, ABadCommandFailsAndTheScriptGoesOn) {
  const TemporaryFolder data;
  RunningGame game(data.Path());
  for (const char* command : {"dance", "wait", "wait -1", "wait 1 2", "tap nothing", "press 2 2",
                              "draw maybe", "show Nothing", "outside ads", "expect scene moon"}) {
    EXPECT_EQ(game.Ask(command)["ok"], false) << command;
  }
  game.Do("wait 0.5 # half a second");
  // Half a second is 30 frames at 60 a second, so the refused commands before it took no game
  // time.
  EXPECT_EQ(game.Do("stats")["frames"], 30);
  EXPECT_EQ(game.Finish(), 1);
}

TEST(Driver, AByteOrderMarkBeforeTheFirstCommandIsSkipped) {
  const TemporaryFolder data;
  const std::string mark = "\xEF\xBB\xBF";
  WriteFile(data / "script.txt", mark + "wait 0.5\nstats\n").OrThrow();
  Process fromFile({"--headless", "--script", data / "script.txt", "--data-dir", data / "game"});
  for (const char* command : {"wait", "stats"}) {
    const auto answer = fromFile.ReadLine();
    ASSERT_TRUE(answer) << command << "\n" << fromFile.Log();
    EXPECT_EQ(nlohmann::json::parse(*answer)["ok"], true) << command << ": " << *answer;
  }
  EXPECT_EQ(fromFile.Finish(), 0) << fromFile.Log();

  RunningGame fromInput(data / "other");
  EXPECT_EQ(fromInput.Ask(mark + "wait 0.5")["ok"], true);
  // Past the first command the mark is part of the text, so the command is refused and the exit
  // becomes 1.
  EXPECT_EQ(fromInput.Ask(mark + "stats")["ok"], false);
  EXPECT_EQ(fromInput.Finish(), 1);
}

TEST(Driver, ATapWhereUiPutsAButtonPressesIt) {
  for (const char* size : {"1600x900", "480x1000", "576x1024"}) {
    const TemporaryFolder data;
    PrepareLateGameSave(data.Path());
    RunningGame game(data.Path(), {"--size", size});
    game.AwaitGameScreen();
    nlohmann::json settings;
    const nlohmann::json shown = game.Do("ui");
    for (const auto& node : shown["nodes"]) {
      if (node["name"] == "buttonSettings") {
        settings = node;
      }
    }
    ASSERT_TRUE(settings.is_object()) << size;
    for (const char* side : {"x", "y", "w", "h"}) {
      // Positions and sizes are fractions of the window, which lets the same tap work at each of
      // the sizes.
      EXPECT_GT(settings[side].get<double>(), 0) << size;
      EXPECT_LT(settings[side].get<double>(), 1) << size;
    }
    game.Do(fmt::format("tap {} {}", settings["x"].get<double>(), settings["y"].get<double>()));
    game.Await("expect screen Settings");
    game.Quit();
  }
}

TEST(Driver, AShotGoesOnlyIntoAFolderThatExists) {
  const TemporaryFolder data;
  RunningGame game(data.Path());
  // The failed shot must not create the missing folder either.
  EXPECT_EQ(game.Ask(fmt::format("shot {}/missing/shot.png", data.Path()))["ok"], false);
  EXPECT_FALSE(std::filesystem::exists(fmt::format("{}/missing", data.Path())));
  game.Do(fmt::format("shot {}/shot.png", data.Path()));
  EXPECT_TRUE(FileExists(fmt::format("{}/shot.png", data.Path())));
  game.Quit();
}

}  // namespace
}  // namespace gb::test
