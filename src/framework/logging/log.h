#pragma once

#include <fmt/core.h>

#include <concepts>
#include <functional>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>

#include "framework/logging/severity.h"

namespace gb::Vorlen {

class Logger;

/// The first argument of a log call: a text, or a function that makes one only if it will be
/// shown. It notes the calling function, from whose name the message's categories come.
class LogText {
 public:
  template <std::convertible_to<std::string_view> Text>
  LogText(const Text& text, std::source_location caller = std::source_location::current())
      : text_(text), caller_(caller.function_name()) {}

  template <std::invocable Builder>
  LogText(Builder builder, std::source_location caller = std::source_location::current())
      : builder_(std::move(builder)), caller_(caller.function_name()) {}

  std::string Make() const { return builder_ ? builder_() : std::string(text_); }
  std::string_view Caller() const { return caller_; }

 private:
  std::string_view text_;
  std::function<std::string()> builder_;
  const char* caller_;
};

/// The framework's filtered log, for any thread. Formats have the placeholders "{0}", "{1}" and so
/// on, and are filled in only for an output that accepts the message.
class Log {
 public:
  static void Info(const LogText& message, uint32_t priority = 0) {
    Write(Severity::Info, priority, message);
  }
  static void Warning(const LogText& message, uint32_t priority = 0) {
    Write(Severity::Warning, priority, message);
  }
  static void Error(const LogText& message, uint32_t priority = 0) {
    Write(Severity::Error, priority, message);
  }

  template <class... Args>
  static void InfoFormat(const LogText& format, const Args&... args) {
    Format(Severity::Info, 0, format, args...);
  }
  template <class... Args>
  static void WarningFormat(const LogText& format, const Args&... args) {
    Format(Severity::Warning, 0, format, args...);
  }
  template <class... Args>
  static void ErrorFormat(const LogText& format, const Args&... args) {
    Format(Severity::Error, 0, format, args...);
  }

  /// A format with a priority.
  template <class... Args>
  static void Format(Severity severity, uint32_t priority, const LogText& format,
                     const Args&... args) {
    WriteFormat(severity, priority, format, fmt::make_format_args(Printable(args)...));
  }

  /// Whether the default output would show such a message from the calling function.
  static bool CanDisplayLog(Severity severity, uint32_t priority = 0,
                            std::source_location caller = std::source_location::current());

  /// The one logger, through which outputs are configured.
  static Logger& GetLogger();

 private:
  template <class T>
  static const T& Printable(const T& value) {
    return value;  // NOLINT(bugprone-return-const-ref-from-parameter): used within the call.
  }
  static std::string_view Printable(const bool& value) { return value ? "True" : "False"; }
  static std::string_view Printable(const std::optional<std::string>& text) {
    return text ? std::string_view(*text) : std::string_view("");
  }

  static void Write(Severity severity, uint32_t priority, const LogText& message);
  static void WriteFormat(Severity severity, uint32_t priority, const LogText& format,
                          fmt::format_args args);
};

}  // namespace gb::Vorlen
