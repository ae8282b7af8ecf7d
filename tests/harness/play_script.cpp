// Plays a file of tests/scripts against the real game. tests/scripts/README.md has the language.

#include <fmt/core.h>

#include <csignal>
#include <regex>

#include "base/files.h"
#include "base/number.h"
#include "base/text.h"
#include "harness/running_game.h"

namespace gb::test {
namespace {

// Without a space, find gives npos and min turns it into the length, so "kill" gives "kill" and an
// empty rest. The rest is trimmed, so extra spaces after the word do not matter.
std::pair<std::string, std::string> SplitOffWord(std::string_view line) {
  const auto end = std::min(line.find(' '), line.size());
  return {std::string(line.substr(0, end)), std::string(Trim(line.substr(end)))};
}

struct Halves {
  std::string_view before;
  std::string_view after;
};

// Cuts at the first separator only. Both halves are views into `text`, which has to outlive them.
std::optional<Halves> SplitAt(std::string_view text, std::string_view separator) {
  const auto at = text.find(separator);
  if (at == std::string_view::npos) {
    return std::nullopt;
  }
  return Halves{text.substr(0, at), text.substr(at + separator.size())};
}

// Carries out a script line by line and keeps what passes between lines: the data folder, the
// running game if there is one, and the last answer.
class Player {
 public:
  /// Included files are named from `folder`.
  Player(std::filesystem::path folder, bool echo) : folder_(std::move(folder)), echo_(echo) {}

  void PlayFile(const std::filesystem::path& path) {
    int number = 0;
    for (const std::string& line : Split(*ReadFile(path), '\n')) {
      ++number;
      try {
        Play(Trim(line));
      } catch (const std::exception& fault) {
        // An included file goes through here too, so its faults gather one place per level, as in
        // "outer:3: inner:7: ...".
        throw std::runtime_error(fmt::format("{}:{}: {}", path.string(), number, fault.what()));
      }
    }
  }

  // Quit throws if the game ended badly. The reset is then not reached, so Log can still give the
  // dead game's output to main.
  void Stop() {
    if (game_) {
      game_->Quit();
      fmt::print(stderr, "{}", game_->Log());
      game_.reset();
    }
  }

  std::string Log() const { return game_ ? game_->Log() : ""; }

 private:
  void Play(std::string_view line) {
    const auto [word, rest] = SplitOffWord(line);
    if (word.empty() || word.starts_with('#')) {
      return;
    }
    // Conditions are looked for before " ; ", so in "if a : b ; c" both b and c depend on a. A
    // repeat has no such precedence: "repeat 3 a ; b" plays a three times and b once.
    if (const auto test = SplitAt(rest, " : "); test && word == "if") {
      if (Succeeds(test->before)) {
        Play(test->after);
      }
    } else if (test && word == "until") {
      PlayUntil(test->before, test->after);
    } else if (const auto lines = SplitAt(line, " ; ")) {
      Play(lines->before);
      Play(lines->after);
    } else {
      PlayStep(word, rest);
    }
  }

  void PlayStep(const std::string& word, const std::string& rest) {
    if (word == "run") {
      Start(rest);
    } else if (word == "save") {
      // The row is written to the store of a game that is not running, so the game is stopped
      // first. The sql step leaves it running.
      Stop();
      const auto [key, value] = SplitOffWord(rest);
      PrepareSave(data_.Path(), key, value);
    } else if (word == "sql") {
      RunOnStore(data_.Path(), rest);
    } else if (word == "unlink") {
      // Without a name the whole data folder goes; relink makes it again, empty.
      std::filesystem::remove_all(rest.empty() ? data_.Path() : data_ / rest);
    } else if (word == "rename" || word == "copy") {
      const auto [from, to] = SplitOffWord(rest);
      if (word == "rename") {
        std::filesystem::rename(data_ / from, data_ / to);
      } else {
        std::filesystem::copy_file(data_ / from, data_ / to);
      }
    } else if (word == "relink") {
      std::filesystem::create_directory(data_.Path());
    } else if (word == "gone") {
      ExpectGone();
    } else if (word == "kill") {
      Kill();
    } else if (word == "include") {
      PlayFile(folder_ / rest);
    } else if (word == "repeat") {
      const auto [count, body] = SplitOffWord(rest);
      for (int left = ParseNumber<int>(count).value(); left > 0; --left) {
        Play(body);
      }
    } else if (word == "has" || word == "lacks") {
      // One comparison serves both words. For "lacks gold" and an answer with gold in it, true
      // differs from false and the step throws. The pattern may match anywhere in the last answer.
      if (std::regex_search(answer_, std::regex(rest)) != (word == "has")) {
        throw std::runtime_error(fmt::format("\"{} {}\" is not true of {}", word, rest, answer_));
      }
    } else {
      // dump writes compact JSON, so patterns for has and lacks must not expect spaces around
      // colons and commas.
      answer_ = Send(word, rest).dump();
      if (echo_) {
        fmt::print("{} {} -> {}\n", word, rest, answer_);
      }
    }
  }

  /// Ends the game as a crash or a power cut would, with no chance to save: what every answer so
  /// far promised must already be on disk.
  // Stopped at once, as by a crash or a power cut: nothing of its own quit runs.
  void Kill() {
    if (game_) {
      game_->Signal(SIGKILL);
      // Finish rather than Quit, which would throw on the status 137 that SIGKILL leaves.
      game_->Finish();
      game_.reset();
    }
  }

  // A game on its way out may still answer the first command, so a second one follows. Once it is
  // gone, Stop checks how it ended, so a crash does not pass for a proper exit.
  void ExpectGone() {
    try {
      game_.value().Ask("wait 1");
      game_->Ask("state");
    } catch (const GameGone&) {
      return Stop();
    }
    throw std::runtime_error("the game is still running");
  }

  bool Succeeds(std::string_view condition) {
    try {
      Play(condition);
      // Only the absence of an exception counts; the answer stays in answer_ for later steps.
      return true;
    } catch (const GameGone&) {
      // GameGone is a runtime_error, so it has to be caught first. Otherwise a dead game would
      // read as a false condition.
      throw;
    } catch (const std::runtime_error&) {
      return false;
    }
  }

  void PlayUntil(std::string_view condition, std::string_view body) {
    constexpr int kMostRounds = 1000;
    // The condition is tested before the body, which may therefore not run at all. After 1000
    // rounds it gets one last test before the script fails.
    for (int round = 0; !Succeeds(condition); ++round) {
      if (round == kMostRounds) {
        throw std::runtime_error(fmt::format("\"{}\" never came true\nstate: {}", condition,
                                             game_->Ask("state").dump()));
      }
      Play(body);
    }
  }

  nlohmann::json Send(const std::string& word, const std::string& rest) {
    if (!game_) {
      // A script without a run step gets a game with the default options here.
      Start("");
    }
    if (word == "await") {
      const auto [first, command] = SplitOffWord(rest);
      // "await 5 expect x" tries for five seconds. If the first word is no number, the whole rest
      // is the command and Await's own default applies.
      const auto seconds = ParseNumber<double>(first);
      return seconds ? game_->Await(command, *seconds) : game_->Await(rest);
    }
    if (word == "try") {
      return game_->Ask(rest);
    }
    if (word == "refuse") {
      auto answer = game_->Ask(rest);
      if (answer["ok"] == true) {
        throw std::runtime_error(fmt::format("\"{}\" should have failed", rest));
      }
      // The failed answer is handed back so that has and lacks can examine the error.
      return answer;
    }
    return game_->Do(word + ' ' + rest);
  }

  // Words before the first one with a leading dash are environment entries; from there on all are
  // options, so "TZ=CET --seed 2" gives one entry and two options. The data folder is kept from
  // run to run, which lets a script check what was saved.
  void Start(const std::string& words) {
    Stop();
    std::vector<std::string> options;
    std::vector<std::string> environment;
    for (const std::string& word : Split(words, ' ')) {
      if (!word.empty()) {
        (options.empty() && !word.starts_with('-') ? environment : options).push_back(word);
      }
    }
    game_.emplace(data_.Path(), options, environment);
  }

  std::filesystem::path folder_;
  bool echo_;
  // Declared before game_, so it is destroyed after it and the game does not outlive its folder.
  TemporaryFolder data_;
  std::optional<RunningGame> game_;
  std::string answer_;
};

}  // namespace
}  // namespace gb::test

int main(int argc, char** argv) {
  const bool echo = argc == 3 && std::string_view(argv[1]) == "--echo";
  if (argc != (echo ? 3 : 2)) {
    fmt::print(stderr, "usage: play-script [--echo] FILE\n");
    return 2;
  }
  const std::filesystem::path file = argv[argc - 1];
  // Outside the try block, so that the game and its log are still there in the handler.
  gb::test::Player player(file.parent_path(), echo);
  try {
    player.PlayFile(file);
    player.Stop();
  } catch (const std::exception& fault) {
    fmt::print(stderr, "{}{}\n", player.Log(), fault.what());
    return 1;
  }
  return 0;
}
