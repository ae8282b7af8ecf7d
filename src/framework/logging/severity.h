#pragma once

#include <cstdint>

namespace gb::Vorlen {

/// A message has one of these; a filter is a set of them.
enum class Severity : int32_t { None = 0, Info = 1, Warning = 2, Error = 4, All = 7 };

/// The filter that stored configurations use for "everything".
inline constexpr auto kEverySeverity = static_cast<Severity>(INT32_MAX);

constexpr Severity operator|(Severity a, Severity b) {
  return static_cast<Severity>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

constexpr bool Admits(Severity filter, Severity severity) {
  return (static_cast<int32_t>(filter) & static_cast<int32_t>(severity)) != 0;
}

}  // namespace gb::Vorlen
