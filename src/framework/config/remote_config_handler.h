#pragma once

#include "base/callback.h"
#include "base/lifetime.h"

namespace gb::Vorlen {

/// Fetches the remote patch of the configuration and applies it. `Core` makes one for each start.
class IRemoteConfigHandler : public virtual Trackable {
 public:
  /// Whether the start of the services can wait for it.
  virtual bool IsAwaitable() const = 0;
  /// The callback, which may be empty, follows the patch or the failure to fetch one.
  virtual void Initialize(Action configDownloadedCallback) = 0;
  virtual void Deinitialize(Action callback) = 0;
};

}  // namespace gb::Vorlen
