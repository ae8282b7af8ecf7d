#pragma once

#include "ads_sdk/support/consent_templates.h"
#include "framework/logging/log.h"
#include "platform/sdk/ad_partner_sdks.h"
#include "platform/sdk/sdk_lookup.h"

namespace gb::ads {

/// Passes the player's answers to the ad networks that need to hear of them themselves.
struct SdkConsentHandler {
  static bool HasConsent(const char* templateId) {
    return ConsentStatusOf(templateId) == Vorlen::Privacy::ConsentStatus::Granted;
  }

  static void SetConsent() {
    using namespace platform;
    const bool granted = HasConsent(kAdvertisingTemplate);
    Vorlen::Log::InfoFormat("SdkConsentHandler :: SetMolocoConsent => {0}", granted);
    TellSdk(&MolocoSdk::SetPrivacy,
            MolocoSdk::PrivacySettings{.isUserConsent = granted, .isDoNotSell = !granted});
    if (HasConsent(kAudienceNetworkTemplate)) {
      TellSdk(&AudienceNetworkSdk::SetDataProcessingOptions, std::vector<std::string>(), 0, 0);
    }
  }
};

}  // namespace gb::ads
