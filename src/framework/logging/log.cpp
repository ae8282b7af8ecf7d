#include "framework/logging/log.h"

#include "framework/logging/logger.h"

namespace gb::Vorlen {

bool Log::CanDisplayLog(Severity severity, uint32_t priority, std::source_location caller) {
  return GetLogger().CanDisplayLog({severity, priority, caller.function_name()});
}

Logger& Log::GetLogger() {
  // Never destroyed: a worker thread may still write while the process exits.
  static auto* logger = new Logger;
  return *logger;
}

void Log::Write(Severity severity, uint32_t priority, const LogText& message) {
  GetLogger().Log({severity, priority, message.Caller()}, [&] { return message.Make(); });
}

void Log::WriteFormat(Severity severity, uint32_t priority, const LogText& format,
                      fmt::format_args args) {
  GetLogger().Log({severity, priority, format.Caller()},
                  [&] { return fmt::vformat(format.Make(), args); });
}

}  // namespace gb::Vorlen
