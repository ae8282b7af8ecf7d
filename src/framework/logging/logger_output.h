#pragma once

#include <string_view>

#include "framework/logging/severity.h"
#include "framework/types/type_builder.h"

namespace gb::Vorlen {

/// Where accepted messages go. Called from any thread.
class ILoggerOutput {
 public:
  virtual ~ILoggerOutput() = default;
  virtual void Log(std::string_view message, uint32_t priority, Severity severity) = 0;
  /// False for messages that would be dropped anyway, to spare making their text.
  virtual bool Shows(Severity /*severity*/) const { return true; }
};

/// Writes to the process's log.
class EngineOutput final : public ILoggerOutput {
 public:
  static constexpr const char* kTypeName = "Vorlen.FilteredLogger.Output.EngineOutput";

  void Log(std::string_view message, uint32_t priority, Severity severity) override;
  bool Shows(Severity severity) const override;

  static void Describe(TypeBuilder<EngineOutput>& type) {
    type.Name(kTypeName).Bases<ILoggerOutput>();
  }
};

/// Writes lines to standard output.
class ConsoleOutput final : public ILoggerOutput {
 public:
  void Log(std::string_view message, uint32_t priority, Severity severity) override;

  static void Describe(TypeBuilder<ConsoleOutput>& type) {
    type.Name("Vorlen.FilteredLogger.Output.ConsoleOutput").Bases<ILoggerOutput>();
  }
};

}  // namespace gb::Vorlen
