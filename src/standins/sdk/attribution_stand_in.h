#pragma once

#include "platform/sdk/attribution_sdk.h"
#include "standins/stand_in.h"

namespace gb::standins {

/// Finds every install organic.
class AttributionStandIn final : public StandIn, public platform::AttributionSdk {
 public:
  explicit AttributionStandIn(Outside& outside) : StandIn(outside, "attribution") {}

  /// What the next start reports; with nothing, it never reports.
  void SetConversionData(std::optional<std::string> json) { conversionData_ = std::move(json); }

  void Initialize(const std::string&, const std::string& appId,
                  Handle<platform::AttributionListener> listener) override {
    // The first argument is left out of the record.
    Record("initialize", {{"appId", appId}});
    listener_ = listener;
  }
  void Start() override {
    Record("start");
    // Listener, conversion data and network switch are all read when the report runs, so a change
    // made after Start but before then still counts.
    Later([this] { ReportConversion(); });
  }
  std::string DeviceId() const override { return LastingId(); }
  void SetCustomerUserId(const std::string& id) override {
    Record("setCustomerUserId", {{"id", id}});
  }
  void AnonymizeUser() override { Record("anonymizeUser"); }
  // Records that a token came, but not the token itself.
  void UpdateServerUninstallToken(const std::string&) override {
    Record("updateServerUninstallToken");
  }
  void SetAdditionalData(const platform::SdkTexts& data) override {
    Record("setAdditionalData", platform::ToValues(data));
  }
  void SendEvent(const std::string& name) override { Record("sendEvent", Named(name, {})); }
  void AttributeAndOpenStore(const std::string& appId, const std::string& campaign,
                             const platform::SdkTexts&) override {
    Record("attributeAndOpenStore", {{"appId", appId}, {"campaign", campaign}});
  }
  void StartAdRevenueConnector() override { Record("startAdRevenueConnector"); }
  void LogAdRevenue(const AdRevenue& revenue) override {
    // The extras form the base of the record, and the four fixed fields are set on top of them.
    platform::SdkValues args = platform::ToValues(revenue.extras);
    args.Set("network", revenue.network);
    args.Set("mediation", revenue.mediation);
    args.Set("revenue", revenue.revenue);
    args.Set("currency", revenue.currency);
    Record("logAdRevenue", std::move(args));
  }

 private:
  void ReportConversion() const {
    // Without a listener or data there is silence, not a failure: the game sees an SDK that never
    // calls back.
    if (!listener_ || !conversionData_) {
      return;
    }
    if (GetSwitches().network) {
      listener_->onConversionDataSuccess(*conversionData_);
    } else {
      listener_->onConversionDataFail("The network is unreachable.");
    }
  }

  Handle<platform::AttributionListener> listener_;
  // Holds the organic result until SetConversionData replaces it, or clears it to keep the SDK
  // silent.
  std::optional<std::string> conversionData_ = R"({"af_status":"Organic"})";
};

}  // namespace gb::standins
