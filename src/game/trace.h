#pragma once

#include "base/diagnostics.h"

namespace gb {

/// Notes a step of the game in a verbose log, at error level so that it stands out.
template <class... Args>
void Trace(fmt::format_string<Args...> format, Args&&... args) {
  if (IsVerboseLog()) {
    LogError(format, std::forward<Args>(args)...);
  }
}

}  // namespace gb
