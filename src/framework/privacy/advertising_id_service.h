/*
 * Declares the shared part of the advertising identifier service, which queues callers and caches
 * the status, and the Android part, which supplies only the fetch.
 */
#pragma once

#include <functional>
#include <vector>

#include "framework/privacy/advertising_id_service_interface.h"

namespace gb::Vorlen::AdvertisingId {

class AdvertisingIdService : public CoreService, public IAdvertisingIdService {
 public:
  static void Describe(TypeBuilder<AdvertisingIdService>& type);

  Completion<AdvertisingIdInfo> GetAdvertisingIdInfoAsync() override;
  Privacy::ConsentStatus GetCachedConsentStatus() const override { return cachedStatus_; }

  /// On the main thread. The question may have been put by the service before a restart.
  void OnAdvertisingIdInfoReceived(const AdvertisingIdInfo& info);

 protected:
  // Called when the first caller joins an empty queue. An implementation must lead to
  // OnAdvertisingIdInfoReceived, at once or later, since nothing else empties waiting_.
  virtual void FetchAdvertisingIdInfo() = 0;

 private:
  void Initialize() override {}
  void Deinitialize() override {}

  // Callers still to be answered; while it is not empty, further ones join without a new fetch.
  std::vector<std::function<void(const AdvertisingIdInfo&)>> waiting_;
  Privacy::ConsentStatus cachedStatus_ = Privacy::ConsentStatus::Unknown;
};

class AndroidAdvertisingIdService final : public AdvertisingIdService {
 public:
  static void Describe(TypeBuilder<AndroidAdvertisingIdService>& type);

 private:
  void FetchAdvertisingIdInfo() override;
};

}  // namespace gb::Vorlen::AdvertisingId
