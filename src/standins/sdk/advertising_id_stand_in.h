/*
 * Answers requests for the advertising id through a callback, with either a lasting id or the
 * all-zero one, depending on the consent switch.
 */
#pragma once

#include "platform/sdk/advertising_id_sdk.h"
#include "standins/stand_in.h"

namespace gb::standins {

/// Limits tracking exactly when the consent switch says "denied".
class AdvertisingIdStandIn final : public StandIn, public platform::AdvertisingIdSdk {
 public:
  explicit AdvertisingIdStandIn(Outside& outside) : StandIn(outside, "advertisingId") {}

  void FetchAdvertisingIdInfo(std::function<void(Answer)> received) override {
    Record("fetchAdvertisingIdInfo");
    Later([this, received] {
      // The switch is read when the answer is made, not when the call comes in.
      const bool limited = GetSwitches().consent == Switches::Consent::Denied;
      received({limited, limited ? kLimitedId : LastingId()});
    });
  }

 private:
  static constexpr const char* kLimitedId = "00000000-0000-0000-0000-000000000000";
};

}  // namespace gb::standins
