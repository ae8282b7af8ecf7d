#pragma once

#include <string>

namespace gb::platform {

/// The system's own settings screens.
class SystemSettingsSdk {
 public:
  virtual ~SystemSettingsSdk() = default;

  virtual void Open(const std::string& action) = 0;
};

}  // namespace gb::platform
