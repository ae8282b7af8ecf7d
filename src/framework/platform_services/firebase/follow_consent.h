#pragma once

#include <functional>

#include "framework/core/core.h"
#include "framework/platform_services/firebase/firebase_services.h"
#include "framework/privacy/consent_service_interface.h"

namespace gb::Vorlen::Firebase {

/// Calls with the answer to the analytics template: now if there is one, and after every later
/// change of the legal consent, until the owner dies or the framework restarts.
inline void FollowConsent(Lifetime owner, std::function<void(bool granted)> apply) {
  using namespace Privacy;
  auto* consent = Core::GetService<IConsentService>();
  if (!consent) {
    return;
  }
  const auto check = [consent, apply = std::move(apply)](ConsentType changed) {
    const ConsentStatus status = consent->GetConsentStatus(UsercentricsID);
    if (Intersects(changed, ConsentType::Legal) && status != ConsentStatus::Unknown) {
      apply(status == ConsentStatus::Granted);
    }
  };
  check(ConsentType::Legal);
  consent->ConsentChanged.Subscribe(std::move(owner), check);
}

}  // namespace gb::Vorlen::Firebase
