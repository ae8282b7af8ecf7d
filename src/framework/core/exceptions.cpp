/*
 * Keeps the process-wide switch behind `Throw` and ties it to one configuration property, whose
 * later changes take effect without a restart.
 */
#include "framework/core/exceptions.h"

#include <atomic>

#include "base/diagnostics.h"
#include "base/text.h"
#include "framework/property/property_tree.h"

namespace gb::Vorlen {
namespace {

constexpr std::string_view kThrowExceptionsPropertyPath = "throwExceptions";

// Atomic, so one thread can read it while a changed property writes it on another.
std::atomic<bool> throwExceptions = false;
Connection binding;

void Apply(const std::string& value) {
  // Any text other than "true", in whatever case, turns the switch off: "TRUE" is on, "1" is off.
  throwExceptions = EqualsIgnoreCase(value, "true");
}

}  // namespace

void Exceptions::Initialize(const PropertyTree* diagnosticsConfig) {
  const auto property =
      diagnosticsConfig ? diagnosticsConfig->GetProperty(kThrowExceptionsPropertyPath) : nullptr;
  binding = property ? property->ValueChanged.Connect(Apply) : Connection();
  // The connection tells of changes only, so the present value is applied by hand.
  Apply(property ? property->Value() : "true");
}

void Exceptions::Deinitialize() {
  binding.Disconnect();
  throwExceptions = false;
}

bool Exceptions::ThrowsExceptions() {
  return throwExceptions;
}

void Exceptions::Report(const std::exception& exception) {
  WouldThrow.Raise(exception);
  LogError("Exception has not been thrown! {}", exception.what());
}

}  // namespace gb::Vorlen
