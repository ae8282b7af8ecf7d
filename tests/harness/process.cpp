/*
 * Runs the game binary as a child and exchanges lines with it over two pipes, while its standard
 * error goes to a log file. WriteLine and ReadLine carry the talk; Signal and Finish end it. The
 * stored exit status marks the child as reaped, and both of those check it before they touch the
 * process id.
 */
#include "harness/process.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>

#include "base/files.h"
#include "base/number.h"
#include "base/text.h"

namespace gb::test {
namespace {

// Close-on-exec keeps the child from inheriting the pipe ends themselves; it gets just the dup2
// copies. If it held the write end of its own input, it would not see that input end.
std::array<int, 2> OpenPipe() {
  std::array<int, 2> ends{};
  if (pipe2(ends.data(), O_CLOEXEC) != 0) {
    throw std::runtime_error("cannot open a pipe");
  }
  return ends;
}

}  // namespace

Process::Process(const std::vector<std::string>& arguments,
                 const std::vector<std::string>& environment) {
  // Writing to a child that has ended then fails with an error instead of killing this process.
  // The setting holds for the whole process.
  std::signal(SIGPIPE, SIG_IGN);
  // env sets the given entries on top of the environment passed on below, then runs the program,
  // which is looked for beside this executable.
  std::vector<std::string> command = {"env"};
  command.insert(command.end(), environment.begin(), environment.end());
  command.push_back(
      std::filesystem::read_symlink("/proc/self/exe").replace_filename("grinder-bay"));
  command.insert(command.end(), arguments.begin(), arguments.end());
  // These point into the strings of `command`, which must not change until the spawn is done.
  std::vector<char*> words;
  for (std::string& word : command) {
    words.push_back(word.data());
  }
  words.push_back(nullptr);

  const auto input = OpenPipe();
  const auto output = OpenPipe();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (logFolder_ / "log").c_str(),
                                   O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);
  const int error = posix_spawnp(&id_, words[0], &actions, nullptr, words.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent has to drop the child's ends, or reading the output would not reach its end when
  // the child exits.
  close(input[0]);
  close(output[1]);
  if (error != 0) {
    throw std::runtime_error("cannot start the game");
  }
  input_ = fdopen(input[1], "w");
  output_ = fdopen(output[0], "r");
}

Process::~Process() {
  // Killed first, because Finish waits without a limit.
  Signal(SIGKILL);
  Finish();
  std::fclose(output_);
}

void Process::WriteLine(const std::string& line) {
  std::fputs((line + '\n').c_str(), input_);
  std::fflush(input_);
}

std::optional<std::string> Process::ReadLine() {
  constexpr int kPatienceMs = 120'000;
  pollfd answer{.fd = fileno(output_), .events = POLLIN};
  if (poll(&answer, 1, kPatienceMs) == 0) {
    // The kill closes the child's end of the pipe, so the read below meets the end and gives
    // nothing.
    Signal(SIGKILL);
  }
  std::string line;
  for (int c = std::fgetc(output_); c != '\n'; c = std::fgetc(output_)) {
    if (c == EOF) {
      return std::nullopt;
    }
    line += static_cast<char>(c);
  }
  return line;
}

void Process::Signal(int signal) const {
  // Once the child is reaped, its id may belong to another process.
  if (!status_) {
    kill(id_, signal);
  }
}

int Process::Finish() {
  if (!status_) {
    // Closing the input tells the child that no more commands come. The status is kept, so a
    // second call neither closes nor waits again.
    std::fclose(input_);
    int status = 0;
    waitpid(id_, &status, 0);
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return *status_;
}

std::string Process::Log() const {
  return ReadFile(logFolder_ / "log").ValueOr("");
}

double Process::ResidentMegabytes() const {
  const auto pages = Split(*ReadFile(fmt::format("/proc/{}/statm", id_)), ' ');
  // The second field counts resident pages: 25600 pages of 4096 bytes give 100 MB.
  return ParseNumber<double>(pages.at(1)).value() * getpagesize() / (1 << 20);
}

double Process::PeakMegabytes() const {
  for (const std::string& line : Split(*ReadFile(fmt::format("/proc/{}/status", id_)), '\n')) {
    if (line.starts_with("VmHWM:")) {
      // Cuts the six characters of the label and the three of " kB"; 204800 kB give 200.
      return ParseNumber<double>(Trim(line.substr(6, line.size() - 6 - 3))).value() / 1024;
    }
  }
  throw std::runtime_error("no peak of memory in the process's status");
}

}  // namespace gb::test
