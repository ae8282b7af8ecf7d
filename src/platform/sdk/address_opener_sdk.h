#pragma once

#include <string>

#include "base/diagnostics.h"
#include "base/url.h"
#include "platform/sdk/sdk_lookup.h"

namespace gb::platform {

/// Hands an address to the browser or the store. Go through `OpenAddress`.
class AddressOpenerSdk {
 public:
  virtual ~AddressOpenerSdk() = default;

  virtual void Open(const std::string& address) = 0;
};

/// Opens a web or store address. Addresses come from servers, so any other kind is refused.
inline bool OpenAddress(const std::string& address) {
  if (!IsOpenableUrl(address)) {
    LogWarning("Not a web or store address, so not opened: {}", address);
    return false;
  }
  TellSdk(&AddressOpenerSdk::Open, address);
  return true;
}

}  // namespace gb::platform
