#pragma once

#include <stdexcept>
#include <string>

#include "base/event.h"

namespace gb::Vorlen {

class PropertyTree;

/// A required argument was missing or empty.
class ArgumentNullException : public std::invalid_argument {
 public:
  explicit ArgumentNullException(const std::string& parameter)
      : std::invalid_argument("Value cannot be null.\nParameter name: " + parameter) {}
};

/// The throw-or-log switch for programming errors, driven by "diagnostics/throwExceptions".
class Exceptions {
 public:
  /// Raised for an error that is logged instead of thrown.
  static inline Event<const std::exception&> WouldThrow;

  /// Follows the subtree's entry from now on. Without a subtree or an entry the switch is on.
  static void Initialize(const PropertyTree* diagnosticsConfig);
  /// Stops following the entry and turns the switch off, as it is when the process starts.
  static void Deinitialize();

  /// Throws, or logs and returns: the caller must then give its own failure value.
  template <class Exception>
  static void Throw(const Exception& exception) {
    if (ThrowsExceptions()) {
      throw exception;
    }
    Report(exception);
  }

  static bool ThrowsExceptions();

 private:
  static void Report(const std::exception& exception);
};

}  // namespace gb::Vorlen
