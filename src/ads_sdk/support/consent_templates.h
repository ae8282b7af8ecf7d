#pragma once

#include "framework/core/core.h"
#include "framework/privacy/consent_service_interface.h"

namespace gb::ads {

// The templates by which the consent-management platform names the services.
inline constexpr const char* kAttributionTemplate = "Gx9iMF__f";
inline constexpr const char* kAdvertisingTemplate = "9dchbL797";
inline constexpr const char* kAudienceNetworkTemplate = "ax0Nljnj2szF_r";

/// `Unknown` also when there is no consent service.
inline Vorlen::Privacy::ConsentStatus ConsentStatusOf(const char* templateId) {
  const auto* consent = Vorlen::Core::GetService<Vorlen::Privacy::IConsentService>();
  return consent ? consent->GetConsentStatus(templateId) : Vorlen::Privacy::ConsentStatus::Unknown;
}

}  // namespace gb::ads
