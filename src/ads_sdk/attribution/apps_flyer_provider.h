#pragma once

#include <optional>
#include <string>

#include "base/event.h"
#include "engine/scene/component.h"
#include "platform/sdk/attribution_sdk.h"

namespace gb::ads {

/// Starts the attribution SDK when consent, or a remote one-time opt-out, allows it, and records
/// where the install came from.
class AppsFlyerProvider final : public Component, public platform::AttributionListener {
 public:
  /// The saved key of "organic" or the install's media source.
  static constexpr const char* kAdSourceKey = "DAROZ_ad_source";

  /// The data has arrived, or the wait for it has ended. Never raised if the SDK is never started.
  Event<> ReceivedConversionData;

  /// The attribution service's name for this device.
  static std::string DeviceId();

  void SetConsent(bool hasConsent) { hasConsent_ = hasConsent; }
  void Initialize(const std::string& appId, const std::string& devKey);
  /// Where the game supplies the user ids, the SDK starts only now.
  void SetCustomUserId(const std::string& customerId);
  void AttributeAndOpenStore(const std::string& appId, const std::string& campaign,
                             const platform::SdkTexts& parameters);

  bool HasConversionData() const { return hasConversionData_; }
  const std::optional<platform::SdkValues>& ConversionData() const { return conversionData_; }

  void onConversionDataSuccess(const std::string& conversionData) override;
  void onConversionDataFail(const std::string& error) override;
  void onAppOpenAttribution(const std::string& attributionData) override;
  void onAppOpenAttributionFailure(const std::string& error) override;
  void onInviteLinkGenerated(const std::string& link) override;
  void onInviteLinkGeneratedFailure(const std::string& error) override;
  void onOpenStoreLinkGenerated(const std::string& link) override;

 private:
  bool MayStart();
  void StartIfAllowed();
  void PassUninstallToken();
  void OnRemoteConfigLoaded();
  void EndWaitForConversionData();

  bool hasConsent_ = false;
  bool isOneTimeOptOut_ = false;
  bool useCustomUserId_ = false;
  bool sdkStarted_ = false;
  bool hasConversionData_ = false;
  std::string customUserId_;
  std::optional<platform::SdkValues> conversionData_;
};

}  // namespace gb::ads
