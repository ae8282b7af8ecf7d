/*
 * Passes log lines to the sink if one is set, or else to standard error. The lock is held while
 * the sink runs, so threads take turns; it is recursive, so a sink that logs does not deadlock.
 */
#include "base/diagnostics.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <mutex>

namespace gb {
namespace {

constexpr std::array kLevelNames = {"info", "warning", "error"};

// Atomic because the verbose functions use it without the lock.
std::atomic<bool> isVerbose = false;
std::recursive_mutex sinkMutex;
LogSink currentSink;

}  // namespace

void WriteLog(LogLevel level, std::string_view message) {
  const std::lock_guard lock(sinkMutex);
  if (currentSink) {
    currentSink(level, message);
  } else if (level != LogLevel::Info || isVerbose) {
    const auto line = fmt::format("{}: {}\n", kLevelNames[static_cast<int>(level)], message);
    std::fwrite(line.data(), 1, line.size(), stderr);
  }
}

void SetVerboseLog(bool verbose) {
  isVerbose = verbose;
}

bool IsVerboseLog() {
  return isVerbose;
}

void SetLogSink(LogSink sink) {
  const std::lock_guard lock(sinkMutex);
  currentSink = std::move(sink);
}

}  // namespace gb
