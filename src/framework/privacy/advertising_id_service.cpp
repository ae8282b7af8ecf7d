/*
 * Answers questions for the advertising identifier and lets overlapping ones share a single fetch.
 * A caller's callback joins waiting_, the first one starts the fetch, and
 * OnAdvertisingIdInfoReceived records the status before it answers the whole list. The platform's
 * reply gets there through the free function OnAnswer.
 */
#include "framework/privacy/advertising_id_service.h"

#include "framework/core/core.h"
#include "framework/logging/log.h"
#include "framework/utility/on_main_thread.h"
#include "platform/sdk/advertising_id_sdk.h"
#include "platform/sdk/sdk_lookup.h"

namespace gb::Vorlen::AdvertisingId {
namespace {

using Privacy::ConsentStatus;

void OnAnswer(const platform::AdvertisingIdSdk::Answer& answer) {
  Log::InfoFormat(
      "AndroidAdvertisingIdNativeProxy::AdvertisingIdInfoReceived "
      "isLimitAdTrackingEnabled: {0} id: {1} errorMessage: {2}",
      answer.isLimitAdTrackingEnabled, answer.id, answer.errorMessage);
  // Looked up when the reply arrives, as the callback holds no pointer to the service; with none
  // there, the reply is dropped.
  if (auto* service = Core::GetService<AdvertisingIdService>()) {
    const auto status =
        answer.isLimitAdTrackingEnabled ? ConsentStatus::Denied : ConsentStatus::Granted;
    service->OnAdvertisingIdInfoReceived({true, answer.id, status, answer.errorMessage});
  }
}

}  // namespace

void AdvertisingIdService::Describe(TypeBuilder<AdvertisingIdService>& type) {
  type.Name("Vorlen.AdvertisingId.AdvertisingIdService").Bases<IAdvertisingIdService>();
}

Completion<AdvertisingIdInfo> AdvertisingIdService::GetAdvertisingIdInfoAsync() {
  Log::Info("AndroidAdvertisingIdService::GetAdvertisingIdInfo");
  Completion<AdvertisingIdInfo> answered;
  // Must come before the fetch, which answers within the call when no SDK is found. Of two
  // overlapping callers, only the one that brings the size to 1 fetches.
  waiting_.push_back(answered.Callback());
  if (waiting_.size() == 1) {
    FetchAdvertisingIdInfo();
  }
  return answered;
}

void AdvertisingIdService::OnAdvertisingIdInfoReceived(const AdvertisingIdInfo& info) {
  Log::InfoFormat(
      "AndroidAdvertisingIdService::OnAdvertisingIdInfoReceived "
      "AdvertisingIdInfo.ConsentStatus: {0} AdvertisingIdInfo.Id: {1}",
      EnumName(info.consentStatus), info.id);
  // Stored before the event, so that a listener reads the new status. A first Denied replaces
  // Unknown and raises; a second one does not.
  if (std::exchange(cachedStatus_, info.consentStatus) != info.consentStatus) {
    ConsentStatusChanged.Raise(info.consentStatus);
  }
  // Emptied before the callbacks run: one that asks again then starts a new fetch and leaves the
  // walked list alone.
  for (const auto& answer : std::exchange(waiting_, {})) {
    answer(info);
  }
}

void AndroidAdvertisingIdService::Describe(TypeBuilder<AndroidAdvertisingIdService>& type) {
  type.Name("Vorlen.AdvertisingId.AndroidAdvertisingIdService").Bases<AdvertisingIdService>();
}

void AndroidAdvertisingIdService::FetchAdvertisingIdInfo() {
  Log::Info("AndroidAdvertisingIdService::FetchAdvertisingIdInfo");
  if (auto* sdk = platform::FindSdk<platform::AdvertisingIdSdk>()) {
    sdk->FetchAdvertisingIdInfo(OnMainThread(Lifetime::Forever(), &OnAnswer));
  } else {
    OnAdvertisingIdInfoReceived({.errorMessage = "This platform has no advertising identifier."});
  }
}

}  // namespace gb::Vorlen::AdvertisingId
