#pragma once

#include <string>

namespace gb::platform {

/// The system's share sheet. Nobody learns what the player does with it.
class ShareSdk {
 public:
  virtual ~ShareSdk() = default;

  virtual void ShareFile(const std::string& path) = 0;
};

}  // namespace gb::platform
