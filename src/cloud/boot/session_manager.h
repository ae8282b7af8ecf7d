#pragma once

#include "framework/core/core_service.h"

namespace gb {

/// Tells the player when the host's session has expired, and then restarts the game; and when the
/// stored data cannot be read, where it lies.
class SessionManager final : public Vorlen::CoreService {
 public:
  static void Describe(Vorlen::TypeBuilder<SessionManager>& type);

 private:
  void Initialize() override;
  void Deinitialize() override { subscriptions_.Reset(); }

  LifetimeScope subscriptions_;
};

}  // namespace gb
