#pragma once

#include "framework/privacy/consent_view.h"

namespace gb::Vorlen::Privacy {

/// Shows nothing: the platform knows whether the player has limited ad tracking.
class AdvertisingIdentifierConsentView final : public IConsentView {
 public:
  static void Describe(TypeBuilder<AdvertisingIdentifierConsentView>& type);

  ConsentType SupportedConsentTypes() const override { return ConsentType::AdvertisingIdentifier; }
  void Show(Answered answered) override;
  /// Throws `std::logic_error`.
  void ShowLegalConsentManagement(Answered answered) override;
};

}  // namespace gb::Vorlen::Privacy
