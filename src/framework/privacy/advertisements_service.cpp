/*
 * Asks the SDK for the advertising identifier and shares one question among those who wait: with 3
 * calls before the answer, waiting_ grows to 3, but only the first, at size 1, fetches.
 */
#include "framework/privacy/advertisements_service.h"

#include "framework/logging/log.h"
#include "framework/utility/on_main_thread.h"
#include "platform/sdk/advertising_id_sdk.h"
#include "platform/sdk/sdk_lookup.h"

namespace gb::Vorlen::Advertisements {

Completion<AdvertisementsService::Status>
AdvertisementsService::GetAdvertisingIdentifierStatusAsync() {
  Completion<Status> answered;
  auto* sdk = platform::FindSdk<platform::AdvertisingIdSdk>();
  if (!sdk) {
    Log::Error(
        "Cannot perform GetAdvertisingIdentifierStatusAsync. Advertising identifier status "
        "provider does not exist.");
    answered.Callback()(std::nullopt);
    return answered;
  }
  waiting_.push_back(answered.Callback());
  if (waiting_.size() == 1) {
    sdk->FetchAdvertisingIdInfo(OnMainThread(this, [this](const auto& answer) {
      // Emptied before the calls, so a waiter that asks again brings the size to 1 and starts a
      // new fetch.
      for (const auto& waiter : std::exchange(waiting_, {})) {
        waiter(AdvertisingIdentifierStatus{true, answer.id, answer.errorMessage});
      }
    }));
  }
  return answered;
}

}  // namespace gb::Vorlen::Advertisements
