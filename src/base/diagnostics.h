#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>

// The process's log, safe on any thread. It goes to standard error.
namespace gb {

enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

void WriteLog(LogLevel level, std::string_view message);

/// Information is printed only when verbose.
void SetVerboseLog(bool verbose);
bool IsVerboseLog();

/// Sends lines of every level to the sink instead, until it is replaced by an empty one.
void SetLogSink(LogSink sink);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Runs somebody else's callback: an exception that leaves it is logged, and the caller goes on.
template <class Callback>
void RunLogged(Callback&& callback) {
  try {
    callback();
  } catch (const std::exception& exception) {
    LogError("Unhandled exception: {}", exception.what());
  }
}

}  // namespace gb
