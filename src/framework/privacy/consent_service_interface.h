#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "engine/scene/routine.h"
#include "framework/core/core_service.h"
#include "framework/privacy/consent.h"

namespace gb::Vorlen::Privacy {

/// What the player has allowed, as far as this run has learnt it; until then all is `Unknown`.
class IConsentService : public virtual ICoreService {
 public:
  static void Describe(TypeBuilder<IConsentService>& type) {
    type.Name("Vorlen.Privacy.IConsentService").Bases<ICoreService>().ServiceIdentifyingType();
  }

  /// Raised once for each type that an answer spoke of, after the events of its single consents.
  Event<ConsentType> ConsentChanged;
  /// Raised for every consent of an answer, changed or not, with its service identifier.
  Event<ConsentType, const std::string&, ConsentStatus> ConsentStatusChanged;
  Event<const std::string&> AskForConsentFailed;

  /// Only for a single type.
  virtual std::vector<Consent> GetConsents(ConsentType consentType) const = 0;
  virtual ConsentStatus GetConsentStatus(std::string_view serviceIdentifier) const = 0;
  virtual bool DidAskForConsent(ConsentType consentType) const = 0;

  // Both start at once; a routine may await the result.
  virtual Completion<ConsentViewResult> AskForConsentAsync(ConsentType consentType) = 0;
  virtual Completion<ConsentViewResult> OpenConsentManagementAsync() = 0;
};

}  // namespace gb::Vorlen::Privacy
