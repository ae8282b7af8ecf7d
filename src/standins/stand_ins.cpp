#include "standins/stand_ins.h"

#include "platform/device/device.h"
#include "platform/http/http_client.h"
#include "platform/sdk/sdk_lookup.h"
#include "standins/sdk/ad_partner_stand_ins.h"
#include "standins/sdk/advertising_id_stand_in.h"
#include "standins/sdk/analytics_stand_in.h"
#include "standins/sdk/app_review_stand_in.h"
#include "standins/sdk/attribution_stand_in.h"
#include "standins/sdk/consent_stand_in.h"
#include "standins/sdk/crash_reporting_stand_in.h"
#include "standins/sdk/device_stand_ins.h"
#include "standins/sdk/mediation_stand_in.h"
#include "standins/sdk/messaging_stand_in.h"
#include "standins/sdk/remote_config_stand_in.h"
#include "standins/sdk/share_stand_in.h"
#include "standins/sdk/social_stand_in.h"
#include "standins/sdk/store_stand_in.h"
#include "standins/server/local_services.h"
#include "standins/web_view/web_view_stand_in.h"

namespace gb::standins {
namespace {

constexpr TimeSpan kLastUploadsLimit = TimeSpan::FromSeconds(1);

/// A stand-in that is provided as its SDK.
template <class Sdk, class Implementation>
struct Installed {
  template <class... Args>
  explicit Installed(Args&&... args) : standIn(std::forward<Args>(args)...) {}

  // Must stay above `provision`, which takes its address: members are destroyed in reverse order,
  // so the provision never outlives the object it points to.
  Implementation standIn;
  platform::ProvidedSdk<Sdk> provision{&standIn};
};

}  // namespace

struct StandIns::Parts {
  // Only `remoteConfig` needs something else from the options, so it is built here; the others
  // take `outside` in their member initializers.
  explicit Parts(const StandInOptions& options)
      : outside{options.switches}, remoteConfig(outside, options.remote) {}

  Outside outside;
  std::unique_ptr<LocalServices> services;
  Installed<platform::RemoteConfigSdk, RemoteConfigStandIn> remoteConfig;
  Installed<platform::AnalyticsSdk, AnalyticsStandIn> analytics{outside};
  Installed<platform::CrashReportingSdk, CrashReportingStandIn> crashReporting{outside};
  Installed<platform::MessagingSdk, MessagingStandIn> messaging{outside};
  Installed<platform::AppReviewSdk, AppReviewStandIn> appReview{outside};
  Installed<platform::ShareSdk, ShareStandIn> share{outside};
  Installed<platform::VibrationSdk, VibrationStandIn> vibration{outside};
  Installed<platform::LocalNotificationsSdk, LocalNotificationsStandIn> notifications{outside};
  Installed<platform::AddressOpenerSdk, AddressOpenerStandIn> addressOpener{outside};
  Installed<platform::SystemSettingsSdk, SystemSettingsStandIn> systemSettings{outside};
  Installed<platform::AdvertisingIdSdk, AdvertisingIdStandIn> advertisingId{outside};
  Installed<platform::ConsentSdk, ConsentStandIn> consent{outside};
  Installed<platform::SocialSdk, SocialStandIn> social{outside};
  Installed<platform::MediationSdk, MediationStandIn> mediation{outside};
  Installed<platform::AttributionSdk, AttributionStandIn> attribution{outside};
  Installed<platform::AdQualitySdk, AdQualityStandIn> adQuality{outside};
  Installed<platform::WebViewSdk, WebViewStandIn> webView{outside};
  Installed<platform::StoreSdk, StoreStandIn> store{outside};
  Installed<platform::MolocoSdk, MolocoStandIn> moloco{outside};
  Installed<platform::AudienceNetworkSdk, AudienceNetworkStandIn> audienceNetwork{outside};
};

Result<std::unique_ptr<StandIns>> StandIns::Install(StandInOptions options) {
  platform::Device& device = platform::Device::Current();
  auto parts = std::make_unique<Parts>(options);
  if (options.servicesAddress.empty()) {
    auto services = LocalServices::Start(device.Paths().persistentData, 0, parts->outside.calls);
    if (!services) {
      return services.GetError();
    }
    parts->services = std::move(*services);
    options.servicesAddress = parts->services->Server().Address();
  }
  platform::HttpClient::Current().SetServicesAddress(options.servicesAddress);
  device.SetReachable(options.switches.network);
  // The constructor is private, out of reach of `std::make_unique`, hence the plain `new`.
  return std::unique_ptr<StandIns>(new StandIns(std::move(parts)));
}

StandIns::StandIns(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}

// The wait comes before `parts_` is destroyed, so an embedded server is still there to receive the
// last uploads.
StandIns::~StandIns() {
  platform::HttpClient::Current().WaitForTransfers(kLastUploadsLimit);
}

Result<> StandIns::SetSwitch(std::string_view key, std::string_view value) {
  Outside& outside = parts_->outside;
  Result<> result = outside.switches.Set(key, value);
  // A refused value changes nothing and raises no event. The device is updated first, so that a
  // listener already finds the new reachability.
  if (result) {
    platform::Device::Current().SetReachable(outside.switches.network);
    outside.SwitchesChanged.Raise();
  }
  return result;
}

void StandIns::Push(std::string json) {
  parts_->messaging.standIn.Push(std::move(json));
}

CallLog& StandIns::Calls() {
  return parts_->outside.calls;
}

LocalServer* StandIns::Server() {
  return parts_->services ? &parts_->services->Server() : nullptr;
}

}  // namespace gb::standins
