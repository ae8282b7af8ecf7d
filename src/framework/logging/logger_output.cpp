#include "framework/logging/logger_output.h"

#include "base/diagnostics.h"

namespace gb::Vorlen {

void EngineOutput::Log(std::string_view message, uint32_t /*priority*/, Severity severity) {
  if (severity == Severity::Info) {
    WriteLog(LogLevel::Info, message);
  } else if (severity == Severity::Warning) {
    WriteLog(LogLevel::Warning, message);
  } else if (severity == Severity::Error) {
    WriteLog(LogLevel::Error, message);
  }
}

bool EngineOutput::Shows(Severity severity) const {
  return severity != Severity::Info || IsVerboseLog();
}

void ConsoleOutput::Log(std::string_view message, uint32_t /*priority*/, Severity severity) {
  if (Admits(Severity::All, severity)) {
    fmt::print("{}\n", message);
  }
}

}  // namespace gb::Vorlen
