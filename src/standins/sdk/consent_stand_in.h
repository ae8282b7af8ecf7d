#pragma once

#include <optional>
#include <vector>

#include "platform/sdk/consent_sdk.h"
#include "standins/stand_in.h"
#include "standins/views/consent_dialog.h"

namespace gb::standins {

/// Asks in a dialog, and remembers the answer from run to run. The consent switch can answer in the
/// player's place; such an answer is not remembered.
class ConsentStandIn final : public StandIn, public platform::ConsentSdk {
 public:
  explicit ConsentStandIn(Outside& outside) : StandIn(outside, "consent") {}

  void ShowFirstLayerIfNeeded(Listener listener, bool shouldPauseEngine, int popupLayout,
                              bool forcePopupDisplay) override;
  void ShowSecondLayer(Listener listener, bool shouldPauseEngine) override;

 private:
  void Ask(Listener listener, bool needsDialog, bool shouldPauseEngine);
  ServiceConsents Decisions() const;
  void OnAnswered(const ServiceConsents& services);

  /// All who wait for the one dialog.
  std::vector<Listener> waiting_;
  std::optional<float> timeScaleToRestore_;
};

}  // namespace gb::standins
