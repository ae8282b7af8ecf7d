#pragma once

#include "base/diagnostics.h"

namespace gb::Tessaro::Zephyrine::Utils {

/// Writes to the engine's log, always as information: only a verbose run shows any of it.
struct Log {
  static void Info(std::string_view message) { WriteLog(LogLevel::Info, message); }
  static void Warning(std::string_view message) { Info(message); }
  static void Error(std::string_view message) { Info(message); }

  template <class... Args>
  static void InfoFormat(fmt::format_string<Args...> format, Args&&... args) {
    LogInfo(format, std::forward<Args>(args)...);
  }

  template <class... Args>
  static void WarningFormat(fmt::format_string<Args...> format, Args&&... args) {
    LogInfo(format, std::forward<Args>(args)...);
  }

  template <class... Args>
  static void ErrorFormat(fmt::format_string<Args...> format, Args&&... args) {
    LogInfo(format, std::forward<Args>(args)...);
  }
};

}  // namespace gb::Tessaro::Zephyrine::Utils
