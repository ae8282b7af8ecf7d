/*
 * Two abstract interfaces that carry data in opposite directions: the game calls AttributionSdk,
 * and results come back through the AttributionListener given to Initialize. Conversion data,
 * app-open attribution and invite links each have a callback for success and one for failure.
 */
#pragma once

#include <string>

#include "base/handle.h"
#include "platform/sdk/sdk_values.h"

namespace gb::platform {

/// Hears from the attribution service, on the main thread.
class AttributionListener : public virtual Trackable {
 public:
  /// Where the install came from, as a JSON object.
  virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
  virtual void onConversionDataFail(const std::string& error) = 0;
  virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
  virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
  virtual void onInviteLinkGenerated(const std::string& link) = 0;
  virtual void onInviteLinkGeneratedFailure(const std::string& error) = 0;
  // Has no failure callback beside it, so a listener cannot count on hearing back about each store
  // link.
  virtual void onOpenStoreLinkGenerated(const std::string& link) = 0;
};

/// The attribution service, with its ad-revenue connector.
class AttributionSdk {
 public:
  struct AdRevenue {
    std::string network;
    std::string mediation;
    // Needs its initialiser, as a plain double would otherwise start indeterminate; the strings
    // start empty by themselves.
    double revenue = 0;
    std::string currency;
    SdkTexts extras;
  };

  virtual ~AttributionSdk() = default;

  virtual void Initialize(const std::string& devKey, const std::string& appId,
                          Handle<AttributionListener> listener) = 0;
  virtual void Start() = 0;
  // Returned by value, so the caller may keep the text.
  virtual std::string DeviceId() const = 0;
  virtual void SetCustomerUserId(const std::string& id) = 0;
  virtual void AnonymizeUser() = 0;
  virtual void UpdateServerUninstallToken(const std::string& token) = 0;
  virtual void SetAdditionalData(const SdkTexts& data) = 0;
  virtual void SendEvent(const std::string& name) = 0;
  // Takes an app id of its own, separate from the one given to Initialize.
  virtual void AttributeAndOpenStore(const std::string& appId, const std::string& campaign,
                                     const SdkTexts& parameters) = 0;

  virtual void StartAdRevenueConnector() = 0;
  virtual void LogAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace gb::platform
