/*
 * Gets the advertising identifier from its service, and gives kDefaultIdfa instead when there is
 * no service, no support on the platform, or an error in the answer. Consent is not looked at in
 * FetchIdfa; its caller decides when it may run.
 */
#include "crosspromo/sources/advertising_identifier.h"

#include "framework/core/core.h"
#include "framework/logging/log.h"
#include "framework/privacy/advertising_id_service_interface.h"
#include "framework/privacy/consent_service_interface.h"

namespace gb::Vorlen::CrossPromo {

using AdvertisingId::IAdvertisingIdService;

bool CanAskForConsent() {
  return Core::GetService<Privacy::IConsentService>() && Core::GetService<IAdvertisingIdService>();
}

void WarnOfMissingConsentService(const char* preamble) {
  Log::WarningFormat(
      "{0} Consent Service implementation is not available in project. App might be liable for "
      "using IDFA w/o consent.",
      preamble);
}

Task<std::string> FetchIdfa(const char* preamble) {
  auto* service = Core::GetService<IAdvertisingIdService>();
  if (!service) {
    Log::WarningFormat(
        "{0} Advertisements service is not available in the project, and the advertising "
        "identifier can't be fetched",
        preamble);
    co_return kDefaultIdfa;
  }
  const auto fetch = service->GetAdvertisingIdInfoAsync();
  // An exception thrown by the fetch is not caught here and reaches whoever awaits this task.
  const AdvertisingId::AdvertisingIdInfo info = co_await fetch;
  // Support is tested before the error text, so an unsupported platform is logged as information
  // and not as an error.
  if (!info.isSupported) {
    Log::InfoFormat("{0} This platform does not support advertising identifier.", preamble);
    co_return kDefaultIdfa;
  }
  if (!info.errorMessage.empty()) {
    Log::ErrorFormat("{0} There was an error fetching advertising identifier {1}", preamble,
                     info.errorMessage);
    co_return kDefaultIdfa;
  }
  co_return info.id;
}

}  // namespace gb::Vorlen::CrossPromo
