/*
 * Replaces three advertising SDKs with classes that turn each call into a record under the
 * partner's own name. They pass nothing back to the caller.
 */
#pragma once

#include "base/text.h"
#include "platform/sdk/ad_partner_sdks.h"
#include "standins/stand_in.h"

namespace gb::standins {

class AdQualityStandIn final : public StandIn, public platform::AdQualitySdk {
 public:
  explicit AdQualityStandIn(Outside& outside) : StandIn(outside, "adQuality") {}

  // The argument is left out of the record; only the fact of the call is kept.
  void Initialize(const std::string&) override { Record("initialize"); }
  void SetUserConsent(bool granted) override { Record("setUserConsent", {{"granted", granted}}); }
};

class MolocoStandIn final : public StandIn, public platform::MolocoSdk {
 public:
  explicit MolocoStandIn(Outside& outside) : StandIn(outside, "moloco") {}

  void SetPrivacy(const PrivacySettings& settings) override {
    // An unset flag is recorded as an empty value, so that "not said" can be told from "false".
    const auto orNull = [](std::optional<bool> flag) {
      return flag ? platform::SdkValue(*flag) : platform::SdkValue();
    };
    Record("setPrivacy", {{"userConsent", orNull(settings.isUserConsent)},
                          {"ageRestrictedUser", orNull(settings.isAgeRestrictedUser)},
                          {"doNotSell", orNull(settings.isDoNotSell)}});
  }
};

class AudienceNetworkStandIn final : public StandIn, public platform::AudienceNetworkSdk {
 public:
  explicit AudienceNetworkStandIn(Outside& outside) : StandIn(outside, "audienceNetwork") {}

  void SetDataProcessingOptions(const std::vector<std::string>& options, int country,
                                int state) override {
    // The list is flattened into one text: the options "a" and "b" are recorded as "a,b".
    Record("setDataProcessingOptions",
           {{"options", Join(options, ",")}, {"country", country}, {"state", state}});
  }
};

}  // namespace gb::standins
