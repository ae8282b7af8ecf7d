#pragma once

#include <sys/types.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "support/temporary_folder.h"

namespace gb::test {

/// The real program as a child, with pipes to its standard input and output. It is killed if it
/// still runs when this is destroyed.
class Process {
 public:
  /// `environment` holds NAME=VALUE entries that override this process's own.
  explicit Process(const std::vector<std::string>& arguments,
                   const std::vector<std::string>& environment = {});
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  void WriteLine(const std::string& line);
  /// Nothing once the program has ended. One that hangs for two minutes is killed.
  std::optional<std::string> ReadLine();
  void Signal(int signal) const;
  /// Ends its input and waits. Gives the exit status, or 128 plus the signal that ended it.
  int Finish();

  /// What it has written to standard error so far.
  std::string Log() const;
  /// What it holds in memory now.
  double ResidentMegabytes() const;
  /// The most it has held in memory so far.
  double PeakMegabytes() const;

 private:
  TemporaryFolder logFolder_;
  pid_t id_ = 0;
  std::FILE* input_ = nullptr;
  std::FILE* output_ = nullptr;
  std::optional<int> status_;
};

}  // namespace gb::test
