#pragma once

#include <functional>
#include <mutex>

#include "framework/logging/logger_output.h"

namespace gb::Vorlen {

/// A rule for the messages of one namespace, class or method, such as "Vorlen.Data".
struct CategoryConfig {
  std::string category;
  Severity logTypeFilter = kEverySeverity;
  uint32_t minimumPriority = 0;

  static void Describe(TypeBuilder<CategoryConfig>& type) {
    type.Field("category", &CategoryConfig::category);
    type.Field("logTypeFilter", &CategoryConfig::logTypeFilter);
    type.Field("minimumPriority", &CategoryConfig::minimumPriority);
  }
};

/// One output and its filter. The logger reads it when it is added.
class ILoggerOutputConfig {
 public:
  virtual ~ILoggerOutputConfig() = default;
  virtual std::vector<CategoryConfig> Categories() const = 0;
  virtual Severity TypeFilter() const = 0;
  /// An `ILoggerOutput`. Anything else stands for `EngineOutput`.
  virtual const Type* OutputProviderType() const = 0;
  virtual bool DisableBuiltInOutput() const = 0;
};

/// What filters know of a message.
struct MessageInfo {
  Severity severity = Severity::Info;
  uint32_t priority = 0;
  /// The calling function's signature, as the compiler prints it.
  std::string_view caller;
};

/// Writes each message to every output whose filter accepts it. A built-in output shows everything
/// until a configuration replaces it. Configure it on the main thread; write from any.
class Logger {
 public:
  Logger();

  void AddConfig(const ILoggerOutputConfig& config);
  void RemoveConfig(const ILoggerOutputConfig& config);

  /// Without generated categories, no category rule applies.
  void SetAutogenerateCategories(bool enabled);

  /// Asks the first configuration that replaces the built-in output, or else that one.
  bool CanDisplayLog(const MessageInfo& message) const;
  /// True for a configuration that was not added.
  bool CanDisplayLog(const ILoggerOutputConfig& config, const MessageInfo& message) const;

  void Log(const MessageInfo& message, const std::function<std::string()>& makeText) const;

 private:
  struct OutputConfiguration {
    /// Only tells configurations apart; null for the built-in one.
    const ILoggerOutputConfig* config = nullptr;
    const Type* outputType = nullptr;
    std::shared_ptr<ILoggerOutput> output;
    Severity typeFilter = kEverySeverity;
    bool disableBuiltInOutput = false;
    /// The most specific first.
    std::vector<CategoryConfig> sortedCategories;
  };

  /// Replaced as a whole, so that a writer never meets half a change.
  struct State {
    std::vector<OutputConfiguration> outputs;
    bool autogenerateCategories = true;

    const OutputConfiguration* Find(const ILoggerOutputConfig* config) const;
    const OutputConfiguration* FindReplacement() const;
    bool Accepts(const OutputConfiguration* output, const MessageInfo& message) const;
  };

  std::shared_ptr<const State> Current() const;
  void Publish(State state);
  std::vector<CategoryConfig> SortCategories(const ILoggerOutputConfig& config) const;

  OutputConfiguration builtIn_;
  mutable std::mutex mutex_;
  std::shared_ptr<const State> state_;
};

}  // namespace gb::Vorlen
