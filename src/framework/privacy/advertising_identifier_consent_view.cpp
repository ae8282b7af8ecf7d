/*
 * Answers a consent question from the advertising identifier service, without any view of its own.
 * Show starts a routine that awaits the service's answer and passes it on as a single consent.
 */
#include "framework/privacy/advertising_identifier_consent_view.h"

#include "framework/core/core.h"
#include "framework/privacy/advertising_id_service_interface.h"

namespace gb::Vorlen::Privacy {
namespace {

Task<> AskService(AdvertisingId::IAdvertisingIdService* service, IConsentView::Answered answered) {
  const auto fetch = service->GetAdvertisingIdInfoAsync();
  const AdvertisingId::AdvertisingIdInfo info = co_await fetch;
  ConsentViewResult result;
  // The identifier stays empty, as this consent belongs to no single data-processing service. Only
  // the status is passed on: an unsupported platform gives Unknown with an empty error.
  result.consents.push_back({ConsentType::AdvertisingIdentifier, "", info.consentStatus});
  answered(std::move(result));
}

}  // namespace

void AdvertisingIdentifierConsentView::Describe(
    TypeBuilder<AdvertisingIdentifierConsentView>& type) {
  type.Name("Vorlen.Privacy.AdvertisingIdentifierConsentView").Bases<IConsentView>();
}

void AdvertisingIdentifierConsentView::Show(Answered answered) {
  if (auto* service = Core::GetService<AdvertisingId::IAdvertisingIdService>()) {
    // Bound to this view, so the routine runs no longer than the view lives.
    StartRoutine(this, AskService(service, std::move(answered)));
  } else {
    answered({.error = "There is no advertising identifier service."});
  }
}

void AdvertisingIdentifierConsentView::ShowLegalConsentManagement(Answered) {
  throw std::logic_error("The method or operation is not implemented.");
}

}  // namespace gb::Vorlen::Privacy
