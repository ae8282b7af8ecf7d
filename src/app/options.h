#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/clock.h"
#include "base/date_time.h"
#include "base/result.h"
#include "engine/input/window.h"
#include "platform/device/device_paths.h"
#include "standins/stand_ins.h"

namespace gb::app {

/// What the command line asks for.
struct Options {
  platform::DevicePaths paths;
  WindowOptions window;
  standins::StandInOptions outside;
  /// A file of commands, or "-" for standard input.
  std::optional<std::string> script;
  std::optional<std::uint64_t> seed;
  std::optional<DateTime> now;
  /// The machine's boot that the run is on, and its clock's reading at the start.
  std::optional<Clock::Boot> boot;
  std::optional<int> servePort;
  bool developer = false;
  bool verbose = false;
  /// The help or the version: when set, it is to be printed instead of running.
  std::optional<std::string> answer;
};

Result<Options> ParseOptions(int argc, const char* const* argv);

}  // namespace gb::app
