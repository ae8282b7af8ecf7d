#pragma once

#include <functional>
#include <string>

#include "base/result.h"

namespace gb::platform {

/// The consent-management platform, which keeps the player's decisions itself.
///
/// Both layers answer once, later, on any thread, with
/// `{"consents":[{"templateId":"...","status":true}],"shouldCollectConsent":false}`.
class ConsentSdk {
 public:
  using Listener = std::function<void(Result<std::string> json)>;

  virtual ~ConsentSdk() = default;

  /// Asks the player, unless there is an answer already and the layer is not forced.
  virtual void ShowFirstLayerIfNeeded(Listener listener, bool shouldPauseEngine, int popupLayout,
                                      bool forcePopupDisplay) = 0;
  /// Lets the player review and change the decisions.
  virtual void ShowSecondLayer(Listener listener, bool shouldPauseEngine) = 0;
};

}  // namespace gb::platform
