#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "framework/privacy/advertising_id_service_interface.h"
#include "framework/privacy/consent_view.h"

namespace gb::Vorlen {

namespace AdvertisingId {

class AdvertisingIdService : public CoreService, public IAdvertisingIdService {
 public:
  static void Describe(TypeBuilder<AdvertisingIdService>& type);

  Completion<AdvertisingIdInfo> GetAdvertisingIdInfoAsync() override;
  Privacy::ConsentStatus GetCachedConsentStatus() const override { return cachedStatus_; }

  /// On the main thread. The question may have been put by the service before a restart.
  void OnAdvertisingIdInfoReceived(const AdvertisingIdInfo& info);

 protected:
  virtual void FetchAdvertisingIdInfo() = 0;

 private:
  void Initialize() override {}
  void Deinitialize() override {}

  std::vector<std::function<void(const AdvertisingIdInfo&)>> waiting_;
  Privacy::ConsentStatus cachedStatus_ = Privacy::ConsentStatus::Unknown;
};

class AndroidAdvertisingIdService final : public AdvertisingIdService {
 public:
  static void Describe(TypeBuilder<AndroidAdvertisingIdService>& type);

 private:
  void FetchAdvertisingIdInfo() override;
};

}  // namespace AdvertisingId

namespace Privacy {

/// Shows nothing: the platform knows whether the player has limited ad tracking.
class AdvertisingIdentifierConsentView final : public IConsentView {
 public:
  static void Describe(TypeBuilder<AdvertisingIdentifierConsentView>& type);

  ConsentType SupportedConsentTypes() const override { return ConsentType::AdvertisingIdentifier; }
  void Show(Answered answered) override;
  /// Throws `std::logic_error`.
  void ShowLegalConsentManagement(Answered answered) override;
};

}  // namespace Privacy

}  // namespace gb::Vorlen
